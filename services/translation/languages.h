#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The language lists of the translator and of the batch window. An item is
// a name, a blank and the code in square brackets ("Русский [ru]").
namespace languages {

// The 57 target languages, "Русский [ru]" first.
const QStringList& targetItems();
// "Определить язык [auto]" followed by the target items.
const QStringList& sourceItems();

// The code of an item: the text between "[" and the final "]" (empty when
// the item has none).
QString codeOf(const QString& item);

// True for a code the lists hold ("auto" only when detection is allowed).
bool isKnownCode(const QString& code, bool allowAuto);

// The item of a code in the target list, or -1.
int targetIndexOf(const QString& code);

// «Поменять языки»: the source becomes the old target and the target the
// old source; nothing changes while the source is "Определить язык
// [auto]". Indices are those of sourceItems() and targetItems().
struct Choice {
    int source = 0;
    int target = 0;
};
Choice swapped(Choice choice);

} // namespace languages
} // namespace quorvel
