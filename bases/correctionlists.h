#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// The four tabs of the correction-list editor and the files they extend
// (in the data folder).
enum class CorrectionTab {
    Junk,    // «Удалить»: "ords/rec.txt", the mask (a junk ending)
    Fix,     // «Найти, заменить»: "ords/isp.txt", wrong + " " + right
    LeftBan, // «Del left»: "ords/dell.txt", left key + " " + wrong
    RightBan // «Del right»: "ords/delr.txt", wrong + " " + right key
};

// The file of a tab, relative to the data folder.
const char* correctionFile(CorrectionTab tab);

// What «Добавить» of a tab did.
struct CorrectionAppend {
    bool appended = false; // false when a field was empty (or on error)
    std::string line;      // the line written
    IoError error;
};

// «Добавить» on a tab: appends one line to the list's file (created when
// missing). second is ignored for «Удалить», which has one field. Does
// nothing when a field of the tab is empty. The lists in memory are not
// touched: the next processing run reads the files again.
CorrectionAppend appendCorrection(const std::string& dataFolder, CorrectionTab tab,
                                  std::string_view first, std::string_view second = {});

// What «Поиск» in "sin.txt" found.
struct KnownFormSearch {
    enum class Outcome {
        Ignored, // the field was empty or "sin.txt" does not exist
        Found,   // some known word form ends with the text
        NotFound
    };
    Outcome outcome = Outcome::Ignored;
    IoError error;

    // "Есть совпадение:(" or "Все гуд! :)"; empty when ignored.
    std::string message() const;
};

// «Поиск» next to the "sin.txt" field: does any known word form end with
// tail (case-sensitive)? A junk ending that real words end with would make
// the pass reject correct words.
KnownFormSearch searchKnownForms(const std::string& dataFolder, std::string_view tail);

// What «Убрать повторы в мусоре» did.
struct JunkDedupResult {
    size_t droppedLines = 0;
    std::vector<std::string> keptLines; // the new junk-ending list, in file order
    IoError error;

    // "Убрано повторений N"; empty after an error.
    std::string message() const;
};

// «Убрать повторы в мусоре»: drops every line of "ords/rec.txt" that ends
// with an earlier kept line (the first line is always kept; an empty line
// never makes another redundant) and rewrites the file atomically with the
// kept lines. A missing file is an error and changes nothing.
JunkDedupResult removeJunkRepeats(const std::string& dataFolder);

} // namespace quorvel
