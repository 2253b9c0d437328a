#pragma once

#include <string>
#include <string_view>

#include "engine/options/processingoptions.h"

namespace quorvel {

// The pieces of the processing page ("temp.html"): one form whose elements
// are text fields (name "0") for plain text and choice lists (named by word
// index) for words with synonyms. Texts are escaped so that every element's
// value reads back exactly as the text it was given.

// `<html><body bgcolor="…"><form name="1">`
std::string pageHeader(const PageColours& colours);
// `</form></body></html>`
std::string pageFooter();

// Appends a text field holding text; its width is 10 pixels per character
// of the text. A field that ends a line is followed by a line break.
void appendTextField(std::string& body, std::string_view text, const PageColours& colours,
                     bool endsLine);

} // namespace quorvel
