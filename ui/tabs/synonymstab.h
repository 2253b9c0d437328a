#pragma once

#include <QWidget>

#include "engine/host.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace quorvel {

// The «Синонимы» tab: the processing options, the two lists, the template
// characters and the «Статистика» group.
class SynonymsTab : public QWidget {
    Q_OBJECT
  public:
    explicit SynonymsTab(QWidget* parent);

    QLabel* statLabel(Stat which) const { return stats_[static_cast<int>(which)]; }
    // Every statistics label back to "0" (the difference to "0/0").
    void resetStats();

    // Options with a settings key.
    QCheckBox* numbers;        // «Синонимизировать числа»
    QCheckBox* manualChoice;   // «Ручной выбор синонимов»
    QCheckBox* rememberChosen; // «Помнить выбранные»
    QCheckBox* shortWords; // «Обрабатывать слова менеее 3 символов»
    QCheckBox* collectChosen;     // «Отбирать выбранные в sup.txt»
    QCheckBox* twoWords;          // «из двух слов »
    QCheckBox* threeWords;        // «из трех слов »
    QCheckBox* highlight;         // «Выделять синонимы»
    QCheckBox* dropLineBreaks;    // «Убирать переводы строки»
    QCheckBox* realForms;         // «Только настоящие словоформы»
    QCheckBox* keepFunctionWords; // «Не заменять служебные слова»
    // Options that start at their design state in every run.
    QCheckBox* simpleReplace; // «Простая замена»
    QCheckBox* morpho;        // «Морфо»
    QCheckBox* swap;          // «Обмен»
    QComboBox* findCount;     // «Искать:»
    QComboBox* replaceStep;   // «Заменять слова:»
    QLineEdit* templateOpen;  // template characters
    QLineEdit* templateSep;
    QLineEdit* templateClose;
    // Shingle uniqueness of the result against the source text, set by «Готово».
    QLabel* uniqueness;

  private:
    QGroupBox* buildOptions();
    QGroupBox* buildCombinations();
    QFormLayout* buildLists();
    QGroupBox* buildTemplateChars();
    QGroupBox* buildStats();

    QLabel* stats_[7];
};

} // namespace quorvel
