/*
 * Maintains the correction lists kept as text files in the data folder. correctionFile maps each
 * tab to its file, and appendCorrection adds one line to it. searchKnownForms tests whether any
 * line of sin.txt ends with a given text. removeJunkRepeats rewrites the junk list without the
 * lines that earlier lines cover. Failures are reported through IoError.
 */
#include "bases/correctionlists.h"

#include <unordered_set>

#include "bases/messages.h"

namespace quorvel {
namespace {

std::string pathIn(const std::string& dataFolder, const char* relative) {
    return dataFolder + "/" + relative;
}

bool endsWith(std::string_view word, std::string_view tail) {
    return word.size() >= tail.size() && word.substr(word.size() - tail.size()) == tail;
}

} // namespace

const char* correctionFile(CorrectionTab tab) {
    switch (tab) {
    case CorrectionTab::Junk:
        return "ords/rec.txt";
    case CorrectionTab::Fix:
        return "ords/isp.txt";
    case CorrectionTab::LeftBan:
        return "ords/dell.txt";
    case CorrectionTab::RightBan:
        return "ords/delr.txt";
    }
    // Reached only for a value outside the four tabs.
    return "";
}

CorrectionAppend appendCorrection(const std::string& dataFolder, CorrectionTab tab,
                                  std::string_view first, std::string_view second) {
    CorrectionAppend result;
    const bool oneField = tab == CorrectionTab::Junk;
    // The one-field tab needs only first; the others need both fields.
    if (first.empty() || (!oneField && second.empty()))
        return result;
    result.line = oneField ? std::string(first) : std::string(first) + " " + std::string(second);
    result.error = appendLine(pathIn(dataFolder, correctionFile(tab)), result.line);
    // line is filled even when the write fails, but appended is then false.
    result.appended = !result.error.failed();
    return result;
}

std::string KnownFormSearch::message() const {
    switch (outcome) {
    case Outcome::Found:
        return basemsg::knownFormFound();
    case Outcome::NotFound:
        return basemsg::knownFormAbsent();
    default:
        return {};
    }
}

KnownFormSearch searchKnownForms(const std::string& dataFolder, std::string_view tail) {
    KnownFormSearch result;
    const std::string path = pathIn(dataFolder, "sin.txt");
    // A missing file leaves outcome Ignored with no error, unlike a failed read.
    if (tail.empty() || !fileExists(path))
        return result;
    std::string bytes;
    if (result.error = readFile(path, bytes); result.error.failed())
        return result;
    result.outcome = KnownFormSearch::Outcome::NotFound;
    forEachLine(bytes, [&](std::string_view line) {
        // After the first hit the remaining lines are still read but not tested.
        if (result.outcome == KnownFormSearch::Outcome::NotFound && endsWith(line, tail))
            result.outcome = KnownFormSearch::Outcome::Found;
    });
    return result;
}

std::string JunkDedupResult::message() const {
    return error.failed() ? std::string() : basemsg::junkRepeatsRemoved(droppedLines);
}

JunkDedupResult removeJunkRepeats(const std::string& dataFolder) {
    JunkDedupResult result;
    const std::string path = pathIn(dataFolder, correctionFile(CorrectionTab::Junk));
    std::string bytes;
    if (result.error = readFile(path, bytes); result.error.failed())
        return result;

    // A line is redundant when one of its tails is a kept, non-empty line;
    // looking each tail up in a set keeps this linear in the file's size.
    std::unordered_set<std::string_view> keptTails;
    bool first = true;
    forEachLine(bytes, [&](std::string_view line) {
        bool redundant = false;
        // Tails run from one byte up to the whole line, so a line equal to a kept line is dropped
        // too: with "ов" kept, "ков" is dropped at length 2.
        for (size_t len = 1; len <= line.size() && !redundant && !first; ++len)
            redundant = keptTails.count(line.substr(line.size() - len)) > 0;
        first = false;
        if (redundant) {
            ++result.droppedLines;
            return;
        }
        // An empty line is kept but never inserted, and the empty tail is never looked up, so it
        // covers nothing.
        if (!line.empty())
            keptTails.insert(line);
        result.keptLines.emplace_back(line);
    });

    std::string out;
    for (const std::string& line : result.keptLines) {
        out += line;
        out += "\r\n";
    }
    result.error = writeFileAtomically(path, out);
    // After a failed write keptLines is cleared, so nothing suggests the list changed; message()
    // is then empty as well.
    if (result.error.failed())
        result.keptLines.clear();
    return result;
}

} // namespace quorvel
