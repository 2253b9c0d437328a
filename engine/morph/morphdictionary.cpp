/*
 * Maps a prebuilt morphological table read-only and answers every lookup straight from the
 * mapping. load checks the header, works out where each section lies and points the fields at
 * them, and every later call reads through those pointers. A form's spelling is never stored
 * whole: it is rebuilt as prefix, stem and suffix from the lexeme record and its paradigm, and
 * compareForm folds «ё» to «е» while comparing those pieces with a key. A word is found by probing
 * the form index, or, in a table without one, by binary search over the sorted forms, narrowed by
 * a lazily filled table of two-letter ranges; nextReading then walks the adjacent forms of the
 * same spelling.
 */
#include "engine/morph/morphdictionary.h"

#include "engine/morph/formhash.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// The table as this version writes it, and the one before, which has no
// form index (its lookups search the sorted forms instead).
constexpr char kMagic[8] = {'Q', 'V', 'M', 'O', 'R', 'P', 'H', '3'};
constexpr char kMagicUnindexed[8] = {'Q', 'V', 'M', 'O', 'R', 'P', 'H', '2'};
// Header word counts after the 8-byte magic; the unindexed header lacks words 12 and 13, which
// then stay zero in load.
constexpr int kHeaderWords = 14, kHeaderWordsUnindexed = 12;
constexpr unsigned char kYo = 0xb8, kYe = 0xe5; // «ё», «е»

// Rounds up to a multiple of 8, e.g. 61 to 64 and 64 to itself; every section starts on such a
// boundary.
size_t align8(size_t n) {
    return (n + 7) & ~size_t{7};
}

unsigned char foldByte(unsigned char c) {
    return c == kYo ? kYe : c;
}

// Copies rather than casting, so p need not be 4-byte aligned.
uint32_t readU32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

// The mapping is the only resource held; every section pointer points into it and goes with it.
MorphDictionary::~MorphDictionary() {
    if (map_)
        munmap(map_, mapSize_);
}

// The table is little-endian, as every machine the program runs on; its
// sections follow the header in a fixed order, each 8-byte aligned: the
// grammemes (name, parent), the tags (128-bit sets), the affixes (offsets,
// bytes), the paradigms (offsets; per form a suffix, tag and prefix id),
// the lexemes (stem offset, paradigm, stem length), the stems, the forms in
// spelling order (lexeme, form index), when header word 10 is set the
// spelling marks (first bit per lexeme, then one bit per form), and the
// form index: header word 12 slots (a power of two), each 0 or the first
// form of a spelling + 1 in its low header-word-13 bits and the top bits of
// the spelling's formKeyHash above them, placed by linear probing from the
// hash's low bits.
IoError MorphDictionary::load(const std::string& path) {
    // A reload drops the old mapping first; with formCount_ zero, loaded() stays false until the
    // new table passes every check, so a failed load leaves the dictionary empty.
    if (map_) {
        munmap(map_, mapSize_);
        map_ = nullptr;
        formCount_ = 0;
    }
    // The cached ranges hold form positions of the old table and must not carry over to a new one.
    prefixRanges_.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {path, std::strerror(errno)};
    struct stat st {};
    // The smallest header, the unindexed one, takes 8 + 48 = 56 bytes; the magic and header words
    // are read only after this check.
    if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(8 + 4 * kHeaderWordsUnindexed)) {
        close(fd);
        return {path, "not a morphological table"};
    }
    const size_t size = static_cast<size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return {path, std::strerror(errno)};
    const auto* base = static_cast<const unsigned char*>(map);
    // Either magic is accepted at this point; the unindexed one is tested with the other checks
    // below, so a bad file is unmapped on one path.
    const bool indexed = std::memcmp(base, kMagic, 8) == 0;
    const int words = indexed ? kHeaderWords : kHeaderWordsUnindexed;
    uint32_t h[kHeaderWords] = {};
    // An indexed file shorter than its 64-byte header leaves h zero; it is then rejected below,
    // because the sections would start at offset 64, past the end of the file.
    if (size >= size_t{8} + 4 * words)
        for (int i = 0; i < words; ++i)
            h[i] = readU32(base + 8 + 4 * i);
    // Byte sizes of the 13 sections in file order; the counts plus one give offset arrays with an
    // end entry, so entry id + 1 bounds item id.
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
                            h[11],
                            size_t{h[12]} * 4};
    size_t at[13];
    size_t offset = align8(size_t{8} + 4 * words);
    // Each section starts at the aligned end of the one before; e.g. with 3 grammemes the indexed
    // header ends at 64, the grammemes take 36 bytes, and the tags start at align8(100) = 104.
    for (int i = 0; i < 13; ++i) {
        at[i] = offset;
        offset = align8(offset + sizes[i]);
    }
    // The slot count must be a power of two so slotMask_ can wrap probes, and each form number
    // plus one must fit in the low h[13] bits; e.g. with h[13] = 20 at most 2^20 - 2 forms, since
    // (forms + 1) >> 20 must be 0.
    const bool slotsValid = h[12] == 0 || ((h[12] & (h[12] - 1)) == 0 && h[13] >= 1 &&
                                           h[13] <= 31 && (uint64_t{h[8]} + 1) >> h[13] == 0);
    // The sections must end exactly at the end of the file, and at most 128 grammemes fit the two
    // 64-bit words of a Tag.
    if ((!indexed && std::memcmp(base, kMagicUnindexed, 8) != 0) || offset != size || h[0] > 128 ||
        (indexed && !slotsValid)) {
        munmap(map, size);
        return {path, "not a morphological table"};
    }
    // Fields are set only once every check has passed.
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
    // Without spelling marks isSpelled answers true for every form.
    if (h[10]) {
        spelledStarts_ = reinterpret_cast<const uint32_t*>(base + at[10]);
        spelledBits_ = base + at[11];
        spelledBytes_ = h[11];
    } else {
        spelledStarts_ = nullptr;
        spelledBits_ = nullptr;
    }
    // A null formSlots_ makes firstForm fall back to the sorted search.
    formSlots_ = h[12] ? reinterpret_cast<const uint32_t*>(base + at[12]) : nullptr;
    slotMask_ = h[12] ? h[12] - 1 : 0;
    indexBits_ = h[13];
    // A table with no forms loads without error but reports itself not loaded.
    formCount_ = h[8];
    return {};
}

