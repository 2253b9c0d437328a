#include "engine/assembly/pagereader.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"

namespace quorvel {
namespace {

// Case-insensitive search for an ASCII tag or attribute name.
size_t findNoCase(std::string_view text, std::string_view what, size_t from) {
    for (size_t i = from; i + what.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < what.size() && cp1251::toLower(static_cast<unsigned char>(text[i + k])) ==
                                      static_cast<unsigned char>(what[k]))
            ++k;
        if (k == what.size())
            return i;
    }
    return std::string_view::npos;
}

// The value of attribute name (lower-case) inside one tag's text, and
// whether it is there at all.
bool attribute(std::string_view tag, std::string_view name, std::string& value) {
    size_t at = 0;
    while ((at = findNoCase(tag, name, at)) != std::string_view::npos) {
        const bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                                         tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t p = at + name.size();
        if (!boundary) {
            at = p;
            continue;
        }
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (p >= tag.size() || tag[p] != '=') {
            value.clear();
            return true; // a bare attribute such as "selected"
        }
        ++p;
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
            const char quote = tag[p];
            const size_t end = tag.find(quote, p + 1);
            value = htmlUnescaped(tag.substr(
                p + 1, end == std::string_view::npos ? std::string_view::npos : end - p - 1));
        } else {
            size_t end = p;
            while (end < tag.size() && tag[end] != ' ' && tag[end] != '>' && tag[end] != '/')
                ++end;
            value = htmlUnescaped(tag.substr(p, end - p));
        }
        return true;
    }
    return false;
}

// A numeric reference "#N" or "#xN" naming a Unicode code point.
bool numericReference(std::string_view ref, char32_t& cp) {
    if (ref.size() < 2 || ref[0] != '#')
        return false;
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    uint32_t value = 0;
    const auto [ptr, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() ||
        value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    cp = value;
    return true;
}

} // namespace

std::string htmlUnescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t semi = text.find(';', i);
        if (semi == std::string_view::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        const std::string_view ref = text.substr(i + 1, semi - i - 1);
        char32_t cp = 0;
        bool known = true;
        if (ref == "amp")
            cp = '&';
        else if (ref == "lt")
            cp = '<';
        else if (ref == "gt")
            cp = '>';
        else if (ref == "quot")
            cp = '"';
        else if (ref == "apos")
            cp = '\'';
        else if (ref == "nbsp")
            cp = 0xA0;
        else
            known = numericReference(ref, cp);
        if (!known) {
            out += '&';
            continue;
        }
        // Characters the code page lacks (and control characters, written
        // as references) come back as the engine carries them.
        cp1251::appendCarried(out, cp);
        i = semi;
    }
    return out;
}

std::vector<PageElement> readPageElements(std::string_view page) {
    std::vector<PageElement> elements;
    const size_t formStart = findNoCase(page, "<form", 0);
    if (formStart == std::string_view::npos)
        return elements;
    const size_t formEnd = findNoCase(page, "</form", formStart);
    const std::string_view form =
        page.substr(formStart, formEnd == std::string_view::npos ? std::string_view::npos
                                                                 : formEnd - formStart);
    size_t at = htmlTagEnd(form, 0);
    constexpr size_t kNoList = SIZE_MAX;
    size_t open = kNoList; // index of the open choice list
    std::vector<std::string> options;
    bool marked = false;
    // Closes the open list: its first option when none is marked, and the
    // own word as the option before the last.
    auto closeList = [&] {
        if (!marked && !options.empty())
            elements[open].value = options.front();
        if (options.size() >= 2)
            elements[open].sourceChoice = options[options.size() - 2];
        open = kNoList;
    };
    while ((at = form.find('<', at)) != std::string_view::npos) {
        const size_t end = htmlTagEnd(form, at);
        if (end >= form.size())
            break; // a page cut inside a tag: what came before still counts
        const std::string_view tag = form.substr(at, end - at + 1);
        std::string value;
        if (findNoCase(tag, "<input", 0) == 0) {
            PageElement e;
            attribute(tag, "name", e.name);
            attribute(tag, "value", e.value);
            // A browser strips line breaks from a text field's value.
            std::erase_if(e.value, [](char c) { return c == '\r' || c == '\n'; });
            elements.push_back(std::move(e));
        } else if (findNoCase(tag, "<select", 0) == 0) {
            if (open != kNoList)
                closeList();
            elements.push_back({});
            open = elements.size() - 1;
            elements[open].isList = true;
            attribute(tag, "name", elements[open].name);
            options.clear();
            marked = false;
        } else if (open != kNoList && findNoCase(tag, "<option", 0) == 0) {
            // An option without a value attribute takes its text, as browsers do.
            if (!attribute(tag, "value", value)) {
                const size_t close = form.find('<', end);
                value = htmlUnescaped(form.substr(
                    end + 1, close == std::string_view::npos ? close : close - end - 1));
            }
            options.push_back(value);
            std::string ignored;
            if (!marked && attribute(tag.substr(0, tag.size() - 1), "selected", ignored)) {
                elements[open].value = value;
                marked = true;
            }
        } else if (open != kNoList && findNoCase(tag, "</select", 0) == 0) {
            closeList();
        }
        at = end + 1;
    }
    if (open != kNoList)
        closeList(); // a page cut inside a list
    return elements;
}

} // namespace quorvel
