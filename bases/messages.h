#pragma once

#include <cstddef>
#include <string>

// The texts that base maintenance shows to the user, in Windows-1251,
// exactly as the window displays them. Counts are synonym counts (two per
// pair) unless a name says otherwise.
namespace quorvel::basemsg {

// Remove repeats: the pop-up notice lines and the two message boxes shown
// when pop-up notices are off.
std::string dedupRemoved(size_t synonyms); // "Удалено повторяющихся синонимов: N"
std::string dedupRemaining(size_t synonyms); // "В базе синонимов после чистки: N"
std::string dedupDone(size_t synonyms); // "Готово, в базе синонимов после чистки: N"

// Merge another base.
std::string mergeReadyCaption(); // "Синонимайзер :: готов к работе"
std::string mergeNothingAdded(); // shown when the file dialog is cancelled
std::string mergeRunningCaption(); // "Синонимайзер :: идет объединение баз, ..."
std::string mergeDone(size_t synonyms); // "... завершено, добавлено синонимов: N"

// A word, synonym or separator the base file cannot hold (a line break, or
// a character outside Windows-1251): nothing is added.
std::string notStorableInBase(); // "Это нельзя записать в базу: ..."

// Convert a foreign dictionary.
std::string convertNeedsFirstSeparator(); // "Укажите первый разделитель в строке новой базы!"
std::string convertProcessing(const std::string& headWord); // "Обрабатывается: H"
std::string convertDone(size_t synonyms); // "Конвертация завершена. Добавили синонимов: N"

// Correction-list editor.
std::string knownFormFound();                 // "Есть совпадение:("
std::string knownFormAbsent();                // "Все гуд! :)"
std::string junkRepeatsRemoved(size_t lines); // "Убрано повторений N"

} // namespace quorvel::basemsg
