#include "web/parser/fragmentcutter.h"

#include <array>

#include "engine/text/search.h"
#include "web/text/htmlpieces.h"

namespace quorvel {
namespace {

// The tags that end a line of text, in the order they are replaced.
constexpr std::array<std::string_view, 10> kLineEndTags = {
    "<br>", "</br>", "<br />", "</h1>", "</h2>", "</h3>", "<hr>", "</div>", "</p>", "</li>"};

// Removes the part between the cut-out markers, when both occur in that
// order; only the first such part.
std::string withoutCutOut(const std::string& fragment, const CutRules& rules) {
    if (!rules.cutOut || rules.cutStart.empty() || rules.cutEnd.empty())
        return fragment;
    const size_t start = fragment.find(rules.cutStart);
    if (start == std::string::npos)
        return fragment;
    const size_t afterStart = start + rules.cutStart.size();
    const size_t end = fragment.find(rules.cutEnd, afterStart);
    if (end == std::string::npos)
        return fragment;
    const std::string head = fragment.substr(0, rules.cutRemovesStart ? start : afterStart);
    const size_t tail = rules.cutRemovesEnd ? end + rules.cutEnd.size() : end;
    return head + fragment.substr(tail);
}

// The title between the title markers; empty when it is not set or the
// markers leave the fragment as it is.
std::string titleOf(const std::string& fragment, const CutRules& rules) {
    if (!rules.titleLine || rules.titleStart.empty() || rules.titleEnd.empty())
        return {};
    std::string title = fragment;
    if (const size_t start = title.find(rules.titleStart); start != std::string::npos)
        title.erase(0, start + rules.titleStart.size());
    if (const size_t end = title.find(rules.titleEnd); end != std::string::npos)
        title.erase(end);
    if (title.size() == fragment.size())
        return {};
    if (rules.textOnly) {
        title = plainText(title);
        const size_t first = title.find_first_not_of(" \r\n");
        title = first == std::string::npos
                    ? std::string()
                    : title.substr(first, title.find_last_not_of(" \r\n") - first + 1);
    }
    return title;
}

} // namespace

std::string FragmentCut::text() const {
    return title.empty() ? body : title + "\r\n\r\n" + body;
}

FragmentCut cutFragment(std::string_view page, const CutRules& rules) {
    FragmentCut cut;
    const size_t start = page.find(rules.startMarker);
    if (rules.startMarker.empty() || start == std::string_view::npos) {
        cut.outcome = CutOutcome::NoStartMarker;
        return cut;
    }
    std::string_view rest =
        page.substr(rules.includeStart ? start : start + rules.startMarker.size());
    const size_t end = rest.find(rules.endMarker);
    if (rules.endMarker.empty() || end == std::string_view::npos) {
        cut.outcome = CutOutcome::NoEndMarker;
        return cut;
    }
    rest = rest.substr(0, rules.includeEnd ? end + rules.endMarker.size() : end);

    std::string fragment = rules.textAbove;
    fragment.append(rest);
    fragment += rules.textBelow;
    fragment = withoutCutOut(fragment, rules);
    cut.title = titleOf(fragment, rules);
    cut.body = rules.textOnly ? plainText(std::move(fragment)) : std::move(fragment);
    return cut;
}

std::string plainText(std::string fragment) {
    for (const std::string_view tag : kLineEndTags)
        replaceAllIgnoreCase(fragment, tag, "\r\n");
    replaceAll(fragment, "  ", " ");
    std::erase(fragment, '\t');
    std::string text;
    text.reserve(fragment.size());
    for (const HtmlPiece& piece : htmlPieces(fragment)) {
        const std::string_view part(fragment.data() + piece.start, piece.length);
        // A closed tag or comment goes; a character reference, or a "<" left
        // open to the end, is text.
        if (piece.markup && part.front() == '<' && part.back() == '>')
            continue;
        text.append(part);
    }
    return text;
}

} // namespace quorvel
