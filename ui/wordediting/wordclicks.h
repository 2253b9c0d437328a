#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QWebEngineView;

namespace quorvel {

class BasesPanel;
class FeatureHost;
class InterfaceTab;
class StopWordsEditor;
class SynonymsTab;
class TemplatePanel;

// Word editing with the mouse after a run. A click in the upper text picks
// the word up: it goes into the word fields of the «Базы» and «Стоп-слова»
// tabs and the synonym editor, optionally onto the clipboard, and with the
// side panel «Синонимы для шаблона» or «Окно с синонимами» open the engine
// looks the word up alone to fill them. Ctrl-clicks build a phrase.
// «Слово для шаблона» puts a template group of the ticked synonyms in place
// of the word; a click in «Окно с синонимами» replaces the selection with
// the synonym; clicks in «Слова без синонимов» and «Слова с синонимами»
// pick their words up, the first also marking the word in the processing
// page. Also: the upper text's context menu, and Ctrl+A / Ctrl+C in the
// two word lists.
class WordClicks : public QObject {
    Q_OBJECT
  public:
    // The widgets the clicks come from and go to besides the upper text.
    struct Widgets {
        QWebEngineView* page = nullptr;
        TemplatePanel* templatePanel = nullptr;
        QListWidget* synonymWindow = nullptr;
        QListWidget* wordsWithout = nullptr;
        QListWidget* wordsWith = nullptr;
        // «Копировать при клике» and the side-panel switches.
        const InterfaceTab* interface = nullptr;
        // The template marks.
        const SynonymsTab* synonyms = nullptr;
    };
    WordClicks(FeatureHost& host, const Widgets& widgets, BasesPanel* bases,
               StopWordsEditor* stopWords);

    // A click on the character at index (0-based) of the upper text.
    void clickAt(int index, bool ctrlHeld);

    // The word picked up last in the upper text, to be replaced by a
    // template group: start (1-based) and length; length 0 means none.
    int rememberedStart() const { return rememberedStart_; }
    int rememberedLength() const { return rememberedLength_; }

    QMenu* contextMenu() const { return contextMenu_; }

  public slots:
    // «Слово для шаблона».
    void useTemplateWord();
    // A click in «Окно с синонимами».
    void replaceWithSynonym(QListWidgetItem* item);
    // A click in «Слова без синонимов».
    void pickWordWithoutSynonyms(QListWidgetItem* item);
    // A click in «Слова с синонимами».
    void pickWordWithSynonyms(QListWidgetItem* item);
    // Marks every occurrence of word in the page shown below the text.
    void markInPage(const QString& word);
    // Enables the items of the context menu for the text as it is now.
    void updateContextMenu();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool panelsOpen() const;
    void selectInText(int start, int length);
    void lookUpInEngine(const QString& phrase);
    void forgetTemplateWord();
    void buildContextMenu();
    bool handleListKey(QListWidget* list, QEvent* event);
    int characterAt(const QPoint& viewportPos) const;

    FeatureHost& host_;
    Widgets w_;
    BasesPanel* bases_;
    StopWordsEditor* stopWords_;
    int rememberedStart_ = 0;
    int rememberedLength_ = 0;
    QPoint pressPos_;
    bool forwarding_ = false; // the release goes to the text control first
    bool pageLoading_ = false;
    QMenu* contextMenu_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* clear_ = nullptr;
};

} // namespace quorvel
