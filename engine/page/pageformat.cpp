/*
 * Formats the processing page: header and footer wrap one form, and appendTextField adds one input
 * per run of plain text.
 */
#include "engine/page/pageformat.h"

#include "engine/text/htmlescape.h"

namespace quorvel {

std::string pageHeader(const PageColours& colours) {
    return "<html><body bgcolor=\"" + htmlEscaped(colours.pageBackground) + "\"><form name=\"1\">";
}

std::string pageFooter() {
    return "</form></body></html>";
}

void appendTextField(std::string& body, std::string_view text, const PageColours& colours,
                     bool endsLine) {
    body += "<input style=\"width:";
    // 10 pixels per byte of the text, so five characters give width:50px and an empty text gives
    // 0px.
    body += std::to_string(10 * text.size());
    body += "px; background-color: ";
    appendHtmlEscaped(body, colours.fieldBackground);
    body += "; color: ";
    appendHtmlEscaped(body, colours.fieldText);
    body += ";\" type=\"text\" name=\"0\" value=\"";
    appendHtmlEscaped(body, text);
    body += endsLine ? "\"/><br>" : "\"/>";
}

} // namespace quorvel