// Replaces each «ё» byte by the «е» byte, one for one, so length and positions are unchanged and
// compareForm can step through key and form together.
std::string MorphDictionary::folded(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
    return out;
}

// An id past the last affix gives an empty piece; affixOffsets_ has affixCount_ + 1 entries, so id
// + 1 is in range here.
std::string_view MorphDictionary::affix(uint16_t id) const {
    if (id >= affixCount_)
        return {};
    return {affixBlob_ + affixOffsets_[id], affixOffsets_[id + 1] - affixOffsets_[id]};
}

// Per form of a paradigm: n suffix ids, then n tag ids, then n prefix ids.
const uint16_t* MorphDictionary::paradigm(uint32_t lexeme, size_t& forms) const {
    const uint16_t p = paradigmOf(lexeme);
    // E.g. offsets 30 and 42 enclose 12 ids, so 4 forms: form 2 has its suffix at p[2], its tag at
    // p[6] and its prefix at p[10].
    forms = (paradigmOffsets_[p + 1] - paradigmOffsets_[p]) / 3;
    return paradigmData_ + paradigmOffsets_[p];
}

size_t MorphDictionary::formCount(uint32_t lexeme) const {
    size_t n = 0;
    paradigm(lexeme, n);
    return n;
}

std::string MorphDictionary::formText(uint32_t lexeme, uint16_t form) const {
    std::string text;
    formTextTo(lexeme, form, text);
    return text;
}

void MorphDictionary::formTextTo(uint32_t lexeme, uint16_t form, std::string& text) const {
    size_t n = 0;
    const uint16_t* p = paradigm(lexeme, n);
    // A lexeme record is 8 bytes: the stem offset in bytes 0 to 3, the paradigm in bytes 4 and 5,
    // the stem length in byte 6.
    const unsigned char* rec = lexemes_ + size_t{lexeme} * 8;
    // Prefix, stem and suffix are joined without folding, so «ё» stays as stored; assign keeps the
    // buffer's capacity.
    text.assign(affix(p[2 * n + form]));
    text.append(stemBlob_ + readU32(rec), rec[6]);
    text += affix(p[form]);
}

bool MorphDictionary::formIs(uint32_t lexeme, uint16_t form, std::string_view word) const {
    size_t n = 0;
    const uint16_t* p = paradigm(lexeme, n);
    const unsigned char* rec = lexemes_ + size_t{lexeme} * 8;
    const std::string_view prefix = affix(p[2 * n + form]), suffix = affix(p[form]);
    const std::string_view stem(stemBlob_ + readU32(rec), rec[6]);
    // Testing the length first keeps word[k++] in range below.
    if (prefix.size() + stem.size() + suffix.size() != word.size())
        return false;
    size_t k = 0;
    for (std::string_view piece : {prefix, stem, suffix})
        for (char ch : piece)
            if (foldByte(static_cast<unsigned char>(ch)) !=
                foldByte(static_cast<unsigned char>(word[k++])))
                return false;
    return true;
}

