/*
 * Loads and queries the correction lists. zagrusrec() reloads the known forms, copies the stop
 * words, then reads four list files in a fixed order through readListFile, which reports whether
 * each file was there. Every list but the stop words is stored reversed, so "ends with" becomes
 * "starts with" and the TailList lookups do the prefix work. The two-field lists keep their second
 * field in a parallel vector at the same index.
 */
#include "engine/lists/correctionlists.h"

namespace quorvel {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// Reads a list file when it exists; calls f(line) for each line. Returns
// whether the file was there (and read), so that a missing file leaves
// the list alone.
template <typename F> IoError readListFile(const std::string& path, bool& present, F&& f) {
    present = pathExists(path); // a pipe or a folder is there, and refused
    if (!present)
        return {};
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    forEachLine(bytes, f);
    return {};
}

void fillTwoFieldList(TailList& firsts, std::vector<std::string>& seconds,
                      const std::vector<std::string>& lines) {
    firsts.clear();
    seconds.clear();
    for (const std::string& line : lines) {
        // The lookups take an index k from the TailList and read seconds[k], so both are filled in
        // step, one entry per line.
        TwoFields f = TwoFields::split(line);
        firsts.addReversed(reversed(f.first));
        seconds.push_back(reversed(f.second));
    }
}

} // namespace

TwoFields TwoFields::split(std::string_view line) {
    // Only the first blank splits: "ab cd ef" gives "ab" and "cd ef".
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {std::string(), std::string(line)};
    return {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

IoError CorrectionLists::zagrusrec(const std::string& dataFolder, const ListLoadOptions& options) {
    const std::string known = dataFolder + "/sin.txt";
    // The known forms load only with the junk filter on; otherwise the forms loaded last stay.
    if (options.junkFilter && pathExists(known)) {
        if (IoError e = knownForms_.load(known); e.failed())
            return e;
    }
    // With the option off, or an absent or empty list, the previous stop words stay rather than
    // being cleared.
    if (options.excludeStopWords && options.stopWordItems && !options.stopWordItems->empty())
        setStopWords(*options.stopWordItems);

    std::vector<std::string> lines;
    bool present = false;
    auto collect = [&lines](std::string_view line) { lines.emplace_back(line); };

    struct ListFile {
        const char* name;
        void (CorrectionLists::*set)(const std::vector<std::string>&);
    };
    // Each entry pairs a file under the data folder with the setter that replaces its list. An
    // error on one file returns before the later files are read, leaving their lists as they were.
    const ListFile files[] = {{"ords/rec.txt", &CorrectionLists::setJunkEndings},
                              {"ords/isp.txt", &CorrectionLists::setFixes},
                              {"ords/dell.txt", &CorrectionLists::setLeftBans},
                              {"ords/delr.txt", &CorrectionLists::setRightBans}};
    for (const ListFile& f : files) {
        // The buffer is shared by all four files, so it is emptied before each read.
        lines.clear();
        if (IoError e = readListFile(dataFolder + "/" + f.name, present, collect); e.failed())
            return e;
        if (present)
            (this->*f.set)(lines);
    }
    return {};
}

bool CorrectionLists::musorp(std::string_view reversedCandidate) const {
    // True means the candidate may stay. A reversed candidate that begins with any stored reversed
    // junk ending is junk.
    return !junkEndings_.anyPrefixOf(reversedCandidate);
}

std::string CorrectionLists::fixEnding(std::string_view candidate) const {
    const std::string rev = reversed(candidate);
    const size_t k = fixFrom_.firstPrefixOf(rev);
    if (k == TailList::npos)
        return std::string(candidate);
    // Example: candidate "walkd" with the fix line "kd ked" has rev "dklaw", which begins with
    // "dk". keep = 5 - 2 = 3, giving "wal" + "ked" = "walked".
    const size_t keep = candidate.size() - fixFrom_.reversedEntry(k).size();
    return std::string(candidate.substr(0, keep)) + reversed(fixTo_[k]);
}

bool CorrectionLists::leftBan(std::string_view previousWord, std::string_view candidate) const {
    const std::string revCandidate = reversed(candidate);
    // Visits the keys the reversed previous word begins with, that is, the keys the previous word
    // ends with. For each it checks the paired wrong tail against the candidate; an empty wrong
    // tail never bans.
    return leftBanKey_.anyEntryPrefixing(reversed(previousWord), [&](size_t k) {
        const std::string& wrong = leftBanWrong_[k];
        return !wrong.empty() && startsWith(revCandidate, wrong);
    });
}

bool CorrectionLists::rightBan(std::string_view candidate, std::string_view nextWord) const {
    const std::string revNext = reversed(nextWord);
    // The mirror of leftBan: here the indexed side is the wrong tail, a line's first field, and
    // the key is checked second. An empty key never bans.
    return rightBanWrong_.anyEntryPrefixing(reversed(candidate), [&](size_t k) {
        const std::string& key = rightBanKey_[k];
        return !key.empty() && startsWith(revNext, key);
    });
}

bool CorrectionLists::isStopWord(std::string_view word) const {
    // An exact, case-sensitive match against the set.
    return stopWords_.count(std::string(word)) > 0;
}

void CorrectionLists::addJunkEnding(std::string_view ending) {
    // Added to the end of the list; setJunkEndings or the next load of rec.txt drops it.
    junkEndings_.addReversed(reversed(ending));
}

void CorrectionLists::setJunkEndings(const std::vector<std::string>& lines) {
    junkEndings_.clear();
    for (const std::string& line : lines)
        junkEndings_.addReversed(reversed(line));
}

void CorrectionLists::setFixes(const std::vector<std::string>& lines) {
    fillTwoFieldList(fixFrom_, fixTo_, lines);
}

void CorrectionLists::setLeftBans(const std::vector<std::string>& lines) {
    fillTwoFieldList(leftBanKey_, leftBanWrong_, lines);
}

void CorrectionLists::setRightBans(const std::vector<std::string>& lines) {
    fillTwoFieldList(rightBanWrong_, rightBanKey_, lines);
}

void CorrectionLists::setKnownForms(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    // The lines are joined with CR LF into one buffer, which loadFromBytes splits back into the
    // same lines.
    knownForms_.loadFromBytes(std::move(bytes));
}

void CorrectionLists::setStopWords(const std::vector<std::string>& words) {
    stopWords_ = std::unordered_set<std::string>(words.begin(), words.end());
    // The count is of the words given, duplicates included, while the set holds each word once:
    // {"a","a"} gives a count of 2 and a set of 1.
    stopWordCount_ = words.size();
}

} // namespace quorvel
