// quorvel: the desktop program.

#include <QApplication>

#include "shell/datafolder.h"
#include "shell/qt/runningmarker.h"
#include "ui/mainwindow.h"
#include "ui/theme.h"

int main(int argc, char** argv) {
    // Qt needs this attribute set before the QApplication exists; the main window's QWebEngineView
    // relies on shared OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    quorvel::applyApplicationLook(app);
    quorvel::installRussianLanguage(app);

    quorvel::MainWindowContext context{quorvel::DataFolder::besideExecutable(),
                                       quorvel::RunningMarker::defaultPath(), nullptr};
    // The window deletes itself on close (WA_DeleteOnClose), so nothing here keeps or frees it.
    auto* window = new quorvel::MainWindow(context);
    window->showAsSaved();
    return app.exec();
}
