// The features that live in windows and controllers of their own. Each is
// created here with the main window as its parent; it binds to the main
// window's widgets through its accessors, and to start-up through the
// startedUp() signal.

#include "ui/bases/basespanel.h"
#include "ui/bases/bulkoperations.h"
#include "ui/bases/correctioneditor.h"
#include "ui/bases/stopwordseditor.h"
#include "ui/browser/browserfeatures.h"
#include "ui/mainwindow.h"
#include "ui/services/servicewindows.h"
#include "ui/wordediting/wordclicks.h"

namespace quorvel {

void MainWindow::installFeatures() {
    auto* bases = new BasesPanel(this);
    new BulkOperations(this);
    auto* corrections = new CorrectionEditor(this);
    connect(bases, &BasesPanel::correctionEditorRequested, corrections, &CorrectionEditor::reveal);
    auto* stopWords = new StopWordsEditor(this);
    new WordClicks(this, bases, stopWords);
    new ServiceWindows(this);
    new BrowserFeatures(this);
}

} // namespace quorvel
