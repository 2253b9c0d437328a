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

    QStringList warnings, errors, infos;
};

} // namespace quorvel::test
