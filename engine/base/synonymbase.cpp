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
    out.left.assign(line.substr(0, at));
    out.right.assign(line.substr(at + 1));
    out.sep = sep;
    return true;
}

void SynonymBase::loadFromBytes(std::string_view bytes) {
    entries_.clear();
    entries_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    BaseEntry e;
    forEachLine(bytes, [&](std::string_view line) {
        if (BaseEntry::parse(line, e))
            entries_.push_back(std::move(e));
    });
    modified_ = false;
    indexStale_ = true;
}

std::string SynonymBase::toBytes() const {
    size_t size = 0;
    for (const BaseEntry& e : entries_)
        size += e.left.size() + e.right.size() + 3;
    std::string out;
    out.reserve(size);
    for (const BaseEntry& e : entries_) {
        out += e.left;
        out += e.sep;
        out += e.right;
        out += "\r\n";
    }
    return out;
}

void SynonymBase::append(BaseEntry entry) {
    entries_.push_back(std::move(entry));
    modified_ = true;
    if (!indexStale_)
        indexEntry(entries_.size() - 1);
}

void SynonymBase::replace(size_t i, BaseEntry entry) {
    entries_[i] = std::move(entry);
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::remove(size_t i) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::assign(std::vector<BaseEntry> entries) {
    entries_ = std::move(entries);
    modified_ = true;
    indexStale_ = true;
}

void SynonymBase::clear() {
    assign({});
}

void SynonymBase::indexEntry(size_t i) const {
    const BaseEntry& e = entries_[i];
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
    for (const BaseEntry& e : entries_)
        whole += e.isWholeWord();
    wholeIndex_.reserve(whole * 2);
    stemIndex_.reserve((entries_.size() - whole) * 2);
    for (size_t i = 0; i < entries_.size(); ++i)
        indexEntry(i);
    indexStale_ = false;
}

void SynonymBase::lookupWholeWord(std::string_view query, std::vector<std::string>& out) const {
    forEachWholeWordCandidate(query, [&out](const std::string& c) { out.push_back(c); });
}

void SynonymBase::lookupStem(std::string_view stem, std::vector<std::string>& out) const {
    forEachStemCandidate(stem, [&out](const std::string& c) { out.push_back(c); });
}

std::string SynonymBase::countCaption() const {
    return std::to_string(entries_.size() * 2) + "  -  " + name_;
}

const std::vector<std::string>& baseSelectorItems() {
    static const std::vector<std::string> items = {
        "rus.txt", "sup.txt", "ukr.txt", "eng.txt", "obc.txt", "pol.txt", "ru1.txt",
        "ru2.txt", "ru3.txt", "ru4.txt", "ru5.txt", "ru6.txt", "ru7.txt"};
    return items;
}

} // namespace quorvel
