#pragma once

#include <QString>

namespace quorvel {

// The editing rules of the publisher's fields, apart from any widget.
namespace postfields {

// The teaser separator: what comes before it is the post's excerpt.
inline const QString kMore = QStringLiteral("<!--more-->");

// «Метка»: the selection and ", " appended to the tags, " ," closed up to
// ","; a selection of one or two characters adds nothing.
QString withTag(const QString& tags, const QString& selection);

// True when the body already holds the separator (any case).
bool hasMore(const QString& body);

} // namespace postfields
} // namespace quorvel
