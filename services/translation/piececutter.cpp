#include "services/translation/piececutter.h"

namespace quorvel {
namespace {

// The length of the next piece of rest, which is longer than limit.
qsizetype nextCut(const QString& rest, int limit) {
    const QLatin1String sentenceEnd(". ");
    // Character number limit (counting from 1) is index limit - 1.
    if (const qsizetype after = rest.indexOf(sentenceEnd, limit - 1); after >= 0)
        return after + 2;
    if (const qsizetype before = rest.lastIndexOf(sentenceEnd, limit - 2); before >= 0)
        return before + 2;
    if (const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), limit - 1); blank >= 0)
        return blank + 1;
    qsizetype cut = limit;
    if (cut > 1 && rest[cut - 1].isHighSurrogate())
        --cut;
    return cut;
}

} // namespace

QStringList cutIntoPieces(const QString& text, int limit) {
    QStringList pieces;
    qsizetype pos = 0;
    while (text.size() - pos > limit) {
        const QString rest = text.mid(pos);
        const qsizetype cut = nextCut(rest, limit);
        pieces << rest.left(cut);
        pos += cut;
    }
    if (pos < text.size() || pieces.isEmpty())
        pieces << text.mid(pos);
    return pieces;
}

} // namespace quorvel
