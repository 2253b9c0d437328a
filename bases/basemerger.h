#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/util/fileio.h"

namespace quorvel {

class EngineHost;
class SynonymBase;

// What «Объединить базы» did and the text it shows.
struct MergeResult {
    enum class Status {
        Merged,    // the file was read; addedPairs may be 0
        EmptyFile, // the file has no lines: the command ends without a message
        Failed     // the file could not be read; see error
    };
    Status status = Status::Merged;
    size_t addedPairs = 0;
    IoError error;

    // The message shown at the end (empty when nothing is to be shown).
    std::string message() const;
};

// «Объединить базы»: adds the pair lines of another base file (Windows-1251,
// the program's own line format) that the base does not hold yet (same
// separator, sides in either order); the new pairs are stored with their
// sides swapped against the file line. Lines without a separator are
// skipped. Repeats are found through hashes of the pairs, not a scan.
MergeResult mergeBaseFile(SynonymBase& base, const std::string& path, EngineHost& host);
// The same for a file's bytes already read.
MergeResult mergeBaseBytes(SynonymBase& base, std::string_view bytes, EngineHost& host);

} // namespace quorvel
