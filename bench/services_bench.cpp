// The text services on big inputs: the phrase generator with five lists of
// 1,000 lines, the density analyzer and the optimizer on long texts.

#include <benchmark/benchmark.h>

#include "bench/support/benchdata.h"
#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "services/density/densityanalyzer.h"
#include "services/optimizer/optimizer.h"
#include "services/phrases/phrasegenerator.h"

using namespace quorvel;

namespace {

// The words of the sample text, in order.
const std::vector<std::string>& sampleWords() {
    // These are the lowercased words of the Russian text, repeated until there are at least
    // 200,000, built once on the first call.
    static const std::vector<std::string> words = [] {
        std::vector<std::string> out = bench::wordsOf(bench::russianText(0, 200000));
        for (std::string& w : out)
            cp1251::lowerInPlace(w);
        return out;
    }();
    return words;
}

// Five lists of `lines` lines of one to three sample words.
PhraseLists phraseLists(size_t lines) {
    // The fixed seed gives the same lists on every call with the same line count.
    Random random(5);
    const auto& words = sampleWords();
    PhraseLists lists;
    for (auto& list : lists) {
        for (size_t i = 0; i < lines; ++i) {
            std::string line;
            // Each line gets one to three words, separated by single spaces.
            for (int n = random.between(1, 3); n > 0; --n) {
                if (!line.empty())
                    line += ' ';
                line += words[static_cast<size_t>(random.below(static_cast<int>(words.size())))];
            }
            list.push_back(line);
        }
    }
    return lists;
}

void BM_PhraseGenerator(benchmark::State& state) {
    const PhraseLists lists = phraseLists(static_cast<size_t>(state.range(0)));
    PhraseOptions options;
    options.surround = true;
    size_t added = 0;
    for (auto _ : state) {
        // Reseeding inside the loop makes every iteration generate the same phrases, so the
        // phrases counter matches any one run.
        Random random(1);
        added = generatePhrases(random, lists, options, "").size();
        benchmark::DoNotOptimize(added);
    }
    state.counters["attempts"] = static_cast<double>(phraseAttempts(lists));
    state.counters["phrases"] = static_cast<double>(added);
}
BENCHMARK(BM_PhraseGenerator)->Arg(1000)->Unit(benchmark::kMillisecond);

std::string sampleText(size_t words) {
    const auto& all = sampleWords();
    std::string text;
    for (size_t i = 0; i < words; ++i)
        text += all[i % all.size()] + (i % 15 == 14 ? ". " : " ");
    return text;
}

void BM_Density(benchmark::State& state) {
    // The engine is built on a folder path that does not exist.
    Engine engine("/nonexistent");
    const std::string text = sampleText(100000);
    DensityOptions options;
    options.words = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzeDensity(engine, text, options).rows.size());
}
// DenseRange(1, 3) runs the analysis with options.words set to 1, 2 and 3.
BENCHMARK(BM_Density)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_Optimizer(benchmark::State& state) {
    Engine engine("/nonexistent");
    engine.random().setSeed(1);
    const std::string source = sampleText(20000);
    OptimizeRequest request;
    request.tags.b = request.tags.i = true;
    request.paragraphs = true;
    const auto& words = sampleWords();
    for (size_t i = 0; i < 50; ++i)
        request.keywords.push_back(i % 2 ? words[i * 7] + " " + words[i * 7 + 1] : words[i * 7]);
    for (auto _ : state) {
        // The text is restored from source each iteration, so every optimize call starts from the
        // same input.
        std::string text = source;
        optimize(engine, text, request);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_Optimizer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
