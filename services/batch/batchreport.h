#pragma once

#include <string>

// The texts the batch window shows, all Windows-1251.
namespace quorvel::batchtext {

std::string statusWorking(); // "Идет обработка, ждите..."
std::string statusAborted(); // "Обработка прервана пользователем."
std::string statusDone();    // "Готово."
std::string captionSynonymize(); // «Синонимизировать»
std::string captionTemplate();   // «Подготовить к размножению»
std::string captionAbort();      // "Прервать обработку!"

// The difference of one file: trunc(100 × found ÷ counted) followed by "%";
// "0%" when no word was counted.
std::string difference(long long foundWords, long long countedWords);

// A run time: the hours followed by " час. " (only from one hour up), then
// the minutes followed by " мин. ", then the seconds followed by " сек.",
// for example "0 мин. 7 сек.".
std::string duration(long long seconds);

// The list line that replaces a finished file:
// "Готово!  Отличие: 42%, время обработки: 0 мин. 7 сек.".
std::string resultLine(long long foundWords, long long countedWords, long long seconds);

} // namespace quorvel::batchtext
