/*
 * Translates one text through the service: start() takes the tags out, cuts the text and sends the
 * first piece. Each pieceDone() appends its result and sends the next piece, and after the last
 * one the joined text is tidied and the tags are put back. running_ gates every step.
 */
#include "services/translation/texttranslation.h"

#include <QTimer>

#include "services/translation/piececutter.h"
#include "services/translation/translationservice.h"

namespace quorvel {

TextTranslation::TextTranslation(TranslationService& service, QObject* parent)
    : QObject(parent), service_(service) {
    connect(&service_, &TranslationService::pieceDone, this, &TextTranslation::pieceDone);
    connect(&service_, &TranslationService::pieceFailed, this, &TextTranslation::pieceFailed);
}

void TextTranslation::start(const QString& text, const QString& from, const QString& to) {
    if (running_)
        return;
    running_ = true;
    if (text.trimmed().isEmpty()) {
        // A blank text is still finished from the event loop, so the caller always gets the signal
        // after start() has returned.
        QTimer::singleShot(0, this, [this, text] {
            running_ = false;
            emit finished(text);
        });
        return;
    }
    from_ = from;
    to_ = to;
    joined_.clear();
    pieces_ = cutIntoPieces(placeholders_.takeOut(text));
    next_ = 0;
    sendNext();
}

void TextTranslation::cancel() {
    if (running_)
        service_.cancel();
}

void TextTranslation::sendNext() {
    service_.translatePiece(pieces_[next_], from_, to_);
}

void TextTranslation::pieceDone(const QString& translation) {
    // The service's signals stay connected after a translation ends, so late replies are dropped
    // here.
    if (!running_)
        return;
    joined_ += translation;
    if (++next_ < pieces_.size()) {
        sendNext();
        return;
    }
    running_ = false;
    emit finished(placeholders_.putBack(tidyReturnedTags(joined_)));
}

void TextTranslation::pieceFailed(const QString& message) {
    if (!running_)
        return;
    running_ = false;
    emit failed(message);
}

} // namespace quorvel
