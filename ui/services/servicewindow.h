#pragma once

#include <QWidget>

#include "services/windowposition.h"

class QPlainTextEdit;

namespace quorvel {

class FeatureHost;

// A top-level window of the «Сервисы» tab. It lives as long as the main
// window, is hidden until its button is pressed, reads its settings keys
// once the main window has started up and writes them when the main window
// saves its settings at exit.
class ServiceWindow : public QWidget {
    Q_OBJECT
  public:
    ServiceWindow(FeatureHost& host, const QString& title);

    // Shows the window in front of the others.
    void reveal();

    virtual void loadSettings() = 0;
    virtual void saveSettings() = 0;

    // Lets the window start work on the engine, or not: while another
    // window or the main window runs the engine, the shared word table must
    // stay theirs.
    virtual void setEngineFree(bool free) { Q_UNUSED(free); }

  signals:
    // The window starts or ends work on the engine.
    void engineBusy(bool busy);

  protected:
    // Moves the window to its saved place, or notes where it is now.
    void placeAt(const WindowPosition& position);
    void notePosition(WindowPosition& position) const;

    // The lines of a multi-line field as the user sees them: a final line
    // break does not start another line, and an empty field has none.
    static QStringList linesOf(const QPlainTextEdit* field);

    // Copies the upper text of the main window, and its wrapping, into field.
    void takeUpperText(QPlainTextEdit* field) const;
    // Replaces the upper text, keeping the old one for undo.
    void giveUpperText(const QString& text);

    FeatureHost& host_;
};

} // namespace quorvel
