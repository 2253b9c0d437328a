#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quorvel {

// A program version such as "2.10" or "1.4.3": one to four whole numbers
// separated by dots, compared number by number, so that 2.10 is newer than
// 2.9 and 1.0 equals 1.
class VersionNumber {
  public:
    // Reads exactly that form (blanks around it allowed); nothing for any
    // other text, a number of more than six digits included.
    static std::optional<VersionNumber> parse(const QString& text);

    QString toString() const;
    // Negative, zero or positive as this version is older, the same or newer.
    int compare(const VersionNumber& other) const;
    bool isNewerThan(const VersionNumber& other) const { return compare(other) > 0; }

  private:
    QList<int> parts_;
};

} // namespace quorvel
