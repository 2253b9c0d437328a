#include "services/batch/batchrunner.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/text/search.h"
#include "engine/text/textdecoding.h"
#include "services/batch/batchreport.h"
#include "services/batch/lineprocessor.h"

namespace quorvel {
namespace {

// Creates the output file empty; the lines are appended to it one by one.
// Its name was chosen free, and it is created only if it still is (never
// through a link planted meanwhile): taken gives false without an error.
IoError createEmpty(const std::string& path, bool& taken) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0)
        return taken ? IoError{} : IoError{path, std::strerror(errno)};
    ::close(fd);
    return {};
}

} // namespace

BatchRunner::BatchRunner(Engine& engine, LineProcessor& processor)
    : engine_(engine), processor_(processor),
      clock_([] { return std::chrono::steady_clock::now(); }) {}

BatchOutcome BatchRunner::run(std::vector<std::string>& list, const BatchOptions& options,
                              BatchListener& listener) {
    BatchOutcome outcome;
    if (options.output == OutputChoice::ToFolder && options.outputFolder.empty()) {
        outcome.error = IoError{"", "no output folder chosen"};
        return outcome;
    }
    running_ = true;
    engine_.clearAbort();
    outcome.error = processor_.startRun();
    for (size_t k = 0; k < list.size() && !outcome.error.failed(); ++k) {
        if (engine_.abortRequested())
            break;
        FileResult file = processFile(k, list[k], options, listener);
        if (file.end == FileEnd::Finished) {
            list[k] = file.resultLine;
            listener.listLineChanged(k, list[k]);
            ++outcome.filesDone;
        } else if (file.end == FileEnd::Failed) {
            outcome.error = file.error;
        }
    }
    outcome.aborted = engine_.abortRequested();
    engine_.clearAbort();
    running_ = false;
    return outcome;
}

BatchRunner::FileResult BatchRunner::processFile(size_t index, const std::string& path,
                                                 const BatchOptions& options,
                                                 BatchListener& listener) {
    const auto started = clock_();
    FileResult result;
    if (!fileExists(path))
        return result; // not a file (or already a result line): skipped

    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return {FileEnd::Failed, e, {}};
    // Read as Windows-1251, UTF-8 with a damaged byte would be rewritten
    // garbled: such a file is refused and left as it is.
    if (looksLikeDamagedUtf8(bytes))
        return {FileEnd::Failed,
                IoError{path, "UTF-8 with malformed bytes; the file is left untouched"},
                {}};
    const TextEncoding encoding = detectEncoding(bytes);
    const bool utf8 = encoding == TextEncoding::Utf8;
    std::string_view body = bytes;
    std::string byteOrderMark; // kept in front of the output, never fed to the engine
    if (utf8 && body.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        byteOrderMark = kUtf8Bom;
        body.remove_prefix(kUtf8Bom.size());
    }
    // Views of the lines: the file's bytes are not held twice.
    std::vector<std::string_view> lines;
    forEachLine(body, [&lines](std::string_view line) { lines.push_back(line); });

    if (options.output == OutputChoice::ToFolder) {
        std::error_code ec;
        std::filesystem::create_directories(options.outputFolder, ec);
        if (ec)
            return {FileEnd::Failed, IoError{options.outputFolder, ec.message()}, {}};
    }
    OutputPaths paths;
    for (bool taken = true; taken;) {
        paths = chooseOutputPaths(path, options.output, options.outputFolder);
        if (IoError e = createEmpty(paths.writePath, taken); e.failed())
            return {FileEnd::Failed, e, {}};
    }

    listener.fileStarted(index, lines.size());
    long long found = 0, counted = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (engine_.abortRequested())
            break;
        const LineOutcome line = processor_.processLine(decodeAs(lines[i], encoding));
        if (line.error.failed()) {
            listener.fileEnded(index);
            return {FileEnd::Failed, line.error, {}};
        }
        if (engine_.abortRequested())
            break; // the interrupted line is not written
        found += line.foundWords;
        counted += line.countedWords;
        std::string text = line.text;
        replaceAll(text, "  ", " ");
        text = encodeAs(text, encoding);
        if (i == 0)
            text.insert(0, byteOrderMark);
        if (IoError e = appendLine(paths.writePath, text); e.failed()) {
            listener.fileEnded(index);
            return {FileEnd::Failed, e, {}};
        }
        listener.linesDone(i + 1);
        engine_.host().pumpEvents();
    }
    if (engine_.abortRequested()) {
        listener.fileEnded(index);
        return {FileEnd::Aborted, {}, {}};
    }

    if (paths.replacesInput()) {
        // The input is replaced in one atomic step only now that its whole
        // output exists (keeping its access rights and links), by a copy
        // of the output read back a block at a time; the temporary output
        // is then no longer needed.
        IoError readError;
        const IoError e = writeFileAtomically(paths.finalPath, [&](const auto& write) {
            readError = forEachBlockOfFile(paths.writePath, write);
            return !readError.failed();
        });
        if (e.failed() || readError.failed()) {
            listener.fileEnded(index);
            return {FileEnd::Failed, readError.failed() ? readError : e, {}};
        }
        std::error_code ignored;
        std::filesystem::remove(paths.writePath, ignored);
    }
    listener.fileEnded(index);

    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(clock_() - started).count();
    return {FileEnd::Finished, {}, batchtext::resultLine(found, counted, seconds)};
}

} // namespace quorvel
