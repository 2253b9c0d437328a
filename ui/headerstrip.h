#pragma once

#include <QWidget>

class QLabel;

namespace quorvel {

// The strip above the processing page: four sections, each a caption and a
// figure ("Слов в тексте: ", "Найдено с синонимами: ", "Заменено синонимов: ",
// "Отличие до/после: ").
class HeaderStrip : public QWidget {
    Q_OBJECT
  public:
    explicit HeaderStrip(QWidget* parent);

    void setSection(int index, const QString& text);
    QString section(int index) const;
    // Back to "…: 0" in every section ("0/0" for the difference).
    void reset();

  private:
    QLabel* sections_[4];
};

} // namespace quorvel
