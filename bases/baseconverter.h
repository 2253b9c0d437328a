#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/util/fileio.h"

namespace quorvel {

class EngineHost;
class SynonymBase;

// The group «Конвертация баз»: the file to convert and its separators.
struct ConversionRequest {
    std::string path;                 // the file field, filled by «Выбрать»
    std::string firstSeparator = "|"; // between the head word and the synonyms
    std::string secondSeparator;      // between the synonyms; empty: the first one
    // Shown in the main window's caption while the conversion runs
    // ("Обрабатывается: " and the head word at hand); called now and then.
    std::function<void(const std::string& caption)> onCaption;
};

// What «Конвертировать  и объединить» did and the text it shows.
struct ConversionResult {
    enum class Status {
        Converted,           // the file was read; addedPairs may be 0
        NoFile,              // the file field is empty: nothing happens
        NeedsFirstSeparator, // the first separator is empty
        EmptyFile,           // the file has no lines: ends without a message
        Failed               // the file could not be read; see error
    };
    Status status = Status::Converted;
    size_t addedPairs = 0;
    IoError error;

    // The message shown at the end (empty when nothing is to be shown).
    std::string message() const;
};

// «Конвертировать  и объединить»: reads a foreign dictionary whose lines
// hold a head word, the first separator and its synonyms (split by the
// second separator, or by the first when the second is empty), and appends
// one pair per new synonym, joined by `otborchik`, with the head word's
// part on the left. Head words and synonyms get their first letter lowered
// and "ё" turned into "е"; a side that does not start with a digit, a Latin
// or a Russian letter is skipped. A synonym is new unless the base holds it
// with the head word (in either order, any separator, as the file spells
// them) or already holds the very pair it would become. Uses hash indexes,
// so a big file takes seconds.
ConversionResult convertAndMerge(SynonymBase& base, const ConversionRequest& request,
                                 EngineHost& host);
// The same for a file's bytes already read (the path is not used).
ConversionResult convertBytes(SynonymBase& base, std::string_view bytes,
                              const ConversionRequest& request, EngineHost& host);

} // namespace quorvel
