#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// One article for a blog: title, body, tags and category. Read back from
// the blog, body holds the whole text (the part after "<!--more-->"
// joined on again).
struct BlogPost {
    QString title;
    QString body;
    QStringList tags;
    QString category; // empty: the blog's default category
};

// The tags of the comma-separated «Метки» field: each one trimmed, empty
// ones left out.
QStringList splitTags(const QString& field);

} // namespace quorvel
