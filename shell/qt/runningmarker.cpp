/*
 * Keeps one integer in an INI file through QSettings, opening a fresh store for each read and
 * write. checkAndSet reads before it writes, so a first start sees 0 and leaves 1.
 */
#include "shell/qt/runningmarker.h"

#include <QSettings>
#include <QStandardPaths>

namespace quorvel {

QString RunningMarker::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvel/zapusk.ini");
}

int RunningMarker::read() const {
    QSettings store(path_, QSettings::IniFormat);
    return store.value(QStringLiteral("zapusk/zapusk"), 0).toInt();
}

void RunningMarker::write(int value) {
    QSettings store(path_, QSettings::IniFormat);
    store.setValue(QStringLiteral("zapusk/zapusk"), value);
    // Flushed at once so the marker is on disk even if the process dies soon after.
    store.sync();
}

bool RunningMarker::checkAndSet() {
    if (read() != 0)
        return true;
    write(1);
    return false;
}

void RunningMarker::clear() {
    write(0);
}

} // namespace quorvel
