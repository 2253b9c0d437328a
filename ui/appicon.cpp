/*
 * Paints the program's icon at 16, 32 and 64 pixels and adds each size as a pixmap of one QIcon,
 * so Qt can choose the size nearest to what it needs.
 */
#include "ui/appicon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace quorvel {

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x1F, 0x5F, 0xBF));
        p.setPen(Qt::NoPen);
        // The corner radius is a sixth of the side, and the letter is three quarters of it: at 16
        // pixels that is a 2.67 px radius and a 12 px letter.
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont font;
        font.setBold(true);
        font.setPixelSize(size * 3 / 4);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("Q"));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quorvel
