#pragma once

#include <QStringList>

namespace quorvel {

// The most characters one translation request carries (a longer text is
// cut, at sentence ends where it can be).
inline constexpr int kPieceLimit = 17000;

// Cuts a text for translation. A text of up to limit characters is one
// piece. A longer one is cut after the first ". " that starts at or after
// character number limit; where there is none, after the last ". " before
// it, else after the last blank before it, else hard at the limit (never
// inside a surrogate pair). Every cut moves forward; the pieces joined give
// the text back. An empty rest is not a piece.
QStringList cutIntoPieces(const QString& text, int limit = kPieceLimit);

} // namespace quorvel
