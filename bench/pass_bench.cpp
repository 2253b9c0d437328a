// The synonymization pass over a real Russian text (fortunes-ru, 100,000
// words) against a 500,000-pair base: the processing page and the template,
// with the base's indexes and with the reference full scan of every entry.
// The full scan is measured on the first kScanWords words; compare the
// items_per_second (words per second) of the two.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "bench/support/benchdata.h"
#include "engine/engine.h"
#include "engine/lists/endings.h"
#include "engine/page/processingrun.h"
#include "engine/template/templatecommand.h"
#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "tests/support/fullscanlookup.h"

using namespace quorvel;

namespace {

constexpr size_t kWords = 100000;
constexpr size_t kBasePairs = 500000;
constexpr size_t kScanWords = 400;

// The first `words` words of the fortunes text, cut after a word's end.
std::string textOf(size_t words) {
    static const std::string source = bench::russianText(0, kWords);
    return bench::firstWords(source, words);
}

std::string randomWord(Random& random) {
    static const std::string letters = cp1251::fromUtf8("абвгдежзийклмнопрстуфхцчшщыьэюя");
    std::string w;
    const int len = random.between(4, 11);
    for (int i = 0; i < len; ++i)
        w += letters[static_cast<size_t>(random.below(static_cast<int>(letters.size())))];
    return w;
}

// A base where the text's words have synonyms as in a real thesaurus: two
// whole-word pairs for most words, stem pairs for longer ones, phrases for
// neighbouring words, then unrelated pairs up to the full size.
std::string baseFor(const std::string& text) {
    Random random(11);
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    std::string word, previous;
    std::vector<std::pair<std::string, std::string>> neighbours;
    for (char c : text) {
        if (cp1251::isWordChar(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (word.empty())
            continue;
        const std::string lower = cp1251::toLower(word);
        if (seen.insert(lower).second)
            words.push_back(lower);
        if (!previous.empty() && random.below(8) == 0)
            neighbours.emplace_back(previous, lower);
        previous = c == ' ' ? lower : std::string();
        word.clear();
    }
    std::string out;
    size_t pairs = 0;
    auto add = [&](const std::string& line) {
        out += line;
        out += "\r\n";
        ++pairs;
    };
    for (const std::string& w : words) {
        if (random.below(10) < 8)
            add(w + "|" + randomWord(random));
        if (random.below(10) < 4)
            add(randomWord(random) + "|" + w);
        const std::string_view ending = firstEnding(w);
        if (w.size() > 4 && !ending.empty())
            add(w.substr(0, w.size() - ending.size()) + "#" + randomWord(random));
    }
    for (const auto& [a, b] : neighbours)
        add(a + " " + b + "|" + randomWord(random) + " " + randomWord(random));
    while (pairs < kBasePairs)
        add(randomWord(random) + (random.below(10) == 0 ? "#" : "|") + randomWord(random));
    return out;
}

// A scratch data folder with correction lists of a realistic size,
// removed when the program ends.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::create_directories(path + "/ords");
        Random random(5);
        std::string rec, isp, dell, delr;
        for (int i = 0; i < 3000; ++i)
            rec += randomWord(random).substr(0, 5) + "\r\n";
        for (int i = 0; i < 300; ++i)
            isp += randomWord(random).substr(0, 4) + " " + randomWord(random).substr(0, 4) + "\r\n";
        for (int i = 0; i < 500; ++i) {
            dell +=
                randomWord(random).substr(0, 3) + " " + randomWord(random).substr(0, 3) + "\r\n";
            delr +=
                randomWord(random).substr(0, 3) + " " + randomWord(random).substr(0, 3) + "\r\n";
        }
        writeFileAtomically(path + "/ords/rec.txt", rec);
        writeFileAtomically(path + "/ords/isp.txt", isp);
        writeFileAtomically(path + "/ords/dell.txt", dell);
        writeFileAtomically(path + "/ords/delr.txt", delr);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::string& dataFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

const std::string& fullText() {
    static const std::string text = textOf(kWords);
    return text;
}

// One engine with the base loaded and indexed, shared by all benchmarks.
Engine& engine() {
    static Engine* e = [] {
        auto* engine = new Engine(dataFolder());
        engine->random().setSeed(1);
        engine->editableBase().loadFromBytes(baseFor(fullText()));
        std::vector<std::string> warm;
        engine->base().lookupWholeWord("x", warm);
        return engine;
    }();
    return *e;
}

const test::FullScanLookup& fullScan() {
    static const test::FullScanLookup lookup;
    return lookup;
}

void reportWords(benchmark::State& state, size_t words) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words));
    state.counters["words"] = static_cast<double>(words);
    state.counters["found"] = static_cast<double>(engine().pass().foundCount);
    state.counters["pairs"] = static_cast<double>(engine().base().count());
}

void BM_Page(benchmark::State& state, size_t words, const BaseLookup* lookup) {
    const std::string text = words == kWords ? fullText() : textOf(words);
    Engine& e = engine();
    e.setBaseLookup(lookup);
    size_t bytes = 0;
    for (auto _ : state) {
        const PageRunResult r = e.processingRun(text);
        bytes = r.page.size();
        benchmark::DoNotOptimize(bytes);
    }
    reportWords(state, words);
    state.counters["page_bytes"] = static_cast<double>(bytes);
    e.setBaseLookup(nullptr);
}

void BM_Template(benchmark::State& state, size_t words, const BaseLookup* lookup) {
    const std::string text = words == kWords ? fullText() : textOf(words);
    Engine& e = engine();
    e.setBaseLookup(lookup);
    for (auto _ : state) {
        const TemplateRunResult r = e.templateCommand(text);
        benchmark::DoNotOptimize(r.text.size());
    }
    reportWords(state, words);
    e.setBaseLookup(nullptr);
}

// The two lookups must give the same page; checked once on a sample.
void BM_SamePageBothWays(benchmark::State& state) {
    const std::string text = textOf(kScanWords);
    Engine& e = engine();
    std::string indexed, scanned;
    for (auto _ : state) {
        e.random().setSeed(9);
        indexed = e.processingRun(text).page;
        e.setBaseLookup(&fullScan());
        e.random().setSeed(9);
        scanned = e.processingRun(text).page;
        e.setBaseLookup(nullptr);
    }
    if (indexed != scanned)
        state.SkipWithError("the indexed and the full-scan pass built different pages");
    state.counters["page_bytes"] = static_cast<double>(indexed.size());
}

} // namespace

BENCHMARK(BM_SamePageBothWays)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Page, indexed_100k, kWords, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Template, indexed_100k, kWords, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Page, fullscan_400, kScanWords, &fullScan())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Template, fullscan_400, kScanWords, &fullScan())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
