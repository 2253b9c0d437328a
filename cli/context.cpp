/*
 * Implements CliContext, the state a command runs with. Its remaining arguments are consumed by
 * takeOption and takeFlag, so that noUnknownOptions can then reject leftover --options. Input is
 * read from a file or standard input and decoded to text. Output is written as Windows-1251 or
 * UTF-8, optionally in pieces that carry an unfinished marked sequence over to the next piece.
 * Errors get the program prefix, and the context also loads settings and prepares the engine.
 */
#include "cli/context.h"

#include <charconv>
#include <iostream>
#include <iterator>

#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "engine/text/textdecoding.h"
#include "engine/util/fileio.h"

namespace quorvel {

// Only the first match is taken, as "--name value" or "--name=value": args {"--shingle","4","a"}
// returns "4" and leaves {"a"}. ok is only ever cleared, so callers can take several options and
// test it once.
std::optional<std::string> CliContext::takeOption(const std::string& name, bool& ok) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                error("option " + name + " needs a value");
                ok = false;
                return std::nullopt;
            }
            std::string value = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
            return value;
        }
        if (args[i].rfind(name + "=", 0) == 0) {
            std::string value = args[i].substr(name.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return value;
        }
    }
    return std::nullopt;
}

bool CliContext::takeFlag(const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Only arguments longer than two characters count, so "-" (standard input) and a bare "--" stay
// positional.
bool CliContext::noUnknownOptions() {
    for (const std::string& a : args) {
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            error("unknown option " + a);
            return false;
        }
    }
    return true;
}

bool CliContext::readBytes(const std::string& fileOrDash, std::string& bytes) {
    if (fileOrDash.empty() || fileOrDash == "-") {
        // Reaching the end of input sets eof and fail, so only bad marks a real read failure.
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            error("cannot read standard input");
            return false;
        }
    } else if (IoError e = readInputFile(fileOrDash, bytes); e.failed()) {
        error("cannot read " + e.path + ": " + e.reason);
        return false;
    }
    return true;
}

bool CliContext::readInput(const std::string& fileOrDash, std::string& text) {
    std::string bytes;
    if (!readBytes(fileOrDash, bytes))
        return false;
    text = decodeText(bytes).text;
    return true;
}

void CliContext::print(std::string_view text) {
    if (cp1251Output)
        out_ << cp1251::toCp1251Bytes(text, false, &unheld_);
    else
        printUtf8(text);
}

void CliContext::printPage(std::string_view page) {
    if (cp1251Output)
        out_ << cp1251::toCp1251Bytes(page, true);
    else
        printUtf8(page);
}

std::string_view CliContext::completedPieces(std::string_view piece) {
    if (!pieceTail_.empty()) {
        joinedPieces_ = pieceTail_;
        joinedPieces_ += piece;
        piece = joinedPieces_;
    }
    // A carried character runs from its 0x98 to its 0xBB, a dozen bytes at
    // most: an unfinished one at the end waits for the next piece.
    const size_t from = piece.size() > 15 ? piece.size() - 15 : 0;
    const size_t found = piece.substr(from).rfind('\x98');
    const size_t marker = found == std::string_view::npos ? found : from + found;
    if (marker != std::string_view::npos && piece.find('\xBB', marker) == std::string_view::npos) {
        pieceTail_ = piece.substr(marker);
        piece = piece.substr(0, marker);
    } else {
        pieceTail_.clear();
    }
    return piece;
}

void CliContext::printUtf8(std::string_view text) {
    // The buffer only grows, so that a piece costs no clearing of it.
    const size_t bound = cp1251::utf8Bound(text.size());
    if (converted_.size() < bound)
        converted_.resize(bound);
    const char* end = cp1251::writeUtf8(text, converted_.data());
    out_.write(converted_.data(), end - converted_.data());
}

void CliContext::printPagePiece(std::string_view piece) {
    printPage(completedPieces(piece));
}

void CliContext::finishPage() {
    // Whatever tail is still held is written as it is; if this is not called after the last piece,
    // those bytes are never printed.
    printPage(pieceTail_);
    pieceTail_.clear();
}

void CliContext::printPiece(std::string_view piece) {
    print(completedPieces(piece));
}

void CliContext::finishPieces() {
    print(pieceTail_);
    pieceTail_.clear();
}

bool parseDecimal(std::string_view text, unsigned long long& value) {
    // Only plain digits pass, and from_chars reports a value beyond unsigned long long as an
    // error, so "007" gives 7 while 18446744073709551616 fails.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

void CliContext::error(const std::string& utf8Message) {
    err_ << "quorvel-cli: " << utf8Message << '\n';
}

MainSettings CliContext::mainSettings() const {
    MainSettings stored;
    stored.load(settings, dataFolder);
    return stored;
}

bool CliContext::prepareEngine(Engine& engine, bool loadBase) {
    if (seed)
        engine.random().setSeed(*seed);
    const std::string baseName = mainSettings().baseName;
    // The seed is set first so the engine's draws are reproducible; with loadBase false the
    // editable base only receives the active base's name and nothing is read.
    if (!loadBase) {
        engine.editableBase().setName(baseName);
        return true;
    }
    if (IoError e = engine.loadBase(baseName); e.failed()) {
        error("cannot load the base " + e.path + ": " + e.reason);
        return false;
    }
    return true;
}

} // namespace quorvel
