#pragma once

#include "ui/services/servicewindow.h"
#include "web/parser/parserrun.h"
#include "web/parser/parsersettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWebEngineView;

namespace quorvel {

class HttpClient;
class LinkTaker;

// «Парсер контента»: a list of pages, the markers and frame of the
// fragment to cut out of each, and where to save it. «Взять» fills the list
// with the links of a page (or of a numbered series of pages) through a
// browser; «Начать» runs ParserRun over the list. The fields live in the
// main settings file and in parser templates.
class ParserWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit ParserWindow(FeatureHost& host);

    void loadSettings() override;
    void saveSettings() override;

    // The fields as settings, and the other way.
    ParserSettings fieldSettings() const;
    void showSettings(const ParserSettings& settings);

    QLineEdit* addressField() const { return address_; }
    QPlainTextEdit* addressList() const { return list_; }
    QPlainTextEdit* outputPane() const { return output_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* takeButton() const { return take_; }
    QPushButton* clearButton() const { return clear_; }
    QComboBox* templateChooser() const { return templates_; }
    QCheckBox* htmOnlyBox() const { return htmOnly_; }
    QFrame* rangeHint() const { return hint_; }
    QWebEngineView* browser(); // created when first needed
    bool running() const { return run_->running(); }
    bool taking() const;

  public slots:
    // «Начать», and «Стоп» while a run goes.
    void startOrStop();
    // «Взять».
    void takeLinks();
    // «+».
    void saveTemplate();
    // Choosing a template in «Шаблон».
    void loadTemplate(const QString& name);

  private:
    QWidget* buildListSide();
    QWidget* buildRulesSide();
    void updateMarkerFields();
    void setBusy(bool busy);
    void pageDone(int index, const PageResult& result);
    void runFinished(bool stopped, const QString& error);
    void linksRead(int index, int count, const QString& page, const QStringList& links);
    void chooseFolder();
    std::string dataFolder() const;

    ParserSettings settings_;
    HttpClient* client_;
    ParserRun* run_;
    LinkTaker* taker_ = nullptr;
    QString takenSite_;
    QComboBox* templates_;
    QPushButton* saveTemplate_;
    QLineEdit* address_;
    QPushButton *take_, *hintButton_, *clear_;
    QCheckBox* htmOnly_;
    QFrame* hint_;
    QPlainTextEdit* list_;
    QWidget* browserBox_;
    QWebEngineView* view_ = nullptr;
    QLabel* browserStatus_;
    QPlainTextEdit *startMarker_, *endMarker_, *above_, *below_;
    QCheckBox *includeStart_, *includeEnd_;
    QCheckBox* cutOut_;
    QLineEdit *cutStart_, *cutEnd_;
    QCheckBox *cutRemovesStart_, *cutRemovesEnd_;
    QCheckBox* titleLine_;
    QLineEdit *titleStart_, *titleEnd_;
    QComboBox* takeMode_;
    QLineEdit *folder_, *prefix_, *counter_, *extension_;
    QCheckBox* oneFile_;
    QSpinBox* timing_;
    QPushButton* start_;
    QProgressBar* progress_;
    QPlainTextEdit* output_;
};

} // namespace quorvel
