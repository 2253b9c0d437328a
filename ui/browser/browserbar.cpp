/*
 * Builds the browser bar as one margin-free horizontal row of widgets, each with an object name.
 * The bar only creates and lays out the widgets; BrowserController connects them to their work.
 */
#include "ui/browser/browserbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace quorvel {

BrowserBar::BrowserBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button has auto-default switched off, so none of them becomes the default button that
    // Enter would press.
    auto button = [this, layout](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        layout->addWidget(b);
        return b;
    };
    back = button(QStringLiteral("<<"), "browserBack");
    forward = button(QStringLiteral(">>"), "browserForward");
    reload = button(QStringLiteral("Обновить"), "browserReload");
    // Back and forward start disabled because the view has no history yet; the controller enables
    // them as the view's history allows.
    back->setEnabled(false);
    forward->setEnabled(false);

    address = new QComboBox(this);
    address->setObjectName(QStringLiteral("browserAddress"));
    address->setEditable(true);
    // «Перейти» decides what enters the history, not the combo box.
    address->setInsertPolicy(QComboBox::NoInsert);
    address->lineEdit()->setPlaceholderText(QStringLiteral("Адрес веб-страницы"));
    // Stretch factor 1 gives the address box all the width the buttons leave free.
    layout->addWidget(address, 1);

    go = button(QStringLiteral("Перейти"), "browserGo");
    clearList = new QToolButton(this);
    clearList->setObjectName(QStringLiteral("browserClearList"));
    clearList->setText(QStringLiteral("Очистить список"));
    clearList->setToolTip(QStringLiteral("Очистить список адресов"));
    layout->addWidget(clearList);
    bookmarks = button(QStringLiteral("Закладки"), "browserBookmarks");
}

} // namespace quorvel
