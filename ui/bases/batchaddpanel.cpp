/*
 * Builds a raised frame that floats over the main window, starts hidden, and holds a head-word
 * field and a multi-line list of synonyms. Adding converts the head word and every line to CP1251
 * exactly, passes them all to addSynonymBatch in one call, and tells the host when at least one
 * pair went in. The press, move and release handlers let the user drag the frame by any spot whose
 * mouse events reach it.
 */
#include "ui/bases/batchaddpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bases/messages.h"
#include "bases/pairadder.h"
#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"

namespace quorvel {

BatchAddPanel::BatchAddPanel(FeatureHost& host) : QFrame(host.window()), host_(host) {
    setObjectName(QStringLiteral("batchAddPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Добавить синонимы пакетно"), this), 1);
    close_ = new QToolButton(this);
    close_->setText(QStringLiteral("Х"));
    close_->setToolTip(QStringLiteral("Закрыть"));
    close_->setAutoRaise(true);
    titleRow->addWidget(close_);
    layout->addLayout(titleRow);

    headWord_ = new QLineEdit(this);
    layout->addWidget(headWord_);
    layout->addWidget(new QLabel(QStringLiteral("Каждый синоним с новой строки"), this));
    lines_ = new QPlainTextEdit(this);
    layout->addWidget(lines_, 1);
    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral("Добавить"), this);
    addAndClose_ = new QPushButton(QStringLiteral("Добавить и закрыть"), this);
    buttons->addWidget(add_);
    buttons->addWidget(addAndClose_);
    layout->addLayout(buttons);
    resize(280, 320);
    hide();

    connect(add_, &QPushButton::clicked, this, &BatchAddPanel::addLines);
    connect(addAndClose_, &QPushButton::clicked, this, &BatchAddPanel::addLinesAndClose);
    // The close button only hides the panel; the fields keep their text until the next toggle
    // resets them.
    connect(close_, &QToolButton::clicked, this, &QWidget::hide);
}

void BatchAddPanel::setHeadWord(const QString& word) {
    headWord_->setText(word);
}

void BatchAddPanel::clearLines() {
    lines_->clear();
}

void BatchAddPanel::centre() {
    // Positions are in main-window coordinates, since the window is the parent. With a window 800
    // wide and the panel 280 wide, x = 400 - 140 = 260.
    move(host_.window()->width() / 2 - width() / 2, host_.window()->height() / 2 - height() / 2);
}

void BatchAddPanel::addLines() {
    const QString text = lines_->toPlainText();
    // An empty list does nothing, with no check and no warning.
    if (text.isEmpty())
        return;
    std::string headWord;
    std::vector<std::string> lines;
    bool storable = toCp1251Exactly(headWord_->text(), headWord);
    // split keeps empty parts, so a trailing newline adds an empty line to the batch. Once
    // storable is false, the && skips converting the rest, and their emplaced slots stay empty.
    for (const QString& line : text.split(QLatin1Char('\n')))
        storable = storable && toCp1251Exactly(line, lines.emplace_back());
    // One line that cannot be stored blocks the whole batch, and nothing is added.
    if (!storable) {
        host_.messages().warning(host_.window(), fromCp1251(basemsg::notStorableInBase()));
        return;
    }
    const BatchAddResult result = addSynonymBatch(host_.engine().editableBase(), headWord, lines);
    if (result.added > 0)
        host_.baseChanged();
}

void BatchAddPanel::addLinesAndClose() {
    // The panel hides even when the warning was shown or nothing was added.
    addLines();
    hide();
}

void BatchAddPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // This is the press point inside the panel. While dragging, the top-left goes to the
        // pointer in parent coordinates minus this offset: a press at (10,5) with the pointer at
        // (300,200) moves the panel to (290,195).
        grabOffset_ = event->position().toPoint();
    }
    // The base handler still runs, so the usual frame handling of the event is kept.
    QFrame::mousePressEvent(event);
}

void BatchAddPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_)
        move(mapToParent(event->position().toPoint()) - grabOffset_);
    QFrame::mouseMoveEvent(event);
}

void BatchAddPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any button ends the drag.
    dragging_ = false;
    QFrame::mouseReleaseEvent(event);
}

} // namespace quorvel
