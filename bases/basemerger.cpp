#include "bases/basemerger.h"

#include "bases/messages.h"
#include "bases/pairedits.h"
#include "bases/pairindex.h"
#include "bases/progresspump.h"
#include "engine/base/synonymbase.h"

namespace quorvel {

std::string MergeResult::message() const {
    return status == Status::Merged ? basemsg::mergeDone(addedPairs * 2) : std::string();
}

namespace {

// One merge: the base's pairs and the new ones indexed, the file's lines
// handed over one by one.
class Merge {
  public:
    Merge(SynonymBase& base, EngineHost& host, size_t lines)
        : base_(base), progress_(host, static_cast<long long>(lines)), index_(base) {
        base.reserve(base.count() + lines);
        index_.reserve(base.count() + lines);
        index_.addAll();
    }

    void line(std::string_view text) {
        progress_.step(handled_++);
        if (!splitJoinedLine(text, line_) || index_.contains(line_.left, line_.right, line_.sep))
            return;
        base_.append(line_.right, line_.left, line_.sep);
        index_.add(base_.count() - 1);
        ++added_;
    }

    size_t finish() {
        progress_.finish();
        return added_;
    }

  private:
    SynonymBase& base_;
    ProgressPump progress_;
    PairIndex index_;
    BaseEntry line_;
    long long handled_ = 0;
    size_t added_ = 0;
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