Tag MorphDictionary::tag(uint32_t lexeme, uint16_t form) const {
    size_t n = 0;
    // The tag ids sit n entries in, after the suffix ids.
    return tagById(paradigm(lexeme, n)[n + form]);
}

std::span<const uint16_t> MorphDictionary::formTags(uint32_t lexeme) const {
    size_t n = 0;
    return {paradigm(lexeme, n) + n, n};
}

Tag MorphDictionary::tagById(uint16_t id) const {
    Tag t;
    if (id < tagCount_) {
        t.bits[0] = tags_[2 * id];
        t.bits[1] = tags_[2 * id + 1];
    }
    return t;
}

uint16_t MorphDictionary::paradigmOf(uint32_t lexeme) const {
    uint16_t p;
    // Bytes 4 and 5 of the lexeme record, copied because the record need not be 2-byte aligned.
    std::memcpy(&p, lexemes_ + size_t{lexeme} * 8 + 4, 2);
    return p;
}

bool MorphDictionary::isSpelled(uint32_t lexeme, uint16_t form) const {
    if (!spelledStarts_)
        return true;
    // Each lexeme's bits start at its own offset, one bit per form; e.g. start 37 and form 5 give
    // bit 42, bit 2 of byte 5. A bit past spelledBytes_ reads as not spelled.
    const size_t bit = size_t{spelledStarts_[lexeme]} + form;
    return bit / 8 < spelledBytes_ && (spelledBits_[bit / 8] >> (bit % 8)) & 1;
}

bool MorphDictionary::isSpelledWord(std::string_view word) const {
    if (!loaded() || word.empty())
        return false;
    // One spelled reading is enough for the word.
    for (size_t i = firstForm(word); i < formCount_; i = nextReading(i, word))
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
    // Prefix, stem and suffix are walked as one string against the key, both folded. When the key
    // runs out first, the form is longer: with prefixOnly it matches, since it starts with the
    // key, otherwise it sorts after. When the form runs out first it sorts before, unless both end
    // together.
    size_t k = 0;
    for (std::string_view piece : pieces) {
        for (char ch : piece) {
            if (k == key.size())
                return prefixOnly ? 0 : 1;
            const unsigned char a = foldByte(static_cast<unsigned char>(ch));
            const unsigned char b = foldByte(static_cast<unsigned char>(key[k++]));
            if (a != b)
                return a < b ? -1 : 1;
        }
    }
    return k == key.size() ? 0 : -1;
}

size_t MorphDictionary::prefixBound(size_t lo, size_t hi, std::string_view key,
                                    bool orAfter) const {
    // Binary search over forms in spelling order with the prefix comparison; forms starting with
    // the key compare 0, so orAfter false stops before them and true after them, which gives
    // [first, last) for a prefix.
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
    // One entry per pair of first bytes, 65536 in all, allocated on first use; every caller passes
    // a key of at least two bytes.
    if (prefixRanges_.empty())
        prefixRanges_.resize(size_t{1} << 16);
    const size_t at =
        size_t{static_cast<unsigned char>(key[0])} << 8 | static_cast<unsigned char>(key[1]);
    Range& range = prefixRanges_[at];
    if (!range.known) {
        const std::string_view prefix = key.substr(0, 2);
        // The upper bound is searched from first, since the forms past the prefix lie after it.
        const size_t first = prefixBound(0, formCount_, prefix, false);
        range.first = static_cast<uint32_t>(first);
        range.last = static_cast<uint32_t>(prefixBound(first, formCount_, prefix, true));
        range.known = true;
    }
    return range;
}

