// The features that live in windows and controllers of their own. Each is
// created here with the window's feature host and the widgets it binds to;
// none of them sees the main window itself.

#include "ui/bases/basespanel.h"
#include "ui/bases/bulkoperations.h"
#include "ui/bases/correctioneditor.h"
#include "ui/bases/stopwordseditor.h"
#include "ui/browser/browserfeatures.h"
#include "ui/mainfeaturehost.h"
#include "ui/mainwindow.h"
#include "ui/services/servicewindows.h"
#include "ui/wordediting/wordclicks.h"

namespace quorvel {

void MainWindow::installFeatures() {
    FeatureHost& host = *featureHost_;
    auto* bases = new BasesPanel(host, basesTab_);
    new BulkOperations(host, basesTab_);
    auto* corrections = new CorrectionEditor(host, basesTab_);
    connect(bases, &BasesPanel::correctionEditorRequested, corrections, &CorrectionEditor::reveal);
    auto* stopWords = new StopWordsEditor(host, stopWordsTab_);
    new WordClicks(host,
                   {pageView_, templatePanel_, synonymWindow_, wordsWithout_, wordsWith_,
                    interfaceTab_, synonymsTab_},
                   bases, stopWords);
    new ServiceWindows(host, servicesTab_);
    new BrowserFeatures(host, {pageView_, tabs_}, *processing_);
}

} // namespace quorvel
