/*
 * Builds the HTML snippets that the services tab wraps around a selection, and picks a file's save
 * extension and document kind from its name. Every wrapper joins the open tag, the text and the
 * close tag without escaping, so the selection's bytes pass through as they are.
 */
#include "shell/markup.h"

#include <cstdio>

namespace quorvel {
namespace markup {

namespace {
std::string wrap(const std::string& open, const std::string& selection, const std::string& close) {
    return open + selection + close;
}
} // namespace

std::string paragraph(const std::string& s) {
    return wrap("<p>", s, "</p>");
}
std::string bold(const std::string& s) {
    return wrap("<b>", s, "</b>");
}
std::string italic(const std::string& s) {
    return wrap("<i>", s, "</i>");
}
std::string lineBreak() {
    return "<br>";
}
std::string comment(const std::string& s) {
    return wrap("<!--", s, "-->");
}
std::string heading(const std::string& tag, const std::string& s) {
    return wrap("<" + tag + ">", s, "</" + tag + ">");
}
std::string link(const std::string& s) {
    return wrap("<a href=\"http://\">", s, "</a>");
}
std::string center(const std::string& s) {
    return wrap("<center>", s, "</center>");
}

std::string font(int sizeIndex, const std::string& s) {
    // Index 0 leaves the size attribute empty: font(0, "x") gives <font size="" color="">x</font>,
    // while font(3, "x") gives size="3".
    const std::string size = sizeIndex == 0 ? std::string() : std::to_string(sizeIndex);
    return wrap("<font size=\"" + size + "\" color=\"\">", s, "</font>");
}

std::string colour(int red, int green, int blue) {
    char buffer[8];
    // Each channel is masked to its low byte, so 256 gives 00 and -1 gives FF. The seven
    // characters plus the terminator fill the buffer exactly.
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
    return buffer;
}

} // namespace markup

std::string withSaveExtension(const std::string& fileName, int filterIndex) {
    const size_t slash = fileName.find_last_of('/');
    // The dot is searched for only after the last '/'. So "dir.v2/report" with filter 1 becomes
    // "dir.v2/report.txt", while "report.old" stays as it is.
    const size_t dot = fileName.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot != std::string::npos)
        return fileName;
    switch (filterIndex) {
    case 1:
        return fileName + ".txt";
    case 2:
        return fileName + ".doc";
    case 3:
        return fileName + ".rtf";
    default:
        return fileName;
    }
}

DocumentKind documentKindOf(const std::string& fileName) {
    auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return fileName.size() >= t.size() &&
               fileName.compare(fileName.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith(".rtf"))
        return DocumentKind::Rtf;
    if (endsWith(".doc"))
        return DocumentKind::Doc;
    return DocumentKind::PlainText;
}

} // namespace quorvel
