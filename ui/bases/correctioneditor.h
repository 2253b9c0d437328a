#pragma once

#include <QWidget>

#include "bases/correctionlists.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quorvel {

class BasesTab;
class FeatureHost;

// The hidden correction-list editor of the «Базы» tab, shown once its code
// word is searched for: four tabs that append one line each to the
// correction lists in "ords", the test of a junk ending against the known
// word forms of "sin.txt", «Убрать повторы в мусоре» and the option
// «Автоотсев мусора». A double click in a field of the tabs pastes the
// clipboard into it; one in the "sin.txt" field copies the field.
class CorrectionEditor : public QWidget {
    Q_OBJECT
  public:
    CorrectionEditor(FeatureHost& host, BasesTab* tab);

    QTabWidget* tabs() const { return tabs_; }
    // The fields of a tab (the second is null for «Удалить») and its button.
    QLineEdit* firstField(CorrectionTab tab) const;
    QLineEdit* secondField(CorrectionTab tab) const;
    QPushButton* addButton(CorrectionTab tab) const;
    QLineEdit* knownFormField() const { return knownForm_; }
    QPushButton* knownFormSearchButton() const { return knownFormSearch_; }
    QCheckBox* junkFilter() const { return junkFilter_; }
    QPushButton* junkRepeatsButton() const { return junkRepeats_; }

  public slots:
    // Makes the editor visible until the program ends.
    void reveal();
    // «Добавить» on a tab.
    void append(CorrectionTab tab);
    // «Поиск» in "sin.txt".
    void searchKnownForms();
    // «Убрать повторы в мусоре».
    void removeJunkRepeats();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TabWidgets {
        QLineEdit* first = nullptr;
        QLineEdit* second = nullptr;
        QPushButton* add = nullptr;
    };
    void addTab(CorrectionTab tab, const QString& title, const QString& heading,
                const QString& firstLabel, const QString& secondLabel);
    const TabWidgets& tab(CorrectionTab t) const { return tabWidgets_[static_cast<int>(t)]; }

    FeatureHost& host_;
    QTabWidget* tabs_;
    TabWidgets tabWidgets_[4];
    QLineEdit* knownForm_;
    QPushButton* knownFormSearch_;
    QCheckBox* junkFilter_;
    QPushButton* junkRepeats_;
};

} // namespace quorvel
