#pragma once

#include <QString>
#include <string>

namespace quorvel {

// A text file as batch translation reads and writes it. A file is taken as
// UTF-8 by the batch rule (no Windows-1251 vowel bytes, well-formed UTF-8),
// else as Windows-1251. The translation goes back in the file's own code
// page, except that a Windows-1251 file whose translation holds characters
// that code page lacks is written in UTF-8, so nothing is lost.
struct TextFileCoding {
    bool utf8 = false;
    bool byteOrderMark = false;
};

// The file's text, its lines joined each followed by "\n".
QString decodeTextFile(const std::string& bytes, TextFileCoding& coding);

// The translation as file bytes: every line break (CR LF, CR or LF) as CR
// LF, ending with one.
std::string encodeTranslation(const QString& translation, const TextFileCoding& coding);

// True when every character of text exists in Windows-1251.
bool fitsCp1251(const QString& text);

} // namespace quorvel
