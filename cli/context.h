#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/mainsettings.h"
#include "shell/settings.h"

namespace quorvel {

class Engine;

// What every command of quorvel-cli gets: the data folder, the settings with
// the --set overrides applied, the output encoding, the seed and the
// command's own arguments. Texts inside are Windows-1251.
class CliContext {
  public:
    CliContext(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    std::string dataFolder;
    Settings settings;
    bool cp1251Output = false;
    std::optional<uint64_t> seed;
    std::vector<std::string> args; // the command's arguments, options still in
    std::vector<std::pair<std::string, std::string>> overrides; // the --set pairs, UTF-8

    // Removes "--name VALUE" from args and returns VALUE. A missing value is
    // reported and gives std::nullopt with ok set to false.
    std::optional<std::string> takeOption(const std::string& name, bool& ok);
    // Removes a bare "--name" from args; true when it was there.
    bool takeFlag(const std::string& name);
    // Reports an option that no command takes; true when args hold none.
    bool noUnknownOptions();

    // Reads the bytes of FILE, or of standard input for "-" or no name.
    bool readBytes(const std::string& fileOrDash, std::string& bytes);
    // Reads FILE (or standard input) into engine text: well-formed UTF-8 is
    // decoded from UTF-8, anything else taken as Windows-1251.
    bool readInput(const std::string& fileOrDash, std::string& text);

    // Writes engine text, converted to UTF-8 unless --cp1251. There the
    // characters the code page lacks become '?' and are counted.
    void print(std::string_view text);
    // Writes a page: with --cp1251 the characters the code page lacks
    // become HTML character references, so the page keeps them.
    void printPage(std::string_view page);
    // Writes a page handed over piece by piece as printPage would write it
    // whole; finishPage() writes what a last piece held back (a character
    // carried in the engine's text that the next piece completes).
    void printPagePiece(std::string_view piece);
    void finishPage();
    // The same for engine text that print would write whole.
    void printPiece(std::string_view piece);
    void finishPieces();
    // Characters written as '?' because --cp1251 cannot hold them.
    size_t unheldCharacters() const { return unheld_; }
    void println(const std::string& text) { print(text + "\n"); }
    // Reports an error (given in UTF-8) on standard error.
    void error(const std::string& utf8Message);

    // The main window's options as the settings (with the overrides) hold them.
    MainSettings mainSettings() const;

    // Applies the seed and the settings' base name to an engine, and loads
    // the active base. Reports a failure.
    bool prepareEngine(Engine& engine, bool loadBase = true);

    std::ostream& out() { return out_; }

  private:
    // The pieces so far and piece, less an unfinished carried character
    // at the end, which is kept for the next piece.
    std::string_view completedPieces(std::string_view piece);
    // Writes text converted to UTF-8 through a buffer kept between pieces.
    void printUtf8(std::string_view text);

    std::ostream& out_;
    std::ostream& err_;
    size_t unheld_ = 0;
    std::string pieceTail_;
    std::string joinedPieces_; // a held-back tail and the piece after it
    std::string converted_;    // UTF-8 of the last text written; grows only
};

// Parses a whole decimal number: digits only, no sign, no blanks, no
// overflow.
bool parseDecimal(std::string_view text, unsigned long long& value);

} // namespace quorvel
