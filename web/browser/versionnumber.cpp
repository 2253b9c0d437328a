/*
 * Parses, prints and compares dotted version numbers held as a list of integers.
 */
#include "web/browser/versionnumber.h"

#include <QRegularExpression>

namespace quorvel {

std::optional<VersionNumber> VersionNumber::parse(const QString& text) {
    // At most six digits per part keep toInt() within int. Leading zeros are accepted and lost, so
    // "01.2" prints as "1.2".
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,6}){0,3}$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    VersionNumber version;
    for (const QString& part : trimmed.split(QLatin1Char('.')))
        version.parts_.append(part.toInt());
    return version;
}

QString VersionNumber::toString() const {
    QStringList parts;
    for (int part : parts_)
        parts << QString::number(part);
    return parts.join(QLatin1Char('.'));
}

int VersionNumber::compare(const VersionNumber& other) const {
    const qsizetype count = qMax(parts_.size(), other.parts_.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Missing parts count as zero: 1.0 against 1 compares equal, and 2.10 against 2.9 compares
        // 10 with 9 and is newer.
        const int mine = parts_.value(i, 0);
        const int theirs = other.parts_.value(i, 0);
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return 0;
}

} // namespace quorvel
