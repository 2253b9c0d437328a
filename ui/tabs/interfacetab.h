#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace quorvel {

// The «Интерфейс» tab: tray behaviour, the side panels, the colours of the
// processing page and the upper text's font.
class InterfaceTab : public QWidget {
    Q_OBJECT
  public:
    explicit InterfaceTab(QWidget* parent);

    QCheckBox* toTray;        // «Сворачивать в трей»
    QCheckBox* wordsWithout;  // «Выписывать слова без синонимов»
    QCheckBox* wordsWith;     // «Выписывать слова с синонимами»
    QCheckBox* templatePanel; // «Синонимы для шаблона»
    QCheckBox* synonymPanel;  // «Окно с синонимами»
    QCheckBox* copyOnClick; // «Копировать в буфер слово при нажатии»
    QLineEdit* pageBackground;  // «Цвет фона окна»
    QLineEdit* fieldBackground; // «Цвет фона» (words without synonyms)
    QLineEdit* fieldText;       // «Цвет текста»
    QComboBox* fontColour;      // colour of the upper text
    QComboBox* fontSize;        // size index: index * 2 + 8 points
    QCheckBox* bold;            // «жирный»
    QVBoxLayout* noticeLayout;  // where the pop-up notice settings go

    // The colour list of the upper text and the pop-up notice.
    static const QList<QColor>& colourList();
};

} // namespace quorvel