void MorphDictionary::stemForms(std::string_view stem, std::span<const std::string_view> endings,
                                size_t window, std::vector<std::pair<size_t, Parse>>& out) const {
    if (!loaded() || stem.empty())
        return;
    // Folding once lets the stem share the index hash and the sorted comparison with words looked
    // up whole.
    const std::string key = folded(stem);
    // The index slots are asked for all at once, so that the lookups wait
    // for memory together rather than one after the other; the stem is
    // hashed once for all its endings.
    const uint32_t stemHash = formHashAdd(kFormHashStart, key);
    std::vector<uint32_t> hashes(endings.size());
    for (size_t k = 0; k < endings.size(); ++k) {
        // The stem's hash state is extended by each ending; firstForm matches its top bits against
        // the slots, so it has to agree with the hash the table holds for stem plus ending or the
        // word is not found.
        hashes[k] = formHashFinish(formHashAdd(stemHash, endings[k]));
        if (formSlots_)
            __builtin_prefetch(&formSlots_[hashes[k] & slotMask_]);
    }
    const size_t first = out.size();
    size_t last = 0;
    std::string word = key;
    for (size_t k = 0; k < endings.size(); ++k) {
        // Cut back to the stem and append the next ending, reusing one buffer.
        word.resize(key.size());
        word += endings[k];
        // Each reading of each word is appended with its place in spelling order, and last keeps
        // the largest place.
        for (size_t i = firstForm(word, hashes[k]); i < formCount_; i = nextReading(i, word)) {
            out.emplace_back(i, Parse{formLexemes_[i], formIndices_[i]});
            last = std::max(last, i);
        }
    }
    // Every form found is in the window unless window forms or more that
    // start with the stem come before the last one: then the window is
    // found by searching.
    if (out.size() == first || last < window || compareForm(last - window, key, true) < 0)
        return;
    // Reached only when last >= window, so last - window did not wrap. E.g. with the stem's forms
    // from 100 and window 10, forms 100 to 109 are kept: a last of 105 returned above since form
    // 95 sorts before the stem, while a last of 115 comes here and drops every found form from 110
    // on.
    const size_t end = lowerBound(key) + window;
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                             [&](const std::pair<size_t, Parse>& f) { return f.first >= end; }),
              out.end());
}

size_t MorphDictionary::lowerBound(std::string_view key) const {
    size_t lo = 0, hi = formCount_;
    // A key shorter than two bytes has no prefix entry and is searched among all forms.
    if (key.size() >= 2) {
        // Every form before the range sorts before the key, and every one
        // after it after the key.
        const Range& range = prefixRange(key);
        lo = range.first;
        hi = range.last;
        // An empty range is already the key's place.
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
    for (size_t i = firstForm(word); i < formCount_; i = nextReading(i, word))
        out.push_back({formLexemes_[i], formIndices_[i]});
}

bool MorphDictionary::isKnown(std::string_view word) const {
    if (!loaded() || word.empty())
        return false;
    return firstForm(word) < formCount_;
}

size_t MorphDictionary::firstForm(std::string_view word) const {
    // The hash is needed only when there is an index.
    return firstForm(word, formSlots_ ? formKeyHash(word) : 0);
}

size_t MorphDictionary::firstForm(std::string_view word, uint32_t hash) const {
    if (!formSlots_) {
        // The prefix table is keyed on raw bytes, so the word is folded before lowerBound;
        // compareForm folds both sides itself.
        const std::string key = folded(word);
        const size_t i = lowerBound(key);
        // lowerBound gives the first form not before the key; it is the word only if it compares
        // equal.
        return i < formCount_ && compareForm(i, key) == 0 ? i : formCount_;
    }
    // E.g. with indexBits_ 20, a slot's low 20 bits hold the form + 1 and its upper 12 bits must
    // equal the hash's upper 12 bits.
    const uint32_t indexMask = (uint32_t{1} << indexBits_) - 1;
    const uint32_t check = hash & ~indexMask;
    // An empty slot ends the chain; at most slotMask_ + 1 probes visit each slot once, so a full
    // table still stops.
    for (uint32_t s = hash & slotMask_, probes = 0; probes <= slotMask_;
         s = (s + 1) & slotMask_, ++probes) {
        const uint32_t slot = formSlots_[s];
        if (slot == 0)
            break;
        const uint32_t entry = slot & indexMask;
        // Equal top bits only filter; compareForm confirms the spelling. An entry of 0 wraps to a
        // huge value and fails the bound, as does any entry past formCount_.
        if ((slot & ~indexMask) == check && entry - 1 < formCount_ &&
            compareForm(entry - 1, word) == 0)
            return entry - 1;
    }
    return formCount_;
}

size_t MorphDictionary::nextReading(size_t i, std::string_view word) const {
    // Forms of one spelling are adjacent in spelling order and firstForm gives the first, so
    // stepping on until the spelling differs visits every reading.
    return i + 1 < formCount_ && compareForm(i + 1, word) == 0 ? i + 1 : formCount_;
}

std::string MorphDictionary::grammemeName(int g) const {
    if (g < 0 || g >= grammemeCount())
        return {};
    // A grammeme record is 12 bytes: a name of up to 8 bytes, NUL-ended when shorter, then a
    // 32-bit parent.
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
    // A linear scan building each name; a name not in the table gives -1, which Tag::has never
    // matches.
    for (int g = 0; g < grammemeCount(); ++g)
        if (grammemeName(g) == name)
            return g;
    return -1;
}

std::string MorphDictionary::tagText(const Tag& tag) const {
    std::string text;
    // Names come in grammeme number order, whatever order they were added to the tag.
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
