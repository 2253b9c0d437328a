#pragma once

#include <string>

#include "engine/util/fileio.h"
#include "web/parser/parsersettings.h"

namespace quorvel {

// Where one fragment went, or why it could not be saved.
struct SavedFragment {
    std::string path;   // the file, a UTF-8 file-system path
    std::string status; // "Успешно! Tекст сохранен как: ..." (Windows-1251)
    IoError error;
};

// Saves a fragment (engine text) by the output rules, in Windows-1251 with
// CR LF line ends; characters the code page lacks become HTML character
// references when references is set, else "?". One file per fragment:
// prefix + number + "." + extension in the folder, the number taken from
// the counter and passed over while such a file exists, so no earlier file
// is ever replaced; the counter then names the number after it. «В один
// файл»: the counter's file is written on first use and each later
// fragment appended to it, followed by an empty line. The folder is created
// when missing.
SavedFragment saveFragment(const std::string& text, OutputRules& rules, bool references);

} // namespace quorvel
