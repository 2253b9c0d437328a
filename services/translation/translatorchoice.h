#pragma once

#include <QString>
#include <memory>

namespace quorvel {

class HttpClient;
class Settings;
class TranslationService;

// The translators the windows and the command line offer: the online
// service and Apertium on this machine.
enum class TranslatorKind { Web, Apertium };

// "Онлайн-переводчик" or "Apertium (без интернета)".
QString translatorCaption(TranslatorKind kind);

// A translator of that kind set up from the settings: the host of the
// online service (`perevodhost`) and the time-out of its requests
// (`taimaut`). Apertium gets a time-out of its own (two minutes).
std::unique_ptr<TranslationService> makeTranslator(TranslatorKind kind, HttpClient& client,
                                                   const Settings& settings);

} // namespace quorvel
