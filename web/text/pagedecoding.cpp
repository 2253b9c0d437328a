/*
 * Works out a downloaded page's encoding and decodes the page into engine text. pageCharset tries
 * each source in a fixed order: byte-order mark, Content-Type header, meta tags scanned by
 * metaCharset, a UTF-8 test, then Windows-1251. The first source naming a readable encoding wins.
 * charsetValue extracts the name from both header and tag text, and decodePage strips the mark
 * before handing the bytes to decodeAs.
 */
#include "web/text/pagedecoding.h"

#include <optional>

#include "engine/text/search.h"

namespace quorvel {
namespace {

// The value after "charset=" (any case) in text, up to a quote, blank, ";"
// or the end of a tag; empty when there is none.
std::string_view charsetValue(std::string_view text) {
    // posl returns a 1-based position, with 0 meaning not found.
    const size_t at = posl("charset=", text);
    if (at == 0)
        return {};
    // at - 1 is the 0-based start and + 8 skips "charset=": in "text/html; charset=utf-8" at is
    // 12, so the value starts at 19 and reads "utf-8".
    std::string_view value = text.substr(at - 1 + 8);
    while (!value.empty() &&
           (value.front() == '"' || value.front() == '\'' || value.front() == ' '))
        value.remove_prefix(1);
    size_t end = 0;
    while (end < value.size() && value[end] != '"' && value[end] != '\'' && value[end] != ' ' &&
           value[end] != ';' && value[end] != '>' && value[end] != '/')
        ++end;
    return value.substr(0, end);
}

// The encoding the first meta tag with a charset the program reads names.
std::optional<TextEncoding> metaCharset(std::string_view page) {
    size_t from = 0;
    while (from < page.size()) {
        const size_t at = posl("<meta", page.substr(from));
        if (at == 0)
            return std::nullopt;
        // at counts from the start of the slice beginning at from, hence the offset.
        const size_t start = from + at - 1;
        size_t end = page.find('>', start);
        if (end == std::string_view::npos)
            end = page.size();
        if (const auto encoding = encodingForCharset(charsetValue(page.substr(start, end - start))))
            return encoding;
        // Resuming after this tag lets a meta without a readable charset be skipped.
        from = end;
    }
    return std::nullopt;
}

} // namespace

PageCharset pageCharset(std::string_view bytes, std::string_view contentType) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        return {TextEncoding::Utf8, CharsetSource::ByteOrderMark};
    if (const auto encoding = encodingForCharset(charsetValue(contentType)))
        return {*encoding, CharsetSource::Header};
    if (const auto encoding = metaCharset(bytes))
        return {*encoding, CharsetSource::Meta};
    if (detectEncoding(bytes) == TextEncoding::Utf8)
        return {TextEncoding::Utf8, CharsetSource::Utf8Test};
    return {TextEncoding::Cp1251, CharsetSource::Fallback};
}

std::string decodePage(std::string_view bytes, std::string_view contentType) {
    const PageCharset charset = pageCharset(bytes, contentType);
    if (charset.encoding == TextEncoding::Utf8 && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    return decodeAs(bytes, charset.encoding);
}

} // namespace quorvel
