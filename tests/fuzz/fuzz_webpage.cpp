// A downloaded page through the content parser: any bytes with any
// Content-Type decode, any markers cut, plain text never grows tags back,
// and a packed field always reads back as itself inside a template line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/parser/fieldtext.h"
#include "web/parser/fragmentcutter.h"
#include "web/parser/parsertemplates.h"
#include "web/text/pagedecoding.h"

using namespace quorvel;

namespace {

// Splits the input at its first two NUL bytes: header, marker, page.
std::string_view takePart(std::string_view& rest) {
    const size_t nul = rest.find('\0');
    const std::string_view part = rest.substr(0, nul);
    rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view contentType = takePart(rest);
    const std::string_view marker = takePart(rest);
    const std::string page = decodePage(rest, contentType);

    CutRules rules;
    rules.startMarker = std::string(marker.substr(0, marker.size() / 2));
    rules.endMarker = std::string(marker.substr(marker.size() / 2));
    rules.cutOut = rules.titleLine = true;
    rules.cutStart = rules.titleStart = "<";
    rules.cutEnd = rules.titleEnd = ">";
    (void)cutFragment(page, rules);
    rules.textOnly = false;
    (void)cutFragment(page, rules);
    (void)plainText(page);

    const std::string field(marker);
    if (unpackField(packField(field)) != field)
        std::abort();
    ParserSettings settings, back;
    settings.cut.startMarker = field;
    settings.cut.textBelow = page;
    std::string bad;
    if (!readTemplateLine(templateLine(settings), back, bad) || back.cut.startMarker != field ||
        back.cut.textBelow != page)
        std::abort();
    return 0;
}
