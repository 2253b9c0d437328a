/*
 * Builds, from a UTF-8 fixture text, the bytes of a morphological table. The fixture is first
 * parsed into lexemes of forms, with each form's grammemes set as bits by id. Every lexeme then
 * becomes one paradigm whose forms are stored whole as suffixes. The output is a magic word and a
 * header of counts, followed by sections each padded to eight bytes: grammemes with parents, tags,
 * affixes, paradigms, lexeme records and the form entries sorted by spelling. With indexed, a hash
 * index of those entries closes the table.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/morph/formhash.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"

namespace quorvel::test {

// Writes a small morphological table in the program's own format from a
// text fixture: one line per form ("form GRAMMEME,GRAMMEME,…", UTF-8), a
// blank line between lexemes, "#" lines ignored. Each lexeme gets its own
// paradigm with an empty stem, the forms standing whole as suffixes.
// Without indexed, the table is of the older kind that has no form index.
inline std::string morphTableFromText(const std::string& utf8, bool indexed = true) {
    // The grammeme groups the inflection looks at, as the dictionary has them.
    static const std::map<std::string, std::string> parentOf = [] {
        std::map<std::string, std::string> m;
        // group maps each child name to its parent; a name can be both, as nomn is a child of CAse
        // and the parent of voct.
        auto group = [&](const char* parent, std::initializer_list<const char*> names) {
            for (const char* n : names)
                m[n] = parent;
        };
        group("POST", {"NOUN", "ADJF", "ADJS", "COMP", "VERB", "INFN", "PRTF", "PRTS", "GRND",
                       "NUMR", "ADVB", "NPRO", "PRED", "PREP", "CONJ", "PRCL", "INTJ"});
        group("ANim", {"anim", "inan"});
        group("GNdr", {"masc", "femn", "neut"});
        group("NMbr", {"sing", "plur"});
        group("CAse", {"nomn", "gent", "datv", "accs", "ablt", "loct"});
        group("nomn", {"voct"});
        group("gent", {"gen1", "gen2"});
        group("accs", {"acc2"});
        group("loct", {"loc1", "loc2"});
        group("ASpc", {"perf", "impf"});
        group("TRns", {"tran", "intr"});
        group("PErs", {"1per", "2per", "3per"});
        group("TEns", {"pres", "past", "futr"});
        group("MOod", {"indc", "impr"});
        group("INvl", {"incl", "excl"});
        group("VOic", {"actv", "pssv"});
        return m;
    }();
    // A grammeme's id is its index here; grammemeId searches linearly and appends a name when new,
    // so names only the fixture uses get the next ids.
    std::vector<std::string> grammemes;
    auto grammemeId = [&](const std::string& name) -> int {
        auto it = std::find(grammemes.begin(), grammemes.end(), name);
        if (it != grammemes.end())
            return static_cast<int>(it - grammemes.begin());
        grammemes.push_back(name);
        return static_cast<int>(grammemes.size()) - 1;
    };
    // The map is walked in byte order of child names, each parent before its child, so ids are
    // fixed before the fixture is read: PErs 0, 1per 1, 2per 2, 3per 3, POST 4, ADJF 5.
    for (const auto& [child, parent] : parentOf) {
        grammemeId(parent);
        grammemeId(child);
    }

    // bits is a 128-bit grammeme set: id g lives in word g >> 6 at bit g & 63, so id 70 sets bit 6
    // of bits[1].
    struct Form {
        std::string text;
        uint64_t bits[2] = {0, 0};
    };
    // Starts with one open lexeme; a blank line opens another only when the current one has forms,
    // so runs of blank lines make no empty lexemes.
    std::vector<std::vector<Form>> lexemes(1);
    for (const std::string& line : splitLines(utf8)) {
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.empty()) {
            if (!lexemes.back().empty())
                lexemes.emplace_back();
            continue;
        }
        const size_t blank = line.find(' ');
        Form f;
        // The spelling is everything before the first space, in Windows-1251; the rest is split at
        // commas and each name's bit is set.
        f.text = cp1251::fromUtf8(line.substr(0, blank));
        size_t start = blank + 1;
        while (start <= line.size()) {
            size_t comma = line.find(',', start);
            if (comma == std::string::npos)
                comma = line.size();
            const int g = grammemeId(line.substr(start, comma - start));
            f.bits[g >> 6] |= uint64_t{1} << (g & 63);
            start = comma + 1;
        }
        lexemes.back().push_back(f);
    }
    if (lexemes.back().empty())
        lexemes.pop_back();

    // Affixes: every form once, then the empty prefix. Tags: one per form.
    std::vector<std::string> affixes;
    std::vector<std::vector<uint16_t>> paradigms;
    std::vector<std::array<uint64_t, 2>> tags;
    for (const auto& lexeme : lexemes) {
        // An n-form paradigm holds three runs of n: affix indices, tag indices, then prefix
        // indices filled after the loop; two forms give [a0, a1, t0, t1, p, p].
        std::vector<uint16_t> p(lexeme.size() * 3);
        for (size_t i = 0; i < lexeme.size(); ++i) {
            p[i] = static_cast<uint16_t>(affixes.size());
            affixes.push_back(lexeme[i].text);
            p[lexeme.size() + i] = static_cast<uint16_t>(tags.size());
            tags.push_back({lexeme[i].bits[0], lexeme[i].bits[1]});
        }
        paradigms.push_back(std::move(p));
    }
    // The shared empty prefix is the last affix, so its index equals the number of form affixes,
    // which the header writes as affixes.size() - 1.
    const uint16_t emptyPrefix = static_cast<uint16_t>(affixes.size());
    affixes.emplace_back();
    for (auto& p : paradigms)
        std::fill(p.begin() + static_cast<std::ptrdiff_t>(p.size() / 3 * 2), p.end(), emptyPrefix);

    // Forms sorted by spelling, «ё» read as «е».
    struct Entry {
        std::string key;
        uint32_t lexeme;
        uint16_t form;
    };
    std::vector<Entry> entries;
    for (size_t l = 0; l < lexemes.size(); ++l)
        for (size_t f = 0; f < lexemes[l].size(); ++f) {
            // Only the sort and hash key is folded; the affix keeps the form's own spelling.
            std::string key = lexemes[l][f].text;
            std::replace(key.begin(), key.end(), '\xb8', '\xe5');
            entries.push_back({key, static_cast<uint32_t>(l), static_cast<uint16_t>(f)});
        }
    // Bytes compare as unsigned, so Windows-1251 letters sort after ASCII; stability keeps equal
    // keys in lexeme and form order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(
            a.key.begin(), a.key.end(), b.key.begin(), b.key.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });

    std::string out = indexed ? "QVMORPH3" : "QVMORPH2";
    auto u32 = [](std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    // pad zero-fills to the next multiple of eight, so 13 bytes become 16; u32 and u16 append in
    // host byte order.
    auto pad = [](std::string& s) { s.resize((s.size() + 7) & ~size_t{7}, '\0'); };
    size_t paradigmData = 0;
    std::string affixBlob;
    for (const auto& p : paradigms)
        paradigmData += p.size();
    for (const auto& a : affixes)
        affixBlob += a;
    for (uint32_t v : {uint32_t(grammemes.size()), uint32_t(tags.size()), uint32_t(affixes.size()),
                       uint32_t(affixes.size() - 1), uint32_t(paradigms.size()),
                       uint32_t(paradigmData), uint32_t(lexemes.size()), 0u,
                       uint32_t(entries.size()), uint32_t(affixBlob.size()), 0u, 0u})
        u32(out, v);
    // The form index: the first form of each spelling, by the spelling's
    // hash, linear probing in a table at most three quarters full.
    const uint32_t indexBits = std::bit_width(uint32_t(entries.size() + 1));
    // A slot keeps first + 1 in its low indexBits bits and the hash's higher bits above, so zero
    // marks a free slot; with 5 entries indexBits is bit_width(6) = 3 and form 4 gets low bits 5.
    std::vector<uint32_t> slots(8);
    if (indexed) {
        // Only the first entry of each distinct key gets a slot; sorting put equal keys side by
        // side.
        std::vector<std::pair<uint32_t, uint32_t>> firsts; // hash, first form
        for (size_t i = 0; i < entries.size(); ++i)
            if (i == 0 || entries[i].key != entries[i - 1].key)
                firsts.emplace_back(formKeyHash(entries[i].key), uint32_t(i));
        // Doubling keeps the size a power of two for the masks; 7 distinct keys need 16 slots,
        // since 8 * 3 < 7 * 4.
        while (slots.size() * 3 < firsts.size() * 4)
            slots.resize(slots.size() * 2);
        const uint32_t check = ~((uint32_t{1} << indexBits) - 1);
        for (const auto& [hash, first] : firsts) {
            // Probing starts at the hash's low bits and steps forward with wrap-around; the table
            // is never full, so a free slot is found.
            size_t s = hash & (slots.size() - 1);
            while (slots[s] != 0)
                s = (s + 1) & (slots.size() - 1);
            slots[s] = (hash & check) | (first + 1);
        }
        u32(out, uint32_t(slots.size()));
        u32(out, indexBits);
    }
    pad(out);
    // Twelve bytes per grammeme: the name cut or zero-padded to eight, then the parent's id, or
    // 0xffffffff when the name is no key of parentOf.
    for (const std::string& g : grammemes) {
        std::string name = g;
        name.resize(8, '\0');
        out += name;
        const auto parent = parentOf.find(g);
        u32(out, parent == parentOf.end()
                     ? 0xffffffffu
                     : static_cast<uint32_t>(
                           std::find(grammemes.begin(), grammemes.end(), parent->second) -
                           grammemes.begin()));
    }
    pad(out);
    for (const auto& t : tags)
        out.append(reinterpret_cast<const char*>(t.data()), 16);
    pad(out);
    // Affix i spans offsets i to i + 1 in the blob, a closing total ending the list: "кот", "коты"
    // and the empty prefix give 0, 3, 7, 7.
    uint32_t pos = 0;
    for (const auto& a : affixes) {
        u32(out, pos);
        pos += static_cast<uint32_t>(a.size());
    }
    u32(out, pos);
    pad(out);
    out += affixBlob;
    pad(out);
    // Paradigm offsets count uint16 entries, not bytes.
    pos = 0;
    for (const auto& p : paradigms) {
        u32(out, pos);
        pos += static_cast<uint32_t>(p.size());
    }
    u32(out, pos);
    pad(out);
    for (const auto& p : paradigms)
        for (uint16_t v : p)
            u16(out, v);
    pad(out);
    // Eight bytes per lexeme: a zero word, its paradigm (its own index) and a zero stem length.
    for (size_t l = 0; l < lexemes.size(); ++l) {
        u32(out, 0);
        u16(out, static_cast<uint16_t>(l));
        u16(out, 0); // empty stem
    }
    pad(out); // empty stem blob
    // Entries go out as two parallel arrays in sorted order, lexeme then form; a slot's first + 1
    // points into them.
    for (const Entry& e : entries)
        u32(out, e.lexeme);
    pad(out);
    for (const Entry& e : entries)
        u16(out, e.form);
    pad(out);
    if (indexed)
        for (uint32_t slot : slots)
            u32(out, slot);
    return out;
}

} // namespace quorvel::test
