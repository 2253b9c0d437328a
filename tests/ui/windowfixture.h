#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "tests/ui/recordingmessages.h"
#include "ui/mainwindow.h"

namespace quorvel::test {

// A fresh temporary folder for one window test: files written and read in
// Windows-1251 below it, and a main window on its "data" folder whose
// messages are recorded instead of shown.
class WindowFixture {
  protected:
    std::unique_ptr<QTemporaryDir> dir_;
    RecordingMessages messages_;

    // Called from each test's init(): a new folder and no messages yet.
    void freshFolder() {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_ = {};
    }
    QString path(const QString& relative) const { return dir_->filePath(relative); }
    std::string file(const QString& relative) const { return toPath(path(relative)); }
    void writeCp1251(const QString& relative, const QString& text) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QVERIFY(!writeFileAtomically(file(relative), toCp1251(text)).failed());
    }
    QString readCp1251(const QString& relative) const {
        std::string bytes;
        if (readFile(file(relative), bytes).failed())
            return QStringLiteral("<missing>");
        return fromCp1251(bytes);
    }
    MainWindow* open() {
        return new MainWindow({DataFolder(file(QStringLiteral("data"))),
                               path(QStringLiteral("zapusk.ini")), &messages_});
    }
};

} // namespace quorvel::test
