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

MergeResult mergeBaseFile(SynonymBase& base, const std::string& path, EngineHost& host) {
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed()) {
        MergeResult result;
        result.status = MergeResult::Status::Failed;
        result.error = e;
        return result;
    }
    return mergeBaseBytes(base, bytes, host);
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

    ProgressPump progress(host, static_cast<long long>(lines));
    PairIndex index(base);
    index.reserve(base.count() + lines);
    index.addAll();
    long long handled = 0;
    BaseEntry line;
    forEachLine(bytes, [&](std::string_view text) {
        progress.step(handled++);
        if (!splitJoinedLine(text, line) || index.contains(line.left, line.right, line.sep))
            return;
        base.append(line.right, line.left, line.sep);
        index.add(base.count() - 1);
        ++result.addedPairs;
    });
    progress.finish();
    return result;
}

} // namespace quorvel
