/*
 * Builds the batch window's status texts, button captions and per-file result line, each converted
 * to Windows-1251 through w1251. The result line joins the difference percentage to the formatted
 * run time.
 */
#include "services/batch/batchreport.h"

#include "engine/text/cp1251.h"

namespace quorvel::batchtext {

std::string statusWorking() {
    return w1251("Идет обработка, ждите...");
}
std::string statusAborted() {
    return w1251("Обработка прервана пользователем.");
}
std::string statusDone() {
    return w1251("Готово.");
}
std::string captionSynonymize() {
    return w1251("Синонимизировать");
}
std::string captionTemplate() {
    return w1251("Подготовить к размножению");
}
std::string captionAbort() {
    return w1251("Прервать обработку!");
}

std::string difference(long long foundWords, long long countedWords) {
    // Integer division truncates: 2 found of 3 counted gives 200 / 3 = 66, so "66%". A zero or
    // negative count gives 0 instead of a division by zero.
    const long long percent = countedWords > 0 ? 100 * foundWords / countedWords : 0;
    return std::to_string(percent) + "%";
}

std::string duration(long long seconds) {
    if (seconds < 0)
        seconds = 0;
    const long long hours = seconds / 3600;
    // Minutes are what is left after the whole hours: 3725 seconds gives 1 hour, 2 minutes and 5
    // seconds.
    const long long minutes = seconds % 3600 / 60;
    std::string text;
    if (hours > 0)
        text += std::to_string(hours) + w1251(" час. ");
    text += std::to_string(minutes) + w1251(" мин. ");
    text += std::to_string(seconds % 60) + w1251(" сек.");
    return text;
}

std::string resultLine(long long foundWords, long long countedWords, long long seconds) {
    return w1251("Готово!  Отличие: ") + difference(foundWords, countedWords) +
           w1251(", время обработки: ") + duration(seconds);
}

} // namespace quorvel::batchtext
