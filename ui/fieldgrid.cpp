/*
 * Places widgets on the page in a three-column QGridLayout, moving a shared row counter down after
 * each add so rows stack top to bottom. Each caption becomes a new label owned by the page.
 */
#include "ui/fieldgrid.h"

#include <QGridLayout>
#include <QLabel>

namespace quorvel {

FieldGrid::FieldGrid(QWidget* page) : page_(page), grid_(new QGridLayout(page)) {}

void FieldGrid::addRow(const QString& caption, QWidget* field, QWidget* beside) {
    grid_->addWidget(new QLabel(caption, page_), row_, 0);
    // Without a beside widget the field spans columns 1 and 2; with one, the field keeps column 1
    // and the beside widget takes column 2.
    grid_->addWidget(field, row_, 1, 1, beside ? 1 : 2);
    if (beside)
        grid_->addWidget(beside, row_, 2);
    ++row_;
}

void FieldGrid::addRow(const QString& caption, QLayout* fields) {
    grid_->addWidget(new QLabel(caption, page_), row_, 0);
    grid_->addLayout(fields, row_++, 1, 1, 2);
}

void FieldGrid::addAcross(QWidget* widget) {
    grid_->addWidget(widget, row_++, 0, 1, 3);
}

void FieldGrid::addAcross(QLayout* row) {
    grid_->addLayout(row, row_++, 0, 1, 3);
}

} // namespace quorvel
