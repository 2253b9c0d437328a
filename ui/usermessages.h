#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// Message boxes shown to the user. The windows call these instead of
// QMessageBox directly so that tests can record the messages instead of
// blocking on a modal box.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void warning(QWidget* parent, const QString& text);
    virtual void error(QWidget* parent, const QString& text);
    virtual void information(QWidget* parent, const QString& text);
    // Asks with OK and Cancel; true for OK.
    virtual bool confirm(QWidget* parent, const QString& text);
};

// The text shown for a failed file operation.
QString ioErrorText(const std::string& path, const std::string& reason);

} // namespace quorvel
