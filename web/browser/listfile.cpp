/*
 * Reads and writes line lists stored in Windows-1251, converting each line to and from the UTF-8
 * that QString is built from.
 */
#include "web/browser/listfile.h"

#include "engine/text/cp1251.h"

namespace quorvel {

// The list is cleared first, so a failed read returns with no lines; lines that are only blanks
// are dropped, while kept lines stay untrimmed.
IoError readListFile(const std::string& path, QStringList& lines) {
    lines.clear();
    std::vector<std::string> raw;
    if (IoError e = readLines(path, raw); e.failed())
        return e;
    for (const std::string& line : raw) {
        const QString text = QString::fromStdString(cp1251::toUtf8(line));
        if (!text.trimmed().isEmpty())
            lines << text;
    }
    return {};
}

IoError writeListFile(const std::string& path, const QStringList& lines) {
    std::string bytes;
    for (const QString& line : lines)
        bytes += cp1251::fromUtf8(line.toStdString()) + "\r\n";
    return writeFileAtomically(path, bytes);
}

} // namespace quorvel
