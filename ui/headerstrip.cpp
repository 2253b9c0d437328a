/*
 * Builds a row of four framed labels, each holding its caption and figure as one string.
 * setSection ignores any index outside 0 to 3, and section returns an empty string for one. reset
 * writes the zero texts, and the constructor calls it, so the strip starts with them.
 */
#include "ui/headerstrip.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quorvel {

HeaderStrip::HeaderStrip(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 4; ++i) {
        sections_[i] = new QLabel(this);
        sections_[i]->setFrameShape(QFrame::StyledPanel);
        // Stretch 1 on every label splits the strip's width evenly between the four.
        layout->addWidget(sections_[i], 1);
    }
    reset();
}

void HeaderStrip::setSection(int index, const QString& text) {
    if (index >= 0 && index < 4)
        sections_[index]->setText(text);
}

QString HeaderStrip::section(int index) const {
    return (index >= 0 && index < 4) ? sections_[index]->text() : QString();
}

void HeaderStrip::reset() {
    setSection(0, QStringLiteral("Слов в тексте: 0"));
    setSection(1, QStringLiteral("Найдено с синонимами: 0"));
    setSection(2, QStringLiteral("Заменено синонимов: 0"));
    setSection(3, QStringLiteral("Отличие до/после: 0/0"));
}

} // namespace quorvel
