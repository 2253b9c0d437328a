/*
 * Start-up helpers that set state for the whole QApplication. One sets the names, the window icon
 * and a tooltip style sheet; the other makes Russian the default locale and loads Qt's own
 * translation catalog.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/appicon.h"

namespace quorvel {

void applyApplicationLook(QApplication& app) {
    app.setApplicationName(QStringLiteral("quorvel"));
    app.setApplicationDisplayName(QStringLiteral("Синонимайзер Quorvel"));
    app.setWindowIcon(appIcon());
    // A style sheet on the application reaches the tooltip of every widget.
    app.setStyleSheet(QStringLiteral("QToolTip { background-color: #00FF00; color: black; }"));
}

void installRussianLanguage(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt's own dialogs and buttons (Debian package qt6-translations-l10n).
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace quorvel
