#include "ui/conversionprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>

namespace quorvel {
namespace {

// Conversions that end sooner show no dialog at all.
constexpr int kShowAfterMs = 500;

} // namespace

ConversionProgress::ConversionProgress(QWidget* parent, const QString& label)
    : dialog_(new QProgressDialog(label, QStringLiteral("Отмена"), 0, 0, parent)) {
    dialog_->setWindowTitle(QStringLiteral("LibreOffice"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(kShowAfterMs);
    // A busy dialog gets no values, so it is shown by a timer of its own.
    QTimer::singleShot(kShowAfterMs, dialog_, [dialog = dialog_] {
        if (dialog && !dialog->wasCanceled())
            dialog->show();
    });
}

ConversionProgress::~ConversionProgress() {
    delete dialog_;
}

bool ConversionProgress::keepWaiting() {
    if (!dialog_)
        return false;
    QCoreApplication::processEvents();
    return dialog_ && !dialog_->wasCanceled();
}

} // namespace quorvel
