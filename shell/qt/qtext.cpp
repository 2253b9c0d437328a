/*
 * Thin wrappers that route every QString conversion through UTF-8. Qt hands over or takes UTF-8
 * bytes, and the cp1251 routines turn them into or out of the engine's code page. The list forms
 * convert line by line, keeping the order.
 */
#include "shell/qt/qtext.h"

#include "engine/text/cp1251.h"
#include "engine/text/linebreaks.h"

namespace quorvel {

QString fromCp1251(const std::string& bytes) {
    return QString::fromStdString(cp1251::toUtf8(bytes));
}

std::string toCp1251(const QString& text) {
    return cp1251::fromUtf8(text.toStdString());
}

std::string toCarriedText(const QString& text) {
    return cp1251::fromUtf8Carrying(text.toStdString());
}

bool toCp1251Exactly(const QString& text, std::string& bytes) {
    return cp1251::fromUtf8Exactly(text.toStdString(), bytes);
}

std::string toEngineText(const QString& text) {
    // Characters the code page lacks are carried first, and only then are LF breaks turned into CR
    // LF on the code-page bytes.
    return withCrLf(toCarriedText(text));
}

QString fromEngineText(const std::string& bytes) {
    // LF breaks are restored on the raw bytes before decoding, the reverse order of toEngineText.
    return fromCp1251(withLf(bytes));
}

QStringList fromCp1251(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& l : lines)
        out << fromCp1251(l);
    return out;
}

std::vector<std::string> toCp1251(const QStringList& lines) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(lines.size()));
    for (const QString& l : lines)
        out.push_back(toCp1251(l));
    return out;
}

} // namespace quorvel
