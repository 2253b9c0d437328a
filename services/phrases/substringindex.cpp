/*
 * Indexes every 8-byte run of each line of a growing text, so occurs() searches only the lines
 * that hold the pattern's rarest run. Segments get ids in order of indexing, and each run's list
 * of holders stays ascending with no repeats.
 */
#include "services/phrases/substringindex.h"

#include <cstring>

namespace quorvel {
namespace {

uint64_t gramAt(const char* p) {
    uint64_t g;
    // memcpy reads the 8 bytes without any alignment requirement; the value only serves as a hash
    // key, so byte order does not matter.
    std::memcpy(&g, p, sizeof g);
    return g;
}

} // namespace

SubstringIndex::SubstringIndex(std::string_view text) : text_(text) {
    size_t start = 0;
    // i runs up to size inclusive, so a last line with no break is still indexed; the empty
    // stretch between CR and LF is skipped.
    for (size_t i = 0; i <= text_.size(); ++i) {
        if (i == text_.size() || text_[i] == '\n' || text_[i] == '\r') {
            if (i > start)
                indexSegment(start, i - start);
            start = i + 1;
        }
    }
}

void SubstringIndex::appendLine(std::string_view line) {
    // A break is added only when the text does not end with LF; a text ending in a bare CR gets CR
    // LF as well.
    if (!text_.empty() && text_.back() != '\n')
        text_ += "\r\n";
    size_t start = text_.size();
    text_.append(line);
    // A line holding a line break of its own is indexed piece by piece.
    for (size_t i = start; i <= text_.size(); ++i) {
        if (i == text_.size() || text_[i] == '\n' || text_[i] == '\r') {
            if (i > start)
                indexSegment(start, i - start);
            start = i + 1;
        }
    }
    // A trailing CR LF is always added, so the next appendLine adds no break of its own.
    text_ += "\r\n";
}

void SubstringIndex::indexSegment(size_t start, size_t length) {
    const auto id = static_cast<uint32_t>(segments_.size());
    segments_.emplace_back(start, length);
    // Segments shorter than a run are recorded but hold no run; a pattern of 8 or more bytes
    // cannot lie inside them.
    if (length < kGram)
        return;
    const char* p = text_.data() + start;
    for (size_t i = 0; i + kGram <= length; ++i) {
        std::vector<uint32_t>& holders = grams_[gramAt(p + i)];
        // Segment ids only grow, so checking the last holder is enough to keep each id once.
        if (holders.empty() || holders.back() != id)
            holders.push_back(id);
    }
}

bool SubstringIndex::occurs(std::string_view pattern) const {
    // Short patterns, and patterns holding a line break, cannot be found through per-line runs, so
    // the whole text is searched.
    if (pattern.size() < kGram || pattern.find_first_of("\r\n") != std::string_view::npos)
        return std::string_view(text_).find(pattern) != std::string_view::npos;
    const std::vector<uint32_t>* rarest = nullptr;
    for (size_t i = 0; i + kGram <= pattern.size(); ++i) {
        const auto it = grams_.find(gramAt(pattern.data() + i));
        if (it == grams_.end())
            return false; // some piece of the pattern occurs nowhere
        if (!rarest || it->second.size() < rarest->size())
            rarest = &it->second;
    }
    // A match must lie inside one segment, and that segment holds every run of the pattern, so
    // checking the segments of the rarest run is enough.
    for (uint32_t id : *rarest) {
        const auto [start, length] = segments_[id];
        if (std::string_view(text_).substr(start, length).find(pattern) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace quorvel
