#pragma once

#include "ui/featurehost.h"

namespace quorvel {

class MainWindow;

// The main window as its features see it: forwards to the window, and
// keeps who holds the shared engine besides the window's own commands.
class MainFeatureHost : public FeatureHost {
    Q_OBJECT
  public:
    explicit MainFeatureHost(MainWindow& window);

    QWidget* window() const override;
    Engine& engine() override;
    bool engineIdle() const override;
    void claimEngine() override;
    void releaseEngine() override;
    void syncEngineOptions() override;
    void baseChanged() override;
    Settings& settings() override;
    MainSettings& options() override;
    const DataFolder& data() const override;
    UserMessages& messages() override;
    QTextEdit* upperText() const override;
    void storeUndo() override;
    void setUpperText(const QString& text) override;
    void restyleUpperText() override;
    void notify(const QStringList& lines, bool clearFirst) override;
    void setStatusCaption(const QString& status) override;
    void setStatusText(const QString& text) override;
    void setProgressPercent(int percent) override;
    void addCommand(QAction* action) override;

  private:
    MainWindow& window_;
    bool claimed_ = false;
};

} // namespace quorvel
