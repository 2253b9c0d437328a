/*
 * Sends each piece, with the end marker, as one POST through the shared HTTP client, and turns the
 * call's finished result into pieceDone or pieceFailed. call_ holds the running call so that
 * cancel() can reach it.
 */
#include "services/translation/webtranslator.h"

#include "services/translation/translatorchoice.h"
#include "services/translation/webprotocol.h"
#include "web/net/httpcall.h"
#include "web/net/httpclient.h"

namespace quorvel {

WebTranslator::WebTranslator(HttpClient& client, const QString& host, int timeoutMs,
                             QObject* parent)
    : TranslationService(parent), client_(client), host_(host), timeoutMs_(timeoutMs) {}

QString WebTranslator::name() const {
    // The caption is followed by only the host part of the endpoint, so a host given with a path
    // still shows just its host name.
    return QStringLiteral("%1 (%2)").arg(translatorCaption(TranslatorKind::Web),
                                         webprotocol::endpoint(host_).host());
}

void WebTranslator::translatePiece(const QString& piece, const QString& from, const QString& to) {
    HttpRequest request =
        HttpRequest::post(webprotocol::endpoint(host_),
                          webprotocol::requestBody(piece + webprotocol::kEndMarker, from, to));
    request.keepCookies = false;
    request.timeoutMs = timeoutMs_;
    call_ = client_.send(request);
    connect(call_, &HttpCall::finished, this, [this](const HttpResult& result) {
        // Cleared first, so a cancel() after the answer finds no call to stop.
        call_ = nullptr;
        if (!result.ok()) {
            emit pieceFailed(result.error);
            return;
        }
        const webprotocol::Reading reading = webprotocol::readReply(result.body);
        if (!reading.error.isEmpty())
            emit pieceFailed(reading.error);
        else
            emit pieceDone(reading.text);
    });
}

void WebTranslator::cancel() {
    if (call_)
        call_->cancel();
}

} // namespace quorvel
