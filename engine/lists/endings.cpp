/*
 * Holds the Russian ending table and the two searches built on it. firstEnding finds a word's
 * ending through an index by last letter; otborchik turns a synonym pair into a base line.
 * otborchik first rejects phrases, short words and the English and Ukrainian bases. It then tries
 * the alternating ending pairs, then the endings both words share in table order, so the first
 * match sets how many letters are cut.
 */
#include "engine/lists/endings.h"

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

bool endsWith(std::string_view word, std::string_view tail) {
    return word.size() >= tail.size() && word.substr(word.size() - tail.size()) == tail;
}

// Each UTF-8 literal is converted to Windows-1251 once, when the static that calls this is first
// built.
std::vector<std::string> toCp1251(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8)
        out.push_back(cp1251::fromUtf8(s));
    return out;
}

struct EndingPair {
    std::string first, second;
    size_t cut;
};

const std::vector<EndingPair>& endingPairs() {
    static const std::vector<EndingPair> pairs = [] {
        // Every pair here cuts two letters; the one added after the loop cuts three. Either word
        // may carry either ending of a pair.
        const char* twos[][2] = {
            {"ие", "ые"}, {"ий", "ый"}, {"ут", "ют"}, {"ой", "ей"}, {"ов", "ев"}, {"ом", "ем"},
            {"ам", "ям"}, {"ах", "ях"}, {"ою", "ею"}, {"ал", "ял"}, {"аю", "яю"}, {"ая", "яя"},
            {"ым", "им"}, {"ых", "их"}, {"ай", "яй"}, {"ав", "яв"}, {"ью", "ию"}, {"ья", "ия"}};
        std::vector<EndingPair> out;
        for (const auto& p : twos)
            out.push_back({cp1251::fromUtf8(p[0]), cp1251::fromUtf8(p[1]), 2});
        out.push_back({cp1251::fromUtf8("ать"), cp1251::fromUtf8("ять"), 3});
        return out;
    }();
    return pairs;
}

std::string stemPair(std::string_view a, std::string_view b, size_t cut) {
    // Example: "белые" and "синие" match the pair "ие"/"ые" in reverse order; with cut 2 they give
    // "бел#син".
    return std::string(a.substr(0, a.size() - cut)) + "#" +
           std::string(b.substr(0, b.size() - cut));
}

} // namespace

const std::vector<std::string>& endingTable() {
    // Listed column by column as the table is read.
    static const std::vector<std::string> table = toCp1251({
        "егося", "етесь", "йтесь", "уюся", "аяся", "иеся", "ему", "ема", "емо", "емы", "ете", "ешь",
        "йте",   "ось",   "юсь",   "ясь",  "ала",  "али",  "ало", "ать", "его", "ого", "ому", "ами",
        "ием",   "ись",   "ась",   "ыми",  "ими",  "ьям",  "иям", "иях", "уть", "ьях", "ул",  "ув",
        "ут",    "ай",    "уй",    "ив",   "ия",   "ью",   "ию",  "ья",  "ий",  "ая",  "ие",  "ую",
        "ый",    "ые",    "ют",    "ем",   "ом",   "ое",   "их",  "ов",  "ых",  "ее",  "юю",  "яя",
        "ет",    "ию",    "ой",    "ей",   "ым",   "ою",   "ен",  "ав",  "ся",  "ам",  "ах",  "ею",
        "им",    "ал",    "а",     "е",    "и",    "у",    "ы",   "о",
    });
    return table;
}

std::string_view firstEnding(std::string_view word) {
    // Every word of the text is asked, so the table is split by last letter
    // (each part in table order) and only the endings that could fit are tried.
    static const std::vector<std::vector<const std::string*>> byLastLetter = [] {
        std::vector<std::vector<const std::string*>> parts(256);
        // Endings are pushed in table order, so each part keeps that order. A word ending in "ого"
        // meets "ого" before "о".
        for (const std::string& e : endingTable())
            parts[static_cast<unsigned char>(e.back())].push_back(&e);
        return parts;
    }();
    if (word.empty())
        return {};
    // A word whose last letter no ending ends with meets an empty part and gets no ending.
    for (const std::string* e : byLastLetter[static_cast<unsigned char>(word.back())])
        if (endsWith(word, *e))
            return *e;
    return {};
}

std::string otborchik(std::string_view a, std::string_view b, std::string_view baseName) {
    const std::string plain = std::string(a) + "|" + std::string(b);
    // size() counts bytes, one per letter in Windows-1251, so words of four letters or fewer are
    // joined by "|".
    if (a.find(' ') != std::string_view::npos || b.find(' ') != std::string_view::npos ||
        a.size() < 5 || b.size() < 5)
        return plain;
    if (baseName == "eng.txt" || baseName == "ukr.txt")
        return plain;
    for (const EndingPair& p : endingPairs()) {
        if ((endsWith(a, p.first) && endsWith(b, p.second)) ||
            (endsWith(a, p.second) && endsWith(b, p.first)))
            return stemPair(a, b, p.cut);
    }
    // Reached only when no pair fits. Both words must end with the same table ending, and the
    // first such ending in table order sets the cut.
    for (const std::string& e : endingTable())
        if (endsWith(a, e) && endsWith(b, e))
            return stemPair(a, b, e.size());
    return plain;
}

} // namespace quorvel
