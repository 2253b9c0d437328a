/*
 * Keeps a synonym base as text pieces plus one span per entry. A loaded file becomes piece 0 and
 * its lines are located in place; appended and replaced lines are copied into fixed-size pieces
 * after it. An append indexes its entry at once when the index is current, while other changes
 * mark both indexes stale for ensureIndexed to rebuild at the next lookup. writeBytes rebuilds
 * each line with CR LF and hands the lines out in chunks of about a megabyte.
 */
#include "engine/base/synonymbase.h"

#include <algorithm>

#include "engine/util/fileio.h"

namespace quorvel {

bool BaseEntry::split(std::string_view line, char preferred, char other, BaseEntry& out) {
    char sep = preferred;
    size_t at = line.find(preferred);
    if (at == std::string_view::npos) {
        sep = other;
        at = line.find(other);
        if (at == std::string_view::npos)
            return false;
    }
    // The separator itself is dropped: "a|b#c" gives left "a" and right "b#c".
    out.left.assign(line.substr(0, at));
    out.right.assign(line.substr(at + 1));
    out.sep = sep;
    return true;
}

namespace {

// Appended lines go into pieces of this size (or of one long line).
constexpr size_t kPieceSize = size_t{1} << 20;

// The separator of a base line and where it stands: the first "|" when the
// line has one, else the first "#" (as BaseEntry::parse splits).
size_t separatorOf(std::string_view line) {
    const size_t bar = line.find('|');
    return bar != std::string_view::npos ? bar : line.find('#');
}

} // namespace

void SynonymBase::adoptBytes(std::string&& bytes) {
    pieces_.clear();
    spans_.clear();
    // With no appendable piece, the next append starts a new piece instead of writing into the
    // loaded bytes.
    lastPieceAppendable_ = false;
    spans_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    pieces_.push_back(std::move(bytes));
    const std::string& text = pieces_.back();
    const char* start = text.data();
    forEachLine(text, [&](std::string_view line) {
        const size_t sep = separatorOf(line);
        if (sep == std::string_view::npos)
            return;
        // The loaded bytes are piece 0, so the packed position is just the line's offset. The
        // right side runs from after the separator to the end of the line.
        spans_.push_back({static_cast<uint64_t>(line.data() - start), static_cast<uint32_t>(sep),
                          static_cast<uint32_t>(line.size() - sep - 1)});
    });
    modified_ = false;
    indexStale_ = true;
}

std::vector<BaseEntry> SynonymBase::entryCopies() const {
    std::vector<BaseEntry> out;
    out.reserve(count());
    for (const BaseEntryView e : entries())
        out.push_back(e.toEntry());
    return out;
}

std::string SynonymBase::toBytes() const {
    std::string out;
    writeBytes([&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

bool SynonymBase::writeBytes(const std::function<bool(std::string_view)>& write) const {
    std::string buffer;
    buffer.reserve(kPieceSize + 1024);
    for (const BaseEntryView e : entries()) {
        buffer += e.left;
        buffer += e.sep;
        buffer += e.right;
        buffer += "\r\n";
        if (buffer.size() >= kPieceSize) {
            if (!write(buffer))
                return false;
            buffer.clear();
        }
    }
    // Flushes the last partial chunk. An empty base never calls write and returns true.
    return buffer.empty() || write(buffer);
}

SynonymBase::Span SynonymBase::store(std::string_view left, std::string_view right, char sep) {
    const size_t size = left.size() + 1 + right.size();
    // A line longer than a piece gets a piece of its own size. That piece is then full, so the
    // next line starts another piece.
    if (!lastPieceAppendable_ || lastPieceUsed_ + size > pieces_.back().size()) {
        pieces_.emplace_back(std::max(kPieceSize, size), '\0');
        lastPieceUsed_ = 0;
        lastPieceAppendable_ = true;
    }
    char* at = pieces_.back().data() + lastPieceUsed_;
    std::copy(left.begin(), left.end(), at);
    at[left.size()] = sep;
    std::copy(right.begin(), right.end(), at + left.size() + 1);
    // Piece 2 at offset 100 packs as (2 << 40) | 100, which entry() splits again with kOffsetBits
    // and kOffsetMask.
    const Span span{(static_cast<uint64_t>(pieces_.size() - 1) << kOffsetBits) | lastPieceUsed_,
                    static_cast<uint32_t>(left.size()), static_cast<uint32_t>(right.size())};
    lastPieceUsed_ += size;
    return span;
}

void SynonymBase::append(std::string_view left, std::string_view right, char sep) {
    spans_.push_back(store(left, right, sep));
    modified_ = true;
    // The new entry is the last one, so adding its postings at the end keeps each chain in entry
    // order without a rebuild.
    if (!indexStale_)
        indexEntry(spans_.size() - 1);
}

void SynonymBase::replace(size_t i, const BaseEntry& entry) {
    // The old line's bytes stay in their piece. The index is rebuilt because its postings were
    // keyed by the old text.
    spans_[i] = store(entry.left, entry.right, entry.sep);
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::remove(size_t i) {
    // Erasing renumbers every later entry, and postings refer to entries by number.
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(i));
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::assign(const std::vector<BaseEntry>& entries) {
    pieces_.clear();
    spans_.clear();
    lastPieceAppendable_ = false;
    spans_.reserve(entries.size());
    for (const BaseEntry& e : entries)
        spans_.push_back(store(e.left, e.right, e.sep));
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::keepOnly(const std::vector<bool>& keep) {
    // keep needs a flag for every entry. Only spans move, and kept entries keep their order.
    size_t kept = 0;
    for (size_t i = 0; i < spans_.size(); ++i)
        if (keep[i])
            spans_[kept++] = spans_[i];
    spans_.resize(kept);
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::clear() {
    assign({});
}

void SynonymBase::indexEntry(size_t i) const {
    const BaseEntryView e = entry(i);
    SideIndex& index = e.isWholeWord() ? wholeIndex_ : stemIndex_;
    index.add(e.left, SideIndex::posting(i, SideIndex::Left));
    // An entry with equal sides is looked at once per side by the scan for
    // whole words (it yields its candidate twice) but once for stems.
    if (e.isWholeWord() || e.right != e.left)
        index.add(e.right, SideIndex::posting(i, SideIndex::Right));
}

void SynonymBase::ensureIndexed() const {
    if (!indexStale_)
        return;
    wholeIndex_.clear();
    stemIndex_.clear();
    size_t whole = 0;
    for (const BaseEntryView e : entries())
        whole += e.isWholeWord();
    wholeIndex_.reserve(whole * 2);
    stemIndex_.reserve((count() - whole) * 2);
    // Entries go in order and each adds its left posting before its right, so every chain follows
    // a forward scan.
    for (size_t i = 0; i < count(); ++i)
        indexEntry(i);
    indexStale_ = false;
}

void SynonymBase::lookupWholeWord(std::string_view query, std::vector<std::string>& out) const {
    // Appends to out without clearing it.
    forEachWholeWordCandidate(query, [&out](std::string_view c) { out.emplace_back(c); });
}

void SynonymBase::lookupStem(std::string_view stem, std::vector<std::string>& out) const {
    forEachStemCandidate(stem, [&out](std::string_view c) { out.emplace_back(c); });
}

std::string SynonymBase::countCaption() const {
    // Three entries in "ru5.txt" give "6  -  ru5.txt".
    return std::to_string(count() * 2) + "  -  " + name_;
}

const std::vector<std::string>& baseSelectorItems() {
    static const std::vector<std::string> items = {
        "rus.txt", "sup.txt", "ukr.txt", "eng.txt", "obc.txt", "pol.txt", "ru1.txt",
        "ru2.txt", "ru3.txt", "ru4.txt", "ru5.txt", "ru6.txt", "ru7.txt"};
    return items;
}

} // namespace quorvel
