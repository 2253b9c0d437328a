#pragma once

#include <array>

#include "services/batch/batchsettings.h"
#include "services/batch/enginelineprocessor.h"
#include "services/batch/outputnaming.h"
#include "ui/services/servicewindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSoundEffect;
class QVBoxLayout;

namespace quorvel {
class BatchTranslation;
class HttpClient;
} // namespace quorvel

namespace quorvel {

// «Пакетная обработка»: runs the synonymization engine over whole files,
// one output file per input, with the base, mode and options of the main
// window. The list holds one file path per line; a finished file's line
// becomes its result line.
class BatchWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit BatchWindow(FeatureHost& host);

    QPlainTextEdit* fileList() const { return list_; }
    QWidget* settingsPanel() const { return panel_; }
    QRadioButton* outputButton(OutputChoice choice) const;
    QLineEdit* outputFolderField() const { return folder_; }
    // «*.txt», «*.htm», «*.html», «*.php», «*.sql».
    QCheckBox* extensionSwitch(int index) const { return extensions_[static_cast<size_t>(index)]; }
    QComboBox* melodyList() const { return melody_; }
    QCheckBox* melodySwitch() const { return playMelody_; }
    QPushButton* synonymizeButton() const { return synonymize_; }
    QPushButton* templateButton() const { return template_; }
    // «Перевести с », «на», the translator, and «Перевести».
    QComboBox* sourceLanguageList() const { return sourceLanguage_; }
    QComboBox* targetLanguageList() const { return targetLanguage_; }
    QComboBox* translatorList() const { return translator_; }
    QPushButton* translateButton() const { return translate_; }
    QProgressBar* gauge() const { return gauge_; }
    QLabel* statusLine() const { return status_; }
    // True when no run is going.
    bool idle() const { return idle_; }

    void loadSettings() override;
    void saveSettings() override;
    void setEngineFree(bool free) override;

    // The list commands behind their dialogs.
    void addFile(const QString& path);
    void addFolder(const QString& folder);
    void setOutputFolder(const QString& folder);

  public slots:
    // «Синонимизировать» and «Подготовить к размножению»; pressed during a
    // run, either one aborts it.
    void run(BatchCommand command);
    // «Перевести»: translates every listed file; pressed during the run, it
    // stops it.
    void translateFiles();
    // «Удалить»: the selected text, then the empty lines it leaves.
    void removeSelection();
    // «Удалить все».
    void removeAll();
    // «Выбрать»: a folder dialog for «Куда:».
    void chooseOutputFolder();
    // The button "Прослушать".
    void playChosenMelody();

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Listener;

    void buildFileList(QVBoxLayout* panelLayout);
    QHBoxLayout* buildExtensionRow();
    QGroupBox* buildOutputGroup();
    QHBoxLayout* buildMelodyRow();
    QHBoxLayout* buildLanguageRow();
    QFrame* buildTip();
    QHBoxLayout* buildCommandRow();
    void abortRun();
    void showIdle();
    OutputChoice outputChoice() const;
    void playMelody(const std::string& file);
    void setListLine(size_t index, const QString& line);
    void translationEnded(const QString& error);

    BatchSettings settings_;
    QWidget* panel_;
    QPlainTextEdit* list_;
    std::array<QCheckBox*, 5> extensions_{};
    QRadioButton* sameFolder_;
    QRadioButton* replaceFiles_;
    QRadioButton* toFolder_;
    QLineEdit* folder_;
    QComboBox* melody_;
    QCheckBox* playMelody_;
    QFrame* tip_;
    QPushButton* synonymize_;
    QPushButton* template_;
    QComboBox* sourceLanguage_;
    QComboBox* targetLanguage_;
    QComboBox* translator_;
    QPushButton* translate_;
    HttpClient* client_;
    BatchTranslation* translation_ = nullptr;
    bool translationStopped_ = false;
    QProgressBar* gauge_;
    QLabel* status_;
    QSoundEffect* sound_ = nullptr;
    bool idle_ = true;
    // Until the run call returns; an abort shows the window idle earlier.
    bool running_ = false;
    bool engineFree_ = true;
};

} // namespace quorvel
