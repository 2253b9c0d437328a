/*
 * Builds the user-facing texts of base maintenance. Each function converts a fixed UTF-8 literal
 * to Windows-1251 with w1251. Where a count is shown, it is appended in decimal.
 */
#include "bases/messages.h"

#include "engine/text/cp1251.h"

namespace quorvel::basemsg {
namespace {

std::string withCount(const char* utf8, size_t n) {
    // The digits of std::to_string are ASCII, which Windows-1251 shares, so the count needs no
    // conversion.
    return w1251(utf8) + std::to_string(n);
}

} // namespace

std::string dedupRemoved(size_t synonyms) {
    return withCount("Удалено повторяющихся синонимов: ", synonyms);
}
std::string dedupRemaining(size_t synonyms) {
    return withCount("В базе синонимов после чистки: ", synonyms);
}
std::string dedupDone(size_t synonyms) {
    return withCount("Готово, в базе синонимов после чистки: ", synonyms);
}

std::string mergeReadyCaption() {
    return w1251("Синонимайзер :: готов к работе");
}
std::string mergeNothingAdded() {
    return w1251("Синонимайзер :: объединение баз завершено, новых синонимов недобавлено");
}
std::string mergeRunningCaption() {
    return w1251("Синонимайзер :: идет объединение баз, подождите пожалуйста");
}
std::string mergeDone(size_t synonyms) {
    return withCount("Синонимайзер :: объединение баз завершено, добавлено синонимов: ", synonyms);
}

std::string notStorableInBase() {
    return w1251("Это нельзя записать в базу: в тексте есть перевод строки или знаки, "
                 "которых нет в кодировке Windows-1251. Ничего не добавлено.");
}
std::string convertNeedsFirstSeparator() {
    return w1251("Укажите первый разделитель в строке новой базы!");
}
std::string convertProcessing(const std::string& headWord) {
    // headWord is appended unconverted: convertBytes passes the head word taken from the converted
    // file's bytes, not a UTF-8 literal.
    return w1251("Обрабатывается: ") + headWord;
}
std::string convertDone(size_t synonyms) {
    return withCount("Конвертация завершена. Добавили синонимов: ", synonyms);
}

std::string knownFormFound() {
    return w1251("Есть совпадение:(");
}
std::string knownFormAbsent() {
    return w1251("Все гуд! :)");
}
std::string junkRepeatsRemoved(size_t lines) {
    return withCount("Убрано повторений ", lines);
}

} // namespace quorvel::basemsg
