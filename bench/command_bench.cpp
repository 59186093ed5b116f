// A whole command through the data-only form, at the largest inputs.
#include <benchmark/benchmark.h>

#include <string>

#include "repeated_text.h"

#include "core/commands.h"
#include "fake_form.h"

namespace {

// A command leaves its result in the form, so the starting controls are put back before every
// pass; otherwise the second pass would work on the first one's output. That copy is timed too.
void RunCommand(benchmark::State& state, void (*command)(FormOperations&), FakeControls controls) {
    FakeForm form;
    for (auto _ : state) {
        form.controls = controls;
        command(form);
        // Both fields are kept observable, because the direction decides which of them receives
        // the result.
        benchmark::DoNotOptimize(form.controls.source.data());
        benchmark::DoNotOptimize(form.controls.encoded.data());
    }
}

void BM_ConvertPercentEncode(benchmark::State& state) {
    RunCommand(state, OnConvert, {std::string(30, '\xD6'), "", 1, 1});
}
BENCHMARK(BM_ConvertPercentEncode);

void BM_ConvertHexDecode(benchmark::State& state) {
    RunCommand(state, OnConvert, {"", Repeat("D6", 254), 0, 0});
}
BENCHMARK(BM_ConvertHexDecode);

void BM_EntityEncode(benchmark::State& state) {
    // 15 two-byte characters fill the 30 bytes of the source field.
    RunCommand(state, OnEntityConvert, {Repeat("\xD6\xD0", 30), "", 0, 1});
}
BENCHMARK(BM_EntityEncode);

void BM_EntityDecodeCommand(benchmark::State& state) {
    RunCommand(state, OnEntityConvert, {"", Repeat("&#20013;", 254), 0, 0});
}
BENCHMARK(BM_EntityDecodeCommand);

}  // namespace
