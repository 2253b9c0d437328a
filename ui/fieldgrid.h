#pragma once

class QGridLayout;
class QLayout;
class QString;
class QWidget;

namespace quorvel {

// A settings form laid out in three columns: a caption, its field, and a
// button or box beside the field; a field with nothing beside it takes both
// right-hand columns. Rows are added top to bottom.
class FieldGrid {
  public:
    // Lays the grid out on page.
    explicit FieldGrid(QWidget* page);

    QGridLayout* layout() const { return grid_; }
    // The first row not taken yet.
    int row() const { return row_; }

    void addRow(const QString& caption, QWidget* field, QWidget* beside = nullptr);
    // A caption with several fields in a row of their own.
    void addRow(const QString& caption, QLayout* fields);
    // A widget or a row of them across all three columns.
    void addAcross(QWidget* widget);
    void addAcross(QLayout* row);
    // Takes the next row for a layout of the caller's own.
    int takeRow() { return row_++; }

  private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

} // namespace quorvel
