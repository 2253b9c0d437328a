#pragma once

#include <QObject>

class QPushButton;

namespace quorvel {

class BatchWindow;
class DensityWindow;
class FeatureHost;
class OptimizerWindow;
class ParserWindow;
class PhraseWindow;
class ServicesTab;
class ServiceWindow;
class SiteGenWindow;
class TranslatorWindow;

// The text-service windows of the «Сервисы» tab: creates the analyzer, the
// optimizer, the phrase generator and the batch window with their buttons,
// hands the analyzer's result to the optimizer, and binds the windows to
// the main window's start-up and exit. While one of them works on the
// engine, the others (and the main window's run) wait.
class ServiceWindows : public QObject {
    Q_OBJECT
  public:
    ServiceWindows(FeatureHost& host, ServicesTab* tab);

    DensityWindow* density() const { return density_; }
    OptimizerWindow* optimizer() const { return optimizer_; }
    PhraseWindow* phrases() const { return phrases_; }
    BatchWindow* batch() const { return batch_; }
    SiteGenWindow* siteGenerator() const { return siteGenerator_; }
    TranslatorWindow* translator() const { return translator_; }
    ParserWindow* parser() const { return parser_; }

  private:
    QPushButton* addButton(const QString& caption, const QString& name);
    void bind(ServiceWindow* service);
    void engineBusy(ServiceWindow* busyOne, bool busy);

    FeatureHost& host_;
    ServicesTab* tab_;
    DensityWindow* density_;
    OptimizerWindow* optimizer_;
    PhraseWindow* phrases_;
    BatchWindow* batch_;
    SiteGenWindow* siteGenerator_;
    TranslatorWindow* translator_;
    ParserWindow* parser_;
    QList<ServiceWindow*> all_;
};

} // namespace quorvel
