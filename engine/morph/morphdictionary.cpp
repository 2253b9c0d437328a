#include "engine/morph/morphdictionary.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr char kMagic[8] = {'Q', 'V', 'M', 'O', 'R', 'P', 'H', '2'};
constexpr size_t kHeaderSize = 8 + 4 * 12;
constexpr unsigned char kYo = 0xb8, kYe = 0xe5; // «ё», «е»

size_t align8(size_t n) {
    return (n + 7) & ~size_t{7};
}

unsigned char foldByte(unsigned char c) {
    return c == kYo ? kYe : c;
}

uint32_t readU32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

MorphDictionary::~MorphDictionary() {
    if (map_)
        munmap(map_, mapSize_);
}

// The table is little-endian, as every machine the program runs on; its
// sections follow the header in a fixed order, each 8-byte aligned: the
// grammemes (name, parent), the tags (128-bit sets), the affixes (offsets,
// bytes), the paradigms (offsets; per form a suffix, tag and prefix id),
// the lexemes (stem offset, paradigm, stem length), the stems, the forms in
// spelling order (lexeme, form index), and when header word 10 is set the
// spelling marks (first bit per lexeme, then one bit per form).
IoError MorphDictionary::load(const std::string& path) {
    if (map_) {
        munmap(map_, mapSize_);
        map_ = nullptr;
        formCount_ = 0;
    }
    prefixRanges_.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {path, std::strerror(errno)};
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kHeaderSize)) {
        close(fd);
        return {path, "not a morphological table"};
    }
    const size_t size = static_cast<size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return {path, std::strerror(errno)};
    const auto* base = static_cast<const unsigned char*>(map);
    uint32_t h[12];
    for (int i = 0; i < 12; ++i)
        h[i] = readU32(base + 8 + 4 * i);
    const size_t sizes[] = {size_t{h[0]} * 12,
                            size_t{h[1]} * 16,
                            (size_t{h[2]} + 1) * 4,
                            h[9],
                            (size_t{h[4]} + 1) * 4,
                            size_t{h[5]} * 2,
                            size_t{h[6]} * 8,
                            h[7],
                            size_t{h[8]} * 4,
                            size_t{h[8]} * 2,
                            h[10] ? size_t{h[6]} * 4 : 0,
                            h[11]};
    size_t at[12];
    size_t offset = align8(kHeaderSize);
    for (int i = 0; i < 12; ++i) {
        at[i] = offset;
        offset = align8(offset + sizes[i]);
    }
    if (std::memcmp(base, kMagic, 8) != 0 || offset != size || h[0] > 128) {
        munmap(map, size);
        return {path, "not a morphological table"};
    }
    map_ = map;
    mapSize_ = size;
    grammemeCount_ = h[0];
    tagCount_ = h[1];
    affixCount_ = h[2];
    paradigmCount_ = h[4];
    lexemeCount_ = h[6];
    grammemes_ = base + at[0];
    tags_ = reinterpret_cast<const uint64_t*>(base + at[1]);
    affixOffsets_ = reinterpret_cast<const uint32_t*>(base + at[2]);
    affixBlob_ = reinterpret_cast<const char*>(base + at[3]);
    paradigmOffsets_ = reinterpret_cast<const uint32_t*>(base + at[4]);
    paradigmData_ = reinterpret_cast<const uint16_t*>(base + at[5]);
    lexemes_ = base + at[6];
    stemBlob_ = reinterpret_cast<const char*>(base + at[7]);
    formLexemes_ = reinterpret_cast<const uint32_t*>(base + at[8]);
    formIndices_ = reinterpret_cast<const uint16_t*>(base + at[9]);
    if (h[10]) {
        spelledStarts_ = reinterpret_cast<const uint32_t*>(base + at[10]);
        spelledBits_ = base + at[11];
        spelledBytes_ = h[11];
    } else {
        spelledStarts_ = nullptr;
        spelledBits_ = nullptr;
    }
    formCount_ = h[8];
    return {};
}

std::string MorphDictionary::folded(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
    return out;
}

std::string_view MorphDictionary::affix(uint16_t id) const {
    if (id >= affixCount_)
        return {};
    return {affixBlob_ + affixOffsets_[id], affixOffsets_[id + 1] - affixOffsets_[id]};
}

// Per form of a paradigm: n suffix ids, then n tag ids, then n prefix ids.
const uint16_t* MorphDictionary::paradigm(uint32_t lexeme, size_t& forms) const {
    const unsigned char* rec = lexemes_ + size_t{lexeme} * 8;
    uint16_t p;
    std::memcpy(&p, rec + 4, 2);
    forms = (paradigmOffsets_[p + 1] - paradigmOffsets_[p]) / 3;
    return paradigmData_ + paradigmOffsets_[p];
}

size_t MorphDictionary::formCount(uint32_t lexeme) const {
    size_t n = 0;
    paradigm(lexeme, n);
    return n;
}

std::string MorphDictionary::formText(uint32_t lexeme, uint16_t form) const {
    size_t n = 0;
    const uint16_t* p = paradigm(lexeme, n);
    const unsigned char* rec = lexemes_ + size_t{lexeme} * 8;
    std::string text(affix(p[2 * n + form]));
    text.append(stemBlob_ + readU32(rec), rec[6]);
    text += affix(p[form]);
    return text;
}

