#pragma once

#include "services/density/densityanalyzer.h"
#include "ui/services/servicewindow.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quorvel {

// «Определение плотности слов»: counts the words, or two- or three-word
// phrases, of a text and lists them by frequency with their share of all
// words. Its result can fill the text optimizer.
class DensityWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit DensityWindow(FeatureHost& host);

    QPlainTextEdit* textField() const { return text_; }
    QTableWidget* grid() const { return grid_; }
    QLabel* statusLine() const { return status_; }
    // «Анализировать» (ids 0-2) and «Не анализировать слова менее» (ids 0-2).
    QButtonGroup* wordsChoice() const { return words_; }
    QButtonGroup* minLengthChoice() const { return minLength_; }
    QCheckBox* numbersSwitch() const { return numbers_; }
    QSpinBox* overSpin() const { return over_; }
    QCheckBox* autoCopySwitch() const { return autoCopy_; }
    QPushButton* analyzeButton() const { return analyze_; }

    void loadSettings() override;
    void saveSettings() override;
    void setEngineFree(bool free) override;

  public slots:
    // «Взять текст из главного окна»: the upper text and its wrapping.
    void takeMainText();
    // «Скопировать текст в главное окно».
    void giveMainText();
    // «Анализ».
    void analyze();
    // «Скопировать результат анализа в ''Оптимизатор текста'' и открыть для работы».
    void copyToOptimizer();
    // «Дабавить в оптимизатор текста» of the grid's pop-up menu.
    void addCurrentRowToOptimizer();

  signals:
    // The optimizer gets a new keyword list and text, and is shown.
    void optimizerFilled(const QStringList& keywords, const QString& text);
    // One keyword goes to the end of the optimizer's list.
    void optimizerKeywordAdded(const QString& keyword);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DensityOptions optionsFromWidgets() const;
    void showResult();

    WindowPosition position_ = densityWindowPosition();
    DensityResult result_;
    QPlainTextEdit* text_;
    QButtonGroup* words_;
    QButtonGroup* minLength_;
    QCheckBox* numbers_;
    QSpinBox* over_;
    QCheckBox* autoCopy_;
    QPushButton* analyze_;
    QTableWidget* grid_;
    QMenu* gridMenu_;
    QLabel* status_;
    bool working_ = false;
};

} // namespace quorvel
