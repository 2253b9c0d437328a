#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// A translator that takes one piece of text at a time. translatePiece()
// answers exactly once, later, through pieceDone() or pieceFailed() (with
// the Russian message for the user); cancel() makes the running piece fail
// at once. One piece at a time.
class TranslationService : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The name shown in the translator window's caption.
    virtual QString name() const = 0;
    virtual void translatePiece(const QString& piece, const QString& from, const QString& to) = 0;
    virtual void cancel() = 0;

  signals:
    void pieceDone(const QString& translation);
    void pieceFailed(const QString& message);
};

} // namespace quorvel
