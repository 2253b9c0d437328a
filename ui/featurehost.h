#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QTextEdit;
class QWidget;

namespace quorvel {

class DataFolder;
class Engine;
class MainSettings;
class Settings;
class UserMessages;
struct IoError;

// What a feature of the main window (a panel, a service window, the word
// clicks, the processing commands) may use of the window: the shared engine
// and who holds it, the settings, messages, the upper text with its undo,
// notices, the status line and the tool bar. Features depend on this and
// on the widgets they are handed, never on the window itself.
class FeatureHost : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The window that features parent their windows and dialogs to.
    virtual QWidget* window() const = 0;

    // The engine all features share. Only one command works on it at a
    // time: check engineIdle() first, and claim it for work that lets the
    // window breathe in between.
    virtual Engine& engine() = 0;
    // No processing command is running and no feature holds the engine.
    virtual bool engineIdle() const = 0;
    // A feature window takes the engine for long work, or gives it back;
    // meanwhile the window's own engine commands wait.
    virtual void claimEngine() = 0;
    virtual void releaseEngine() = 0;
    // Copies what the option widgets say into the engine's options.
    virtual void syncEngineOptions() = 0;
    // The base in memory changed: its count caption follows.
    virtual void baseChanged() = 0;

    virtual Settings& settings() = 0;
    virtual MainSettings& options() = 0;
    virtual const DataFolder& data() const = 0;
    virtual UserMessages& messages() = 0;
    // The usual message for a file that could not be read or written.
    void showIoError(const IoError& error);

    // The upper text. Commands that replace it keep the old text first
    // (storeUndo), for «Отменить последнюю операцию».
    virtual QTextEdit* upperText() const = 0;
    virtual void storeUndo() = 0;
    // Replaces the text, without the styles of the old one.
    virtual void setUpperText(const QString& text) = 0;
    // Gives the upper text its font and colour from the options again.
    virtual void restyleUpperText() = 0;

    // The pop-up notice with these lines (unless notices are off).
    virtual void notify(const QStringList& lines, bool clearFirst = true) = 0;
    // "Quorvel :: " + status in the window's caption.
    virtual void setStatusCaption(const QString& status) = 0;
    // The status bar's text panel.
    virtual void setStatusText(const QString& text) = 0;
    // The status bar's progress bar at percent of 100, for work that is
    // not the engine's (a web page loading).
    virtual void setProgressPercent(int percent) = 0;
    // Puts a command on the tool bar, in front of the window's own ones.
    virtual void addCommand(QAction* action) = 0;

  signals:
    // Start-up finished: settings, lists and the base are loaded.
    void startedUp();
    // The window is about to save its settings: write your keys now.
    void savingSettings();
    // «Очистить все окна» ran: reset what you show.
    void windowsCleared();
};

} // namespace quorvel
