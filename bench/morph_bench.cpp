// The processing page for 100,000 words of fortunes-ru with the prepared
// default data (rus.txt and the morphological dictionary), with «Только
// настоящие словоформы» and «Не заменять служебные слова» on and off:
// compare the two times (the options on should stay within 1.3x). The
// rss_mb counters give the process's resident memory after each run, and
// dictionary_mb what mapping and using the dictionary added.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/support/benchdata.h"
#include "engine/engine.h"
#include "engine/page/processingrun.h"

using namespace quorvel;

namespace {

constexpr size_t kWords = 100000;

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

std::string dataFolder() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").string();
}

// The first kWords words of the fortunes, cut after a word's end.
const std::string& text() {
    static const std::string t = bench::firstWords(bench::russianText(0, kWords), kWords);
    return t;
}

void BM_PageWithDefaultData(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    Engine engine(dataFolder());
    if (engine.loadBase("rus.txt").failed() ||
        !std::filesystem::exists(dataFolder() + "/morph.bin")) {
        state.SkipWithError("no prepared data beside the benchmark (make data)");
        return;
    }
    ProcessingOptions options = engine.options();
    options.realFormsOnly = on;
    options.keepFunctionWords = on;
    engine.setOptions(options);
    const double before = residentMegabytes();
    for (auto _ : state) {
        engine.random().setSeed(1);
        const PageRunResult r = engine.processingRun(text());
        benchmark::DoNotOptimize(r.page.size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kWords));
    state.counters["found"] = static_cast<double>(engine.pass().foundCount);
    state.counters["rss_mb"] = residentMegabytes();
    if (on)
        state.counters["dictionary_mb"] = residentMegabytes() - before;
}
BENCHMARK(BM_PageWithDefaultData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
