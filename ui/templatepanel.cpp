/*
 * Builds the side panel for template synonyms: a «clear» button, a grid of seven character buttons
 * four to a row, a sorted synonym list that takes all spare height, and the «Слово для шаблона»
 * button below it. A character button only emits characterRequested with its bare character, and
 * the code that connects to that signal does the inserting.
 */
#include "ui/templatepanel.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

TemplatePanel::TemplatePanel(QWidget* parent) : QWidget(parent) {
    // Captions turn green under the mouse.
    setStyleSheet(QStringLiteral("QPushButton:hover { color: green; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    clear_ = new QPushButton(QStringLiteral("clear"), this);
    clear_->setToolTip(QStringLiteral("Убирает мусор, повторы {{ |} ||"));
    layout->addWidget(clear_);

    auto* characters = new QGridLayout;
    // Each pair holds the caption shown, padded with blanks, and the bare character that is sent
    // and used in the object name, for example "char_{".
    const QString buttons[][2] = {
        {QStringLiteral(" { "), QStringLiteral("{")}, {QStringLiteral(" } "), QStringLiteral("}")},
        {QStringLiteral(" [ "), QStringLiteral("[")}, {QStringLiteral(" ] "), QStringLiteral("]")},
        {QStringLiteral(" < "), QStringLiteral("<")}, {QStringLiteral(" > "), QStringLiteral(">")},
        {QStringLiteral(" | "), QStringLiteral("|")}};
    int cell = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b[0], this);
        button->setObjectName(QStringLiteral("char_") + b[1]);
        // The lambda outlives this loop and the local array, so it captures its own copy of the
        // character.
        const QString character = b[1];
        connect(button, &QPushButton::clicked, this,
                [this, character] { emit characterRequested(character); });
        // The button's row is cell / 4 and its column is cell % 4. Cell 5 ('>') lands at row 1,
        // column 1, so the first row holds { } [ ] and the second holds < > |.
        characters->addWidget(button, cell / 4, cell % 4);
        ++cell;
    }
    layout->addLayout(characters);

    synonyms_ = new QListWidget(this);
    synonyms_->setSortingEnabled(true);
    // Stretch 1 gives the list every pixel of height the buttons don't need.
    layout->addWidget(synonyms_, 1);
    templateWord_ = new QPushButton(restingCaption(), this);
    layout->addWidget(templateWord_);
}

} // namespace quorvel
