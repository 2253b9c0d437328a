// Tokenizing, base loading and whole-word lookups on big inputs.

#include <benchmark/benchmark.h>

#include "bench/support/benchdata.h"
#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "tests/support/fullscanlookup.h"

using namespace quorvel;

namespace {

// The size of the generated base, shared by the load benchmark and the two lookup benchmarks.
constexpr size_t kBasePairs = 500000;

const std::string& baseBytes() {
    // The bytes are generated once per process, on the first call, so BM_LoadBase500k times only
    // the loading and not the generating.
    static const std::string bytes = bench::generatedBaseBytes(kBasePairs);
    return bytes;
}

const SynonymBase& loadedBase() {
    // The base is built once and shared by both lookup benchmarks, so neither times the load; the
    // throwaway lookup also keeps the index build out of the indexed timing.
    static const SynonymBase base = [] {
        SynonymBase b;
        b.loadFromBytes(baseBytes());
        std::vector<std::string> warm;
        b.lookupWholeWord("x", warm); // builds the index
        return b;
    }();
    return base;
}

void BM_Tokenize10MB(benchmark::State& state) {
    const std::string text = bench::russianText(10u << 20);
    Engine engine("/nonexistent");
    for (auto _ : state) {
        // Each iteration gets a fresh copy of the text and zeroed counters, so every run starts
        // from the same input; the copy is inside the timed loop.
        std::string copy = text;
        engine.resetCounters();
        benchmark::DoNotOptimize(engine.slovo_rus(copy, RunTarget::Page).count());
    }
    // For example, 10u << 20 is 10,485,760 bytes per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(engine.words().count());
}
BENCHMARK(BM_Tokenize10MB)->Unit(benchmark::kMillisecond);

void BM_LoadBase500k(benchmark::State& state) {
    for (auto _ : state) {
        SynonymBase base;
        base.loadFromBytes(baseBytes());
        std::vector<std::string> out;
        base.lookupWholeWord("x", out); // includes building the index
        benchmark::DoNotOptimize(base.count());
    }
    state.counters["pairs"] = kBasePairs;
}
BENCHMARK(BM_LoadBase500k)->Unit(benchmark::kMillisecond);

void BM_WholeWordLookupIndexed(benchmark::State& state) {
    const SynonymBase& base = loadedBase();
    // generatedWord uses the generator's default seed, as baseBytes does, so the query is the left
    // word of pair 123456 of the loaded base and is sure to be present.
    const std::string word = bench::generatedWord(123456);
    std::vector<std::string> out;
    for (auto _ : state) {
        out.clear();
        base.lookupWholeWord(word, out);
        benchmark::DoNotOptimize(out.data());
    }
    // This reports the candidates of the last iteration only.
    state.counters["candidates"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WholeWordLookupIndexed)->Unit(benchmark::kMicrosecond);

void BM_WholeWordLookupFullScan(benchmark::State& state) {
    const SynonymBase& base = loadedBase();
    const std::string word = bench::generatedWord(123456);
    std::vector<std::string> out;
    for (auto _ : state) {
        out.clear();
        // A new FullScanLookup is made inside each timed iteration.
        test::FullScanLookup().appendWholeWord(base, word, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["candidates"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WholeWordLookupFullScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
