#pragma once

#include <QStringList>

#include "ui/usermessages.h"

namespace quorvel::test {

// Keeps the messages a window would show instead of opening modal boxes.
class RecordingMessages : public UserMessages {
  public:
    void warning(QWidget*, const QString& text) override { warnings << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    void information(QWidget*, const QString& text) override { infos << text; }
    bool confirm(QWidget*, const QString& text) override {
        questions << text;
        return confirmAnswer;
    }

    QStringList warnings, errors, infos, questions;
    bool confirmAnswer = true;
};

} // namespace quorvel::test
