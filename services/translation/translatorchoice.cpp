/*
 * Builds the translator a window asks for and gives its caption: Apertium with a fixed local
 * time-out, or the online service with the host and request time-out read from the settings.
 */
#include "services/translation/translatorchoice.h"

#include "services/translation/apertiumtranslator.h"
#include "services/translation/translationsettings.h"
#include "services/translation/webtranslator.h"
#include "web/net/netsettings.h"

namespace quorvel {
namespace {
// Two minutes, in milliseconds.
constexpr int kApertiumTimeoutMs = 120000;
}

QString translatorCaption(TranslatorKind kind) {
    return kind == TranslatorKind::Apertium ? QStringLiteral("Apertium (без интернета)")
                                            : QStringLiteral("Онлайн-переводчик");
}

std::unique_ptr<TranslationService> makeTranslator(TranslatorKind kind, HttpClient& client,
                                                   const Settings& settings) {
    // Apertium works on this machine: the network's time-out is no measure
    // for it, a stuck process is.
    if (kind == TranslatorKind::Apertium)
        return std::make_unique<ApertiumTranslator>(kApertiumTimeoutMs);
    // Both settings objects are loaded again on each call, so a changed host or time-out applies
    // to the next translator made.
    NetSettings net;
    net.load(settings);
    TranslationSettings translation;
    translation.load(settings);
    return std::make_unique<WebTranslator>(client, QString::fromStdString(translation.host),
                                           net.timeoutMs());
}

} // namespace quorvel
