#include "bases/basemerger.h"

#include <algorithm>

#include "bases/messages.h"
#include "bases/pairedits.h"
#include "bases/progresspump.h"
#include "bases/repeatedpairs.h"
#include "engine/base/synonymbase.h"

namespace quorvel {

std::string MergeResult::message() const {
    return status == Status::Merged ? basemsg::mergeDone(addedPairs * 2) : std::string();
}

namespace {

// One merge: the file's lines are appended to the base as they come, then
// those that repeat a pair before them (of the base or of the file) go
// again, all found in one sweep rather than a probe per line. The text of
// the lines that went stays in the base's text pieces until the base is
// loaded again: at most the size of the file.
class Merge {
  public:
    Merge(SynonymBase& base, EngineHost& host, size_t lines)
        : base_(base), progress_(host, static_cast<long long>(lines)), before_(base.count()) {
        base.reserve(base.count() + lines);
    }

    void line(std::string_view text) {
        progress_.step(handled_++);
        if (splitJoinedLine(text, line_))
            base_.append(line_.right, line_.left, line_.sep);
    }

    size_t finish() {
        const size_t appended = base_.count() - before_;
        size_t added = appended;
        if (appended > 0) {
            std::vector<bool> keep =
                findRepeatedPairs(base_, pairHashesOf(base_), SeparatorRule::Compared, before_);
            keep.flip();
            added = static_cast<size_t>(std::count(keep.begin() + before_, keep.end(), true));
            if (added < appended)
                base_.keepOnly(keep);
        }
        progress_.finish();
        return added;
    }

  private:
    SynonymBase& base_;
    ProgressPump progress_;
    const size_t before_; // the entries of the base before the merge
    BaseEntry line_;
    long long handled_ = 0;
};

} // namespace

MergeResult mergeBaseFile(SynonymBase& base, const std::string& path, EngineHost& host) {
    // The file is read twice, a block at a time, rather than held whole
    // beside a big base: once to count its lines, once to merge them.
    MergeResult result;
    size_t lines = 0;
    IoError e = forEachLineOfFile(path, [&lines](std::string_view) { ++lines; });
    if (!e.failed()) {
        base.setModified(true);
        if (lines == 0) {
            result.status = MergeResult::Status::EmptyFile;
            return result;
        }
        Merge merge(base, host, lines);
        e = forEachLineOfFile(path, [&merge](std::string_view text) { merge.line(text); });
        result.addedPairs = merge.finish();
    }
    if (e.failed()) {
        result.status = MergeResult::Status::Failed;
        result.error = e;
    }
    return result;
}

MergeResult mergeBaseBytes(SynonymBase& base, std::string_view bytes, EngineHost& host) {
    MergeResult result;
    base.setModified(true);
    size_t lines = 0;
    forEachLine(bytes, [&lines](std::string_view) { ++lines; });
    if (lines == 0) {
        result.status = MergeResult::Status::EmptyFile;
        return result;
    }
    Merge merge(base, host, lines);
    forEachLine(bytes, [&merge](std::string_view text) { merge.line(text); });
    result.addedPairs = merge.finish();
    return result;
}

} // namespace quorvel
