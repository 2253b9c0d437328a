#pragma once

#include <string>

namespace quorvel {

// The mark-up that the services tab's buttons put around the selection of
// the upper text. Texts pass through unchanged in any encoding.
namespace markup {

std::string paragraph(const std::string& selection);                       // <p>…</p>
std::string bold(const std::string& selection);                            // <b>…</b>
std::string italic(const std::string& selection);                          // <i>…</i>
std::string lineBreak();                                                   // <br>
std::string comment(const std::string& selection);                         // <!--…-->
std::string heading(const std::string& tag, const std::string& selection); // <h1>…</h1>
std::string link(const std::string& selection);   // <a href="http://">…</a>
std::string center(const std::string& selection); // <center>…</center>
// <font size="N" color=""> with N the font-size list index, empty for 0.
std::string font(int sizeIndex, const std::string& selection);
// "#RRGGBB" in upper-case hexadecimal.
std::string colour(int red, int green, int blue);

} // namespace markup

// The file name the save dialog's choice leads to: a name without an
// extension gets ".txt", ".doc" or ".rtf" for filter 1, 2 or 3.
std::string withSaveExtension(const std::string& fileName, int filterIndex);

// How a file is opened or saved, by the end of its name (case-sensitive).
enum class DocumentKind { PlainText, Rtf, Doc };
DocumentKind documentKindOf(const std::string& fileName);

} // namespace quorvel
