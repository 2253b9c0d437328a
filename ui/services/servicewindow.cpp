/*
 * Provides the common base of the service windows: a top-level window owned by the main window,
 * placement from and to a saved position, and exchange of text with the main window's upper text.
 */
#include "ui/services/servicewindow.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/featurehost.h"
#include "ui/windowplacement.h"

namespace quorvel {

ServiceWindow::ServiceWindow(FeatureHost& host, const QString& title)
    : QWidget(host.window(), Qt::Window), host_(host) {
    setWindowTitle(title);
}

void ServiceWindow::reveal() {
    show();
    raise();
    activateWindow();
}

void ServiceWindow::placeAt(const WindowPosition& position) {
    // Uses the current size, so subclasses call resize before loadSettings places them.
    placeWindow(this, {position.left, position.top}, size());
}

void ServiceWindow::notePosition(WindowPosition& position) const {
    position.left = x();
    position.top = y();
}

QStringList ServiceWindow::linesOf(const QPlainTextEdit* field) {
    QString text = field->toPlainText();
    if (text.isEmpty())
        return {};
    // Example: "a\nb\n" gives a and b, while a field holding only a line break gives one empty
    // line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void ServiceWindow::takeUpperText(QPlainTextEdit* field) const {
    const QTextEdit* upper = host_.upperText();
    field->setPlainText(upper->toPlainText());
    // Any wrap mode other than NoWrap becomes wrapping at the widget width.
    field->setLineWrapMode(upper->lineWrapMode() == QTextEdit::NoWrap
                               ? QPlainTextEdit::NoWrap
                               : QPlainTextEdit::WidgetWidth);
}

void ServiceWindow::giveUpperText(const QString& text) {
    // Undo is stored before the text changes, so it keeps the previous text.
    host_.storeUndo();
    host_.setUpperText(text);
}

} // namespace quorvel
