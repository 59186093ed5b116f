// What the page pays at start for the Unicode-to-GBK table it makes from its code-page
// tables rather than carrying: one pass over them, here natively.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "codec/gbk_table_build.h"

namespace {

struct Table {
    std::uint16_t entries[kGbkTableSize];
};

void BM_BuildUnicodeToGbkTable(benchmark::State& state) {
    const auto table = std::make_unique<Table>();
    for (auto _ : state) {
        BuildUnicodeToGbkTable(table->entries);
        benchmark::DoNotOptimize(table->entries[0x4E2D - kGbkTableFirst]);
    }
}
BENCHMARK(BM_BuildUnicodeToGbkTable);

}  // namespace
