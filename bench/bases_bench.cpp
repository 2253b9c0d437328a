// Base maintenance on big bases: removing repeats, merging a base file and
// converting a dictionary, 500,000 pairs each.

#include <benchmark/benchmark.h>

#include "bases/baseconverter.h"
#include "bases/basemerger.h"
#include "bases/deduplicator.h"
#include "bench/support/benchdata.h"
#include "engine/host.h"
#include "engine/util/fileio.h"

using namespace quorvel;

namespace {

constexpr size_t kPairs = 500000;

std::vector<BaseEntry> entriesOf(const std::string& bytes) {
    SynonymBase base;
    base.loadFromBytes(bytes);
    return base.entryCopies();
}

// 450,000 generated pairs followed by 50,000 repeats of earlier ones, half
// of them with their sides swapped.
const std::string& baseWithRepeats() {
    static const std::string bytes = [] {
        std::string out = bench::generatedBaseBytes(kPairs - kPairs / 10);
        const std::vector<BaseEntry> entries = entriesOf(out);
        for (size_t i = 0; i < kPairs / 10; ++i) {
            const BaseEntry& e = entries[(i * 7919) % entries.size()];
            out += (i % 2 ? e.right + e.sep + e.left : e.line()) + "\r\n";
        }
        return out;
    }();
    return bytes;
}

// A dictionary of 100,000 lines "head|s1|s2|s3|s4|s5": 500,000 pairs.
const std::string& dictionary() {
    static const std::string bytes = [] {
        const std::vector<BaseEntry> entries = entriesOf(bench::generatedBaseBytes(kPairs, 3));
        std::string out;
        for (size_t k = 0; k + 5 <= entries.size(); k += 5) {
            out += entries[k].left;
            for (size_t j = k; j < k + 5; ++j)
                out += "|" + entries[j].right;
            out += "\r\n";
        }
        return out;
    }();
    return bytes;
}

void BM_RemoveRepeats500k(benchmark::State& state) {
    EngineHost host;
    size_t removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SynonymBase base;
        base.loadFromBytes(baseWithRepeats());
        state.ResumeTiming();
        removed = removeRepeats(base, host).removedPairs;
    }
    state.counters["removed"] = static_cast<double>(removed);
}
BENCHMARK(BM_RemoveRepeats500k)->Unit(benchmark::kMillisecond);

// Merges a 500,000-line base file into an empty base (every line new) or
// into a 500,000-pair base.
void BM_Merge500k(benchmark::State& state) {
    const std::string file = bench::generatedBaseBytes(kPairs, 2);
    const std::string target = state.range(0) ? bench::generatedBaseBytes(kPairs, 1) : "";
    EngineHost host;
    size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SynonymBase base;
        base.loadFromBytes(target);
        state.ResumeTiming();
        added = mergeBaseBytes(base, file, host).addedPairs;
    }
    state.counters["added"] = static_cast<double>(added);
}
BENCHMARK(BM_Merge500k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Converts the 500,000-pair dictionary into an empty base or into a
// 500,000-pair base.
void BM_Convert500k(benchmark::State& state) {
    const std::string target = state.range(0) ? bench::generatedBaseBytes(kPairs, 1) : "";
    ConversionRequest request;
    EngineHost host;
    size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SynonymBase base;
        base.setName("rus.txt");
        base.loadFromBytes(target);
        state.ResumeTiming();
        added = convertBytes(base, dictionary(), request, host).addedPairs;
    }
    state.counters["added"] = static_cast<double>(added);
}
BENCHMARK(BM_Convert500k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
