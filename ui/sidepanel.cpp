/*
 * Builds a side panel: a header row with the title and a close mark above a content layout. The
 * panel's width follows a check box, and the close mark unticks that box.
 */
#include "ui/sidepanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/closemark.h"

namespace quorvel {

SidePanel::SidePanel(const QString& title, QCheckBox* option, QWidget* parent)
    : QWidget(parent), option_(option) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(title, this), 1);
    close_ = new CloseMark(this);
    header->addWidget(close_);
    layout->addLayout(header);
    content_ = new QVBoxLayout;
    layout->addLayout(content_, 1);
    connect(close_, &CloseMark::clicked, option_, [this] { option_->setChecked(false); });
    connect(option_, &QCheckBox::toggled, this, &SidePanel::follow);
    // Called once so the starting width matches the option's starting state.
    follow();
}

void SidePanel::follow() {
    setFixedWidth(option_->isChecked() ? 200 : 1);
}

} // namespace quorvel
