#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/fileio.h"
#include "services/batch/outputnaming.h"

namespace quorvel {

class Engine;
class LineProcessor;

// The options a batch run reads from the window.
struct BatchOptions {
    OutputChoice output = OutputChoice::ToFolder;
    std::string outputFolder; // «Куда:», used with «В папку»
};

// What a batch run tells the window while it works. All optional.
class BatchListener {
  public:
    virtual ~BatchListener() = default;
    // The progress gauge appears with the range 0..lineCount.
    virtual void fileStarted(size_t /*listIndex*/, size_t /*lineCount*/) {}
    virtual void linesDone(size_t /*count*/) {}
    // The gauge is hidden again (also after an aborted or failed file).
    virtual void fileEnded(size_t /*listIndex*/) {}
    // A list line was replaced by its result line.
    virtual void listLineChanged(size_t /*listIndex*/, const std::string& /*line*/) {}
};

// How a run ended.
struct BatchOutcome {
    bool aborted = false; // the stop flag was raised during the run
    IoError error;        // the read or write failure that ended the run
    size_t filesDone = 0; // files finished and given a result line
};

// «Синонимизировать» and «Подготовить к размножению» over the file list:
// every line of the list that names an existing file is processed line by
// line through the LineProcessor into its output file (appended and closed
// line by line, so all that is written is on disk), and the list line is
// replaced by the result line with the difference and the time taken.
//
// The stop flag is the engine's `abortRequested`: cleared when a run
// starts, tested before and after every line. The interrupted line is not
// written, the output so far stays, its list line stays as it was, and no
// further file is started. With «Заменять файлы» the input is replaced, in
// one atomic step, only once its whole output exists; until then the
// output grows under the temporary name beside it.
class BatchRunner {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    BatchRunner(Engine& engine, LineProcessor& processor);

    // The run time is measured with this clock (a steady one by default,
    // so a run across midnight or a clock change is timed right).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    bool running() const { return running_; }

    // Processes the list; list lines of finished files are replaced by
    // their result lines. The engine's run target is the caller's choice.
    BatchOutcome run(std::vector<std::string>& list, const BatchOptions& options,
                     BatchListener& listener);

  private:
    enum class FileEnd { Finished, Skipped, Aborted, Failed };
    struct FileResult {
        FileEnd end = FileEnd::Skipped;
        IoError error;
        std::string resultLine;
    };

    FileResult processFile(size_t index, const std::string& path, const BatchOptions& options,
                           BatchListener& listener);

    Engine& engine_;
    LineProcessor& processor_;
    Clock clock_;
    bool running_ = false;
};

} // namespace quorvel
