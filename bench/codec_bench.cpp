// Each codec at the largest input the form lets through: 30 source bytes,
// 254 encoded bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "repeated_text.h"

#include "codec/entity.h"
#include "codec/gbk_table.h"
#include "codec/hex_percent.h"

namespace {

// Thirty escaped bytes need 3 * 30 + 1 = 91 bytes in percent form and 61 in hex, so the 256-byte
// buffers below are ample.
const std::string kSource(30, '\xD6');  // every byte escaped by the percent form

void BM_HexEncode(benchmark::State& state) {
    char out[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(HexEncode(kSource.c_str(), out));
    }
}
BENCHMARK(BM_HexEncode);

void BM_PercentEncode(benchmark::State& state) {
    char out[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(PercentEncode(kSource.c_str(), out));
    }
}
BENCHMARK(BM_PercentEncode);

template <char* (*Decoder)(char*)>
void DecodeInPlace(benchmark::State& state, const std::string& input) {
    char buffer[256];
    for (auto _ : state) {
        // The decoders overwrite their argument, so each pass needs a fresh copy, terminator
        // included; its cost is part of the measured time.
        std::memcpy(buffer, input.c_str(), input.size() + 1);
        benchmark::DoNotOptimize(Decoder(buffer));
    }
}

void BM_HexDecode(benchmark::State& state) {
    DecodeInPlace<HexDecode>(state, Repeat("D6", 254));
}
BENCHMARK(BM_HexDecode);

void BM_PercentDecode(benchmark::State& state) {
    // 84 whole escapes, 252 characters, since Repeat adds no partial unit.
    DecodeInPlace<PercentDecode>(state, Repeat("%D6", 254));
}
BENCHMARK(BM_PercentDecode);

void BM_EntityDecode(benchmark::State& state) {
    // 31 references of 8 characters make 248; 20013 is above 255, so each one goes through the GBK
    // lookup.
    DecodeInPlace<EntityDecode>(state, Repeat("&#20013;", 254));
}
BENCHMARK(BM_EntityDecode);

void BM_AnsiToWide(benchmark::State& state) {
    // 30 bytes plus "A" and the terminator make 32, exactly the capacity AnsiToWide passes on for
    // out.
    const std::string source = Repeat("\xD6\xD0", 30) + "A";
    char16_t out[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnsiToWide(source.c_str(), out));
    }
}
BENCHMARK(BM_AnsiToWide);

void BM_UnicodeToGbk(benchmark::State& state) {
    char out[2];
    char16_t unit = 0;
    for (auto _ : state) {
        // The unit wraps from 65,535 to 0, so a long run mixes ASCII, table hits and the "?"
        // fallback.
        benchmark::DoNotOptimize(UnicodeToGbk(unit++, out));
    }
}
BENCHMARK(BM_UnicodeToGbk);

}  // namespace
