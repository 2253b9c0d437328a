// The site generator on big text folders: 2,500, 5,000 and 10,000 articles
// of about 1,500 bytes in 100 categories, keyword emphasis on, each run
// replacing the site of the run before. Time per article should stay flat
// (linear in the number of articles); the peak resident memory is reported.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "bench/support/benchdata.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "web/sitegen/sitegenerator.h"

using namespace quorvel;
namespace fs = std::filesystem;

namespace {

constexpr int kCategories = 100;
constexpr size_t kArticleBytes = 1500;

// The folder lives under the system temp directory, and main removes it after all runs.
const std::string& benchFolder() {
    static const std::string folder = (fs::temp_directory_path() / "quorvel-site-bench").string();
    return folder;
}

// A text folder of `articles` articles spread over the categories, made
// once per size.
std::string textFolder(int articles) {
    // The .complete marker is written last, so a folder left half-built by an interrupted run
    // lacks it, gets removed and is rebuilt.
    const std::string folder = benchFolder() + "/texts-" + std::to_string(articles);
    if (fs::exists(folder + "/.complete"))
        return folder;
    fs::remove_all(folder);
    // This gives at least 1500 × 64 = 96,000 bytes of prose to slice articles from.
    const std::string prose = bench::russianText(kArticleBytes * 64);
    for (int i = 0; i < articles; ++i) {
        // Article i goes to category i mod 100, so the first 100 articles create every category's
        // directory once.
        const int category = i % kCategories;
        const std::string dir =
            folder + "/" + cp1251::toUtf8(w1251("Раздел ")) + std::to_string(category);
        if (i < kCategories)
            fs::create_directories(dir);
        // The start is i × 977 mod (size − 1500), which keeps each 1,500-byte slice inside the
        // prose; for example, i = 3 starts at 2,931.
        const size_t start = (static_cast<size_t>(i) * 977) % (prose.size() - kArticleBytes);
        // Plain writes: the fixture needs no flush to disk per file.
        std::ofstream(dir + "/" + cp1251::toUtf8(w1251("Статья ")) + std::to_string(i) + ".txt",
                      std::ios::binary)
            << "<p>" << prose.substr(start, kArticleBytes) << "</p>";
    }
    touchFile(folder + "/.complete");
    return folder;
}

SiteRequest request(int articles) {
    const std::string data = benchFolder() + "/data";
    const std::string templateFolder = data + "/gens/templates/bench";
    // The template is written only when index.htm is missing, so later sizes reuse it.
    if (!fs::exists(templateFolder + "/index.htm")) {
        fs::create_directories(templateFolder);
        writeFileAtomically(templateFolder + "/index.htm",
                            "<!DOCTYPE html>\r\n<html><head><title>{title}</title>"
                            "<meta name=\"keywords\" content=\"{teg}\"></head>\r\n<body>{menu}"
                            "\r\n<main>{content}</main>\r\n</body></html>\r\n");
        writeFileAtomically(templateFolder + "/style.css", "body{}\r\n");
    }
    SiteRequest r;
    r.dataFolder = data;
    r.templateFolder = templateFolder;
    r.settings = SiteSettings::defaults(data);
    r.settings.textFolder = textFolder(articles);
    r.settings.outputFolder = benchFolder() + "/site";
    r.keywords = {w1251("москва"), w1251("город"), "", w1251("сайт")};
    r.emphasis = KeywordEmphasis::RandomTag;
    return r;
}

// ru_maxrss is the process-wide peak in kilobytes on Linux, so the value for a larger size also
// covers every run before it.
long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_SiteGenerate(benchmark::State& state) {
    const int articles = static_cast<int>(state.range(0));
    const SiteRequest r = request(articles);
    // One generator is shared by both iterations, so the second run draws different random
    // choices.
    Random random(1);
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const SiteReport report = generateSite(r, random);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // On any outcome other than Written, the message is reported as the benchmark's error and
        // the loop stops.
        if (report.outcome != SiteOutcome::Written) {
            state.SkipWithError(report.message.c_str());
            break;
        }
        pages = report.pages;
    }
    // Together with Complexity(oN), this fits the time against the article count.
    state.SetComplexityN(articles);
    state.counters["pages"] = pages;
    // kIsRate divides articles × iterations by the elapsed time, and kInvert turns that into time
    // per article; for example, 2 × 2,500 articles in 1.5 s give 0.0003 s each.
    state.counters["us_per_article"] =
        benchmark::Counter(static_cast<double>(articles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    state.counters["peak_rss_mb"] = static_cast<double>(peakResidentKilobytes()) / 1024.0;
}

} // namespace

// UseRealTime measures wall-clock time, which counts the file writing that CPU time would miss.
BENCHMARK(BM_SiteGenerate)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

// A custom main lets the whole bench folder, including the cached text folders, be removed after
// every benchmark has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
