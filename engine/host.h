#pragma once

#include <string>

namespace quorvel {

// The statistics labels of the main window («Статистика» group).
enum class Stat {
    CharsBefore, // «Символов до обработки (без пробелов)»
    CharsAfter,  // «Символов после обработки (без пробелов)»
    WordsInText, // «Всего слов в тексте»
    WordsFound,  // «Найдено слов с синонимами»
    Replaced,    // «Заменено синонимов в тексте»
    Difference,  // «Отличие текста до/после обработки»
    WordsSwapped // «С помощью функции обмена, обменял слов»
};

// Side lists of the main window that the engine fills.
enum class SideList {
    WordsWithoutSynonyms, // «Выписывать слова без синонимов»
    WordsWithSynonyms,    // «Выписывать слова с синонимами»
    TemplateSynonyms,     // checklist «Синонимы для шаблона»
    SynonymWindow         // «Окно с синонимами»
};

// Everything the engine does to the window goes through this interface: the
// main window implements it, the command-line tool and the tests use the
// silent default. All texts are Windows-1251.
class EngineHost {
  public:
    virtual ~EngineHost() = default;

    // Progress bar of the main window.
    virtual void setProgressMaximum(long long /*max*/) {}
    virtual void setProgress(long long /*position*/) {}

    // Lets pending user-interface events through, so that the window stays
    // responsive and a stop request can arrive. Called often; a host
    // throttles it to what it needs.
    virtual void pumpEvents() {}

    virtual void setStat(Stat /*which*/, const std::string& /*text*/) {}
    virtual std::string stat(Stat /*which*/) const { return {}; }
    // Status header sections 0-3, the whole text of the section.
    virtual void setStatusSection(int /*index*/, const std::string& /*text*/) {}

    // Side lists: the whole text (lines joined by CR LF), appending a line,
    // clearing.
    virtual std::string sideListText(SideList /*list*/) const { return {}; }
    virtual int sideListLineCount(SideList /*list*/) const { return 0; }
    virtual void appendToSideList(SideList /*list*/, const std::string& /*line*/) {}
    virtual void clearSideList(SideList /*list*/) {}

    // Underlines every whole-word, case-insensitive occurrence of word in
    // the upper text («Выделять синонимы»).
    virtual void underlineWord(const std::string& /*word*/) {}

    // Puts text into the entry field of the «Удалить» correction tab.
    virtual void setJunkEntryText(const std::string& /*text*/) {}
};

} // namespace quorvel
