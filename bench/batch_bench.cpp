// A batch run over 1,000 files of about 2,000 words each, with a base of
// 300,000 generated pairs plus a synonym for every other word of the text,
// so that about half the words are replaced.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>

#include "bench/support/benchdata.h"
#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "services/batch/batchrunner.h"
#include "services/batch/enginelineprocessor.h"

using namespace quorvel;
namespace fs = std::filesystem;

namespace {

// kFiles times kWordsPerFile gives two million words per run.
constexpr size_t kFiles = 1000;
constexpr size_t kWordsPerFile = 2000;
// Every 100th word ends a line with CRLF, so each file has 20 lines.
constexpr size_t kWordsPerLine = 100;

struct BatchData {
    std::string folder;
    std::vector<std::string> files;
};

// The data folder with its base, and the input files, made once.
const BatchData& batchData() {
    // Built once on the first call and shared by both arguments of the benchmark.
    static const BatchData data = [] {
        BatchData d;
        d.folder = (fs::temp_directory_path() / "quorvel-batch-bench").string();
        // Clears whatever an earlier run may have left, so every file below is written afresh.
        fs::remove_all(d.folder);
        fs::create_directories(d.folder + "/data/baza");
        fs::create_directories(d.folder + "/in");
        // Four files' worth of text; each file takes a window of 2,000 consecutive words from it.
        const std::vector<std::string> text =
            bench::wordsOf(bench::russianText(0, kWordsPerFile * 4));

        std::string base = bench::generatedBaseBytes(300000);
        std::set<std::string> seen;
        Random random(9);
        for (const std::string& w : text) {
            const std::string low = cp1251::toLower(w);
            // Each distinct lower-cased word longer than three characters is considered once.
            // About half of them get a line pairing the word with itself minus its last character
            // plus "x", so roughly half the distinct words can be replaced.
            if (low.size() > 3 && seen.insert(low).second && random.below(2))
                base += low + "|" + low.substr(0, low.size() - 1) + "x\r\n";
        }
        writeFileAtomically(d.folder + "/data/baza/bench.txt", base);

        for (size_t f = 0; f < kFiles; ++f) {
            std::string bytes;
            // Windows start 337 words apart, wrapping within the room left, so the files overlap
            // but differ.
            const size_t start = (f * 337) % (text.size() - kWordsPerFile);
            for (size_t i = 0; i < kWordsPerFile; ++i) {
                bytes += text[start + i];
                bytes += (i + 1) % kWordsPerLine == 0 ? "\r\n" : " ";
            }
            d.files.push_back(d.folder + "/in/f" + std::to_string(f) + ".txt");
            writeFileAtomically(d.files.back(), bytes);
        }
        return d;
    }();
    return data;
}

void BM_BatchThousandFiles(benchmark::State& state) {
    const BatchData& data = batchData();
    Engine engine(data.folder + "/data");
    // A fixed seed keeps the engine's random choices the same from run to run.
    engine.random().setSeed(1);
    engine.loadBase("bench.txt");
    // Argument 1 runs the template command and 0 runs synonymization, both over the same files.
    const auto command = state.range(0) ? BatchCommand::Template : BatchCommand::Synonymize;
    EngineLineProcessor processor(engine, command);
    BatchRunner runner(engine, processor);
    BatchListener listener;
    size_t done = 0;
    for (auto _ : state) {
        // Each iteration starts from an empty output folder.
        fs::remove_all(data.folder + "/out");
        std::vector<std::string> list = data.files;
        done = runner.run(list, {OutputChoice::ToFolder, data.folder + "/out"}, listener).filesDone;
    }
    state.counters["files"] = static_cast<double>(done);
    // Reports the loaded base's pair count next to the number of files done.
    state.counters["pairs"] = static_cast<double>(engine.base().count());
}
BENCHMARK(BM_BatchThousandFiles)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The generated files are scratch data.
    std::error_code ec;
    // The error-code overload keeps main from throwing if the removal fails.
    fs::remove_all(fs::temp_directory_path() / "quorvel-batch-bench", ec);
    return 0;
}
