#pragma once

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace quorvel {

// The wait for a document conversion as the user sees it: the window keeps
// painting, a dialog with «Отмена» appears when the wait is not short, and
// the rest of the window takes no input meanwhile.
class ConversionProgress {
  public:
    ConversionProgress(QWidget* parent, const QString& label);
    ~ConversionProgress();
    ConversionProgress(const ConversionProgress&) = delete;
    ConversionProgress& operator=(const ConversionProgress&) = delete;

    // Handles pending events; false once the user has pressed «Отмена».
    bool keepWaiting();

  private:
    QPointer<QProgressDialog> dialog_;
};

} // namespace quorvel