Tag MorphDictionary::tag(uint32_t lexeme, uint16_t form) const {
    size_t n = 0;
    const uint16_t id = paradigm(lexeme, n)[n + form];
    Tag t;
    if (id < tagCount_) {
        t.bits[0] = tags_[2 * id];
        t.bits[1] = tags_[2 * id + 1];
    }
    return t;
}

bool MorphDictionary::isSpelled(uint32_t lexeme, uint16_t form) const {
    if (!spelledStarts_)
        return true;
    const size_t bit = size_t{spelledStarts_[lexeme]} + form;
    return bit / 8 < spelledBytes_ && (spelledBits_[bit / 8] >> (bit % 8)) & 1;
}

bool MorphDictionary::isSpelledWord(std::string_view word) const {
    if (!loaded() || word.empty())
        return false;
    const std::string key = folded(word);
    for (size_t i = lowerBound(key); i < formCount_ && compareForm(i, key) == 0; ++i)
        if (isSpelled(formLexemes_[i], formIndices_[i]))
            return true;
    return false;
}

int MorphDictionary::compareForm(size_t i, std::string_view key, bool prefixOnly) const {
    const uint32_t lexeme = formLexemes_[i];
    const uint16_t form = formIndices_[i];
    size_t n = 0;
    const uint16_t* p = paradigm(lexeme, n);
    const unsigned char* rec = lexemes_ + size_t{lexeme} * 8;
    const std::string_view pieces[3] = {
        affix(p[2 * n + form]), {stemBlob_ + readU32(rec), rec[6]}, affix(p[form])};
    size_t k = 0;
    for (std::string_view piece : pieces) {
        for (char ch : piece) {
            if (k == key.size())
                return prefixOnly ? 0 : 1;
            const unsigned char a = foldByte(static_cast<unsigned char>(ch));
            const auto b = static_cast<unsigned char>(key[k++]);
            if (a != b)
                return a < b ? -1 : 1;
        }
    }
    return k == key.size() ? 0 : -1;
}

bool MorphDictionary::startsWith(size_t i, std::string_view key) const {
    // Only a form as long as key or longer can compare equal on its first
    // key.size() letters.
    return compareForm(i, key, true) == 0;
}

size_t MorphDictionary::formLength(size_t i) const {
    const uint32_t lexeme = formLexemes_[i];
    const uint16_t form = formIndices_[i];
    size_t n = 0;
    const uint16_t* p = paradigm(lexeme, n);
    return affix(p[2 * n + form]).size() + lexemes_[size_t{lexeme} * 8 + 6] + affix(p[form]).size();
}

size_t MorphDictionary::prefixBound(size_t lo, size_t hi, std::string_view key,
                                    bool orAfter) const {
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const int c = compareForm(mid, key, true);
        if (c < 0 || (orAfter && c == 0))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

const MorphDictionary::Range& MorphDictionary::prefixRange(std::string_view key) const {
    if (prefixRanges_.empty())
        prefixRanges_.resize(size_t{1} << 16);
    const size_t at =
        size_t{static_cast<unsigned char>(key[0])} << 8 | static_cast<unsigned char>(key[1]);
    Range& range = prefixRanges_[at];
    if (!range.known) {
        const std::string_view prefix = key.substr(0, 2);
        const size_t first = prefixBound(0, formCount_, prefix, false);
        range.first = static_cast<uint32_t>(first);
        range.last = static_cast<uint32_t>(prefixBound(first, formCount_, prefix, true));
        range.known = true;
    }
    return range;
}

size_t MorphDictionary::lowerBound(std::string_view key) const {
    size_t lo = 0, hi = formCount_;
    if (key.size() >= 2) {
        // Every form before the range sorts before the key, and every one
        // after it after the key.
        const Range& range = prefixRange(key);
        lo = range.first;
        hi = range.last;
        if (lo == hi)
            return lo;
    }
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (compareForm(mid, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void MorphDictionary::parses(std::string_view word, std::vector<Parse>& out) const {
    out.clear();
    if (!loaded() || word.empty())
        return;
    const std::string key = folded(word);
    for (size_t i = lowerBound(key); i < formCount_ && compareForm(i, key) == 0; ++i)
        out.push_back({formLexemes_[i], formIndices_[i]});
}

bool MorphDictionary::isKnown(std::string_view word) const {
    if (!loaded() || word.empty())
        return false;
    const std::string key = folded(word);
    const size_t i = lowerBound(key);
    return i < formCount_ && compareForm(i, key) == 0;
}

std::string MorphDictionary::grammemeName(int g) const {
    if (g < 0 || g >= grammemeCount())
        return {};
    const char* name = reinterpret_cast<const char*>(grammemes_ + size_t(g) * 12);
    return std::string(name, strnlen(name, 8));
}

int MorphDictionary::grammemeParent(int g) const {
    if (g < 0 || g >= grammemeCount())
        return -1;
    int32_t parent;
    std::memcpy(&parent, grammemes_ + size_t(g) * 12 + 8, 4);
    return parent;
}

int MorphDictionary::grammeme(std::string_view name) const {
    for (int g = 0; g < grammemeCount(); ++g)
        if (grammemeName(g) == name)
            return g;
    return -1;
}

std::string MorphDictionary::tagText(const Tag& tag) const {
    std::string text;
    for (int g = 0; g < grammemeCount(); ++g) {
        if (!tag.has(g))
            continue;
        if (!text.empty())
            text += ',';
        text += grammemeName(g);
    }
    return text;
}

} // namespace quorvel
