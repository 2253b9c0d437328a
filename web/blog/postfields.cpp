/*
 * Editing helpers for the post fields: appending a selected word to the tag list and detecting the
 * teaser separator.
 */
#include "web/blog/postfields.h"

namespace quorvel::postfields {

QString withTag(const QString& tags, const QString& selection) {
    if (selection.size() <= 2)
        return tags;
    QString out = tags + selection + QStringLiteral(", ");
    out.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return out;
}

bool hasMore(const QString& body) {
    return body.contains(kMore, Qt::CaseInsensitive);
}

} // namespace quorvel::postfields
