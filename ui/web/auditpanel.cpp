/*
 * An inline frame that asks for one value or for a yes/no confirmation. It starts hidden, and ask
 * fills and shows it. OK hides it and emits accepted with the field's text, while « X » only hides
 * it and emits nothing. What accepted does is up to the connected code.
 */
#include "ui/web/auditpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

AuditPanel::AuditPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("auditPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    row->addWidget(title_);
    prompt_ = new QLabel(this);
    row->addWidget(prompt_);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("field"));
    row->addWidget(field_, 1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    row->addWidget(ok_);
    close_ = new QPushButton(QStringLiteral(" X "), this);
    close_->setObjectName(QStringLiteral("close"));
    row->addWidget(close_);
    // Stays hidden until ask is called.
    hide();

    // It hides before emitting, so a handler that calls ask again shows the panel once more.
    connect(ok_, &QPushButton::clicked, this, [this] {
        hide();
        emit accepted(field_->text());
    });
    // Enter in the field goes through the same OK path.
    connect(field_, &QLineEdit::returnPressed, ok_, &QPushButton::click);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
}

void AuditPanel::ask(const QString& title, const QString& prompt, const QString& text) {
    title_->setText(title);
    // An empty prompt means a plain confirmation. The field is hidden but still set, so accepted
    // then carries text, which is empty by default.
    const bool question = prompt.isEmpty();
    prompt_->setText(question ? QStringLiteral("Вы уверены?") : prompt);
    field_->setVisible(!question);
    field_->setText(text);
    show();
    // Focus goes to the control that takes the answer.
    if (question)
        ok_->setFocus();
    else
        field_->setFocus();
}

} // namespace quorvel
