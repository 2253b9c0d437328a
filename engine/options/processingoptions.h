#pragma once

#include <string>
#include <vector>

#include "engine/tagprotection.h"

namespace quorvel {

// The nine switches of the «Синонимы» tab that the processing modes set all
// at once. Defaults are those of a first start.
struct ModeOptions {
    bool numbers = true;          // «Синонимизировать числа»
    bool manualChoice = false;    // «Ручной выбор синонимов»
    bool rememberChoices = false; // «Помнить выбранные»
    bool shortWords = true; // «Обрабатывать слова менеее 3 символов»
    bool collectChosen = false; // «Отбирать выбранные в sup.txt»
    bool twoWords = true;       // «из двух слов »
    bool threeWords = true;     // «из трех слов »
    bool simpleReplace = true;  // «Простая замена»
    bool morpho = true;         // «Морфо»

    bool operator==(const ModeOptions&) const = default;

    // All nine switches set to one value.
    static ModeOptions all(bool on);
};

// One of the nine switches as the window shows it (the settings file's
// keys are in the main settings table).
struct ModeOptionInfo {
    const char* captionUtf8;  // the check box caption
    bool ModeOptions::*field; // where the value lives
};

// The nine switches in the order the presets set them.
const std::vector<ModeOptionInfo>& modeOptionTable();

// The three template characters of «Шаблон для размножения».
struct TemplateChars {
    std::string open = "{";
    std::string separator = "|";
    std::string close = "}";
};

// The colours of the processing page (group «Нижнее окно»), free text used
// as it stands.
struct PageColours {
    std::string pageBackground = "#FFFFFF";  // «Цвет фона окна»
    std::string fieldBackground = "#FFCC99"; // «Цвет фона» of text without synonyms
    std::string fieldText = "#000000";       // «Цвет текста»
};

// Every option the synonymization pass, the page builder and the runs read.
// The window binds its controls to one such object held by the engine; the
// command-line tool fills it from set.ini and its flags.
struct ProcessingOptions {
    ModeOptions mode;
    int findIndex = 0;    // «Искать:», an index into findChoiceItems()
    int replaceIndex = 0; // «Заменять слова:», an index into replaceChoiceItems()

    bool excludeStopWords = false;      // «Исключать стоп-слова»
    bool junkFilter = false;            // «Автоотсев мусора»
    bool highlightSynonyms = false;     // «Выделять синонимы»
    bool listWordsWithSynonyms = false; // «Выписывать слова с синонимами»
    bool listWordsWithoutSynonyms = false; // «Выписывать слова без синонимов»
    bool templateSynonymsPanel = false; // «Синонимы для шаблона»
    bool synonymWindowPanel = false;    // «Окно с синонимами»
    bool swap = true;                   // «Обмен»
    bool removeLineBreaks = false;      // «Убирать переводы строки»
    bool realFormsOnly = true;          // «Только настоящие словоформы»
    bool keepFunctionWords = true;      // «Не заменять служебные слова»

    TemplateChars templateChars;
    PageColours colours;
    TagProtectionSettings tagProtection; // «Игнорировать все, что между тегами»
};

// Items of «Искать:» (how many synonyms to offer), Windows-1251.
enum FindChoice { FindAll = 0, FindOne, FindTwo, FindThree, FindFour, FindFive, FindHalf };
const std::vector<std::string>& findChoiceItems();

// Items of «Заменять слова:» (which words to replace), Windows-1251. Index
// 1..6 skips that many words after each processed one.
enum ReplaceChoice { ReplaceAll = 0, ReplaceRandom = 7 };
const std::vector<std::string>& replaceChoiceItems();

} // namespace quorvel
