#pragma once

#include <QPointer>

#include "services/translation/translationservice.h"

namespace quorvel {

class HttpCall;
class HttpClient;

// The online translation service: each piece goes with the end marker in
// one POST to the host's "translate_a/t", without cookies or caching, and
// the reply is read up to the marker. An HTTP error status, a time-out, an
// empty or unreadable reply and a reply without the marker all fail.
class WebTranslator : public TranslationService {
    Q_OBJECT
  public:
    WebTranslator(HttpClient& client, const QString& host, int timeoutMs,
                  QObject* parent = nullptr);

    QString name() const override;
    void translatePiece(const QString& piece, const QString& from, const QString& to) override;
    void cancel() override;

  private:
    HttpClient& client_;
    QString host_;
    int timeoutMs_;
    QPointer<HttpCall> call_;
};

} // namespace quorvel
