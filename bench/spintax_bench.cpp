// Spinning templates and shingle uniqueness on article-sized and bigger
// texts: counting, one variant at random and by number, and the uniqueness
// of two texts, each at several sizes so that the growth shows.

#include <benchmark/benchmark.h>

#include "bench/support/benchdata.h"
#include "engine/spintax/spintemplate.h"
#include "engine/spintax/templatemarks.h"
#include "engine/spintax/variants.h"
#include "engine/uniqueness/shingleset.h"
#include "engine/util/random.h"

using namespace quorvel;

namespace {

// A template of `words` words of Russian prose: every third word becomes a
// group of itself and two other words, every fiftieth group holds a nested
// group, the rest is escaped text.
std::string templateOfWords(size_t words) {
    // The text has at least `words` words, so pool[i] is valid for every i below words.
    const std::vector<std::string> pool = bench::wordsOf(bench::russianText(0, words));
    const TemplateChars marks;
    std::string out;
    for (size_t i = 0; i < words; ++i) {
        const std::string& w = pool[i];
        // Two words out of three become escaped plain text; only indices divisible by 3 become
        // groups.
        if (i % 3 != 0) {
            out += escapeTemplateText(w, marks) + " ";
            continue;
        }
        // The other two words come from pool indices (7i + 1) and (13i + 2) mod the pool size; for
        // example, i = 3 uses 22 and 41.
        const std::string& a = pool[(i * 7 + 1) % pool.size()];
        const std::string& b = pool[(i * 13 + 2) % pool.size()];
        // An index divisible by 150 is every fiftieth group, and its group nests a second group.
        if (i % 150 == 0)
            out += "{" + a + "|{" + b + "|" + w + "} " + a + "|" + w + "} ";
        else
            out += "{" + a + "|" + b + "|" + w + "} ";
    }
    return out;
}

SpinTemplate parsedOfWords(size_t words) {
    std::vector<TemplateError> errors;
    // Parse errors are collected and dropped.
    return SpinTemplate::parse(templateOfWords(words), TemplateChars{}, errors);
}

void BM_ParseAndCount(benchmark::State& state) {
    const std::string text = templateOfWords(static_cast<size_t>(state.range(0)));
    double log10 = 0;
    for (auto _ : state) {
        std::vector<TemplateError> errors;
        const SpinTemplate t = SpinTemplate::parse(text, TemplateChars{}, errors);
        // The count is kept as its log10, so the counter stays a plain double.
        log10 = t.count().log10();
        benchmark::DoNotOptimize(log10);
    }
    // The word count is the N against which Complexity() fits the timings.
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["log10_count"] = log10;
}
BENCHMARK(BM_ParseAndCount)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_CountAsDecimal(benchmark::State& state) {
    const SpinTemplate t = parsedOfWords(static_cast<size_t>(state.range(0)));
    size_t digits = 0;
    for (auto _ : state) {
        // The conversion to decimal is timed, and its length is the count's number of digits.
        digits = t.count().toDecimal().size();
        benchmark::DoNotOptimize(digits);
    }
    state.counters["digits"] = static_cast<double>(digits);
}
BENCHMARK(BM_CountAsDecimal)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RandomVariant(benchmark::State& state) {
    const SpinTemplate t = parsedOfWords(static_cast<size_t>(state.range(0)));
    Random random(1);
    // The generator carries on across iterations, so each one builds a different variant.
    for (auto _ : state)
        benchmark::DoNotOptimize(randomVariant(t, random));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RandomVariant)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_VariantByNumber(benchmark::State& state) {
    const SpinTemplate t = parsedOfWords(static_cast<size_t>(state.range(0)));
    Random random(2);
    // The number is drawn once before the loop, so every iteration renders the same variant.
    const BigCount k = BigCount::randomBelow(t.count(), random);
    for (auto _ : state)
        benchmark::DoNotOptimize(variantAt(t, k));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VariantByNumber)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_ShingleUniqueness(benchmark::State& state) {
    const SpinTemplate t = parsedOfWords(static_cast<size_t>(state.range(0)));
    Random random(3);
    // Two consecutive draws from one generator give the two texts whose uniqueness is compared.
    const std::string a = randomVariant(t, random);
    const std::string b = randomVariant(t, random);
    double u = 0;
    for (auto _ : state) {
        u = shingleUniqueness(a, b);
        benchmark::DoNotOptimize(u);
    }
    state.SetComplexityN(state.range(0));
    state.counters["uniqueness_percent"] = u;
}
BENCHMARK(BM_ShingleUniqueness)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
