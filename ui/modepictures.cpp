/*
 * Draws each mode picture at run time as a 32 by 32 icon: a filled circle with a short white bold
 * label, both looked up by picture number in a small table. Any number not in the table gets a
 * grey circle labelled «П».
 */
#include "ui/modepictures.h"

#include <QPainter>
#include <QPixmap>

namespace quorvel {

QIcon modePicture(int picture) {
    struct Look {
        int picture;
        const char16_t* label;
        QColor colour;
    };
    static const Look looks[] = {
        {35, u"А1", QColor(0xC0, 0x30, 0x30)}, {36, u"А2", QColor(0xB0, 0x70, 0x20)},
        {37, u"А3", QColor(0x30, 0x90, 0x40)}, {40, u"Р1", QColor(0xA0, 0x20, 0x60)},
        {38, u"Р2", QColor(0x80, 0x50, 0x20)}, {39, u"Р3", QColor(0x20, 0x70, 0x90)},
    };
    QString label = QStringLiteral("П");
    QColor colour(0x60, 0x60, 0x60);
    // The loop does not stop at a match. Each number appears once in the table, so at most one
    // entry applies. For example, 38 gives «Р2» and its colour.
    for (const Look& l : looks) {
        if (l.picture == picture) {
            label = QString::fromUtf16(l.label);
            colour = l.colour;
        }
    }
    // The pixmap is filled transparent first, so the corners outside the circle stay see-through
    // on any tool-bar background.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    QFont font;
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, label);
    p.end();
    return QIcon(pixmap);
}

} // namespace quorvel
