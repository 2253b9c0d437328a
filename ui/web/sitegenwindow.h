#pragma once

#include "ui/services/servicewindow.h"
#include "web/sitegen/sitegenerator.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWebEngineView;

namespace quorvel {

class TemplateEditor;

// «Генератор сайтов»: the generator's fields, the template editor and the
// result in a browser. The fields live in "setgen.ini"; the generation
// itself is generateSite().
class SiteGenWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit SiteGenWindow(FeatureHost& host);

    void loadSettings() override;
    void saveSettings() override;

    // The fields as settings, and the other way.
    SiteSettings fieldSettings() const;
    void showSettings(const SiteSettings& settings);

    QComboBox* templateChooser() const { return templates_; }
    QPlainTextEdit* keywordList() const { return keywords_; }
    QComboBox* emphasisChoice() const { return emphasis_; }
    QPushButton* generateButton() const { return generate_; }
    QTabWidget* tabs() const { return tabs_; }
    TemplateEditor* templateEditor() const { return editor_; }
    QWebEngineView* resultView(); // created when first needed
    QLabel* statusText() const { return status_; }

  public slots:
    // «Генерировать сайт».
    void generate();
    // `loadkatalog`: lists the templates, the first one selected.
    void loadTemplates();

  private:
    QWidget* buildSettingsTab();
    void tabShown(int index);
    void saveTemplate();
    QString templatePagePath() const;
    QString settingsFile() const;
    void chooseFolder(QLineEdit* field, const QString& title);

    SiteSettings settings_;
    QTabWidget* tabs_;
    QComboBox* templates_;
    QLineEdit *url_, *textFolder_, *title_, *keywordFile_, *headingStart_, *headingEnd_;
    QLineEdit *code_, *output_, *readMore_;
    QLineEdit* menu_[5];
    QPlainTextEdit *tags_, *description_, *userText_, *keywords_;
    QButtonGroup *siteType_, *mainPage_;
    QSpinBox *previewCount_, *previewLength_;
    QCheckBox* linkClient_;
    QComboBox* emphasis_;
    QPushButton* generate_;
    TemplateEditor* editor_;
    QWidget* resultTab_;
    QWebEngineView* view_ = nullptr;
    QLabel* status_;
    QProgressBar* progress_;
};

} // namespace quorvel
