#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/placeholdershape.h"

namespace quorvel {

// The group «Игнорировать все, что между тегами»: which markup to hide from
// the pass behind numbered placeholders.
struct TagProtectionSettings {
    bool fromList = false;             // «Из списка»
    bool ownTags = false;              // «Свои теги»
    std::vector<std::string> listTags; // ticked entries of the tag checklist
    std::vector<std::string> ownLines; // the user's tag openings

    static std::vector<std::string> defaultListTags();
    static std::vector<std::string> defaultOwnLines();
};

// The protected fragments: fragment k is the markup that placeholder(k)
// stands for in the tokenized text. A placeholder is a marker of signs that
// make no word and that no text holds (see cp1251::marker), so neither the
// text nor a base entry can be taken for one.
class ProtectedFragments {
  public:
    size_t count() const { return fragments_.size(); }
    const std::string& operator[](size_t k) const { return fragments_[k - 1]; }
    void clear() { fragments_.clear(); }
    size_t add(std::string fragment) {
        fragments_.push_back(std::move(fragment));
        return fragments_.size();
    }
    static std::string placeholder(size_t k);

    // Puts every fragment back in place of its placeholder, the later ones
    // first: a fragment may hold the placeholders of earlier ones.
    void restoreInto(std::string& text) const;
    // The same with placeholders and fragments both as spell writes them
    // (escaped for a template, say).
    void restoreSpelledInto(std::string& text,
                            const std::function<std::string(const std::string&)>& spell) const;

  private:
    // True when no fragment put in place can make a placeholder together
    // with the bytes beside it, so one pass puts them all back.
    bool restoresInOnePass(const PlaceholderShape& shape) const;

    std::vector<std::string> fragments_;
};

// Replaces protected markup in text by placeholders, as the settings say.
// Leaves the fragments alone when protection is off.
void protectTags(std::string& text, const TagProtectionSettings& settings,
                 ProtectedFragments& fragments);

// The closing pattern for one of the user's own tag openings: "<x" closes
// with "</x>", "[x" with "[/x]", "{x" with "{/x}", anything else with the
// line minus its first character.
std::string closingPatternFor(const std::string& opening);

} // namespace quorvel
