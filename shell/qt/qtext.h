#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The edge between the engine's Windows-1251 byte strings and Qt's QString.
namespace quorvel {

QString fromCp1251(const std::string& bytes);
std::string toCp1251(const QString& text);
// Text for the engine: characters the code page lacks are carried through
// (see cp1251::appendCarried) instead of becoming '?'; fromCp1251 gives
// them back.
std::string toCarriedText(const QString& text);
// The same only when nothing is lost: false for a text holding a character
// the code page lacks (toCp1251 would turn it into "?").
bool toCp1251Exactly(const QString& text, std::string& bytes);

QStringList fromCp1251(const std::vector<std::string>& lines);

// A text of the editor for the engine (line breaks as CR LF) and back (line
// breaks as the editor's LF).
std::string toEngineText(const QString& text);
QString fromEngineText(const std::string& bytes);
std::vector<std::string> toCp1251(const QStringList& lines);

// A file-system path (UTF-8 on this platform) to and from QString.
inline QString fromPath(const std::string& path) {
    return QString::fromStdString(path);
}
inline std::string toPath(const QString& path) {
    return path.toStdString();
}

} // namespace quorvel
