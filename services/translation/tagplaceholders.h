#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// Keeps HTML-like tags away from a translator: takeOut() puts a numbered
// place-holder "{n}" where each tag was (a tag and all its repeats, letter
// case ignored, share one number and come back in the form found first),
// and putBack() restores them in the translation.
//
// Runs of three dollar signs ("$$$", "$ $ $") are sheltered the same way,
// so that they cannot pass for the web service's end marker. Numbers start
// above every "{n}" the text already holds, so a "{1}" of the user's own is
// never taken for a place-holder, and putBack() restores in one pass, so a
// tag that itself holds a "{n}" is not expanded again.
class TagPlaceholders {
  public:
    // The text with the place-holders. Everything from a "<" that has no
    // ">" after it on stays as it is.
    QString takeOut(const QString& text);

    // The translation with every place-holder of this text back in place
    // of its fragment; other "{n}" stay as they are.
    QString putBack(const QString& translation) const;

    int count() const { return static_cast<int>(fragments_.size()); }
    // The place-holder of fragment i (from 0).
    QString placeholder(int i) const;

  private:
    qint64 first_ = 1;
    QStringList fragments_;
};

// Tidies the tags a translator returned inside its text (say from a "<"
// with no ">" that was left in place): "< " becomes "<", "</ " "</",
// " /> " " />", "/ >" "/>" and " | " "|" — only between a "<" and the ">"
// that closes it, so ordinary text such as "a < b" or "x | y" is kept.
QString tidyReturnedTags(const QString& text);

} // namespace quorvel
