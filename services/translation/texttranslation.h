#pragma once

#include <QObject>
#include <QStringList>

#include "services/translation/tagplaceholders.h"

namespace quorvel {

class TranslationService;

// Translates a whole text through a service: tags out (place-holders in),
// the text cut into pieces that go one after the other, the translations
// joined, tags the service returned tidied, and the tags put back. Runs on
// the event loop; ends with finished() or failed() (the Russian message),
// never both. A failed piece fails the whole text: nothing partial is
// handed out.
class TextTranslation : public QObject {
    Q_OBJECT
  public:
    explicit TextTranslation(TranslationService& service, QObject* parent = nullptr);

    // Starts a translation; a blank text comes back unchanged without a
    // request. Ignored while one is running.
    void start(const QString& text, const QString& from, const QString& to);
    // Stops the running translation; it ends with failed().
    void cancel();
    bool running() const { return running_; }

  signals:
    void finished(const QString& translation);
    void failed(const QString& message);

  private:
    void sendNext();
    void pieceDone(const QString& translation);
    void pieceFailed(const QString& message);

    TranslationService& service_;
    TagPlaceholders placeholders_;
    QStringList pieces_;
    QString from_, to_;
    QString joined_;
    qsizetype next_ = 0;
    bool running_ = false;
};

} // namespace quorvel
