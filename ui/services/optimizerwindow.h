#pragma once

#include "ui/services/servicewindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quorvel {

// «Оптимизатор текста»: wraps every occurrence of the listed keywords in
// <b>, <i> or <u> (drawn among the chosen tags) and can break the text into
// paragraphs. Its text comes from and goes back to the upper text.
class OptimizerWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit OptimizerWindow(FeatureHost& host);

    QPlainTextEdit* keywordList() const { return keywords_; }
    QPlainTextEdit* textField() const { return text_; }
    QCheckBox* tagB() const { return tagB_; }
    QCheckBox* tagI() const { return tagI_; }
    QCheckBox* tagU() const { return tagU_; }
    QCheckBox* paragraphsSwitch() const { return paragraphs_; }
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* optimizeButton() const { return optimize_; }

    void loadSettings() override;
    void saveSettings() override;
    void setEngineFree(bool free) override;

  public slots:
    // «Оптимизировать».
    void optimize();
    // «Очистить»: empties the keyword list.
    void clearKeywords();
    // «Текст из главного окна»: the upper text and its wrapping.
    void takeMainText();
    // «Скопировать в главное».
    void giveMainText();
    // What the density analyzer hands over: a new keyword list and text.
    void fill(const QStringList& keywords, const QString& text);
    // A keyword added at the end of the list.
    void addKeyword(const QString& keyword);

  private:
    WindowPosition position_ = optimizerWindowPosition();
    QPlainTextEdit* keywords_;
    QPlainTextEdit* text_;
    QCheckBox* tagB_;
    QCheckBox* tagI_;
    QCheckBox* tagU_;
    QCheckBox* paragraphs_;
    QPushButton* optimize_;
    QProgressBar* progress_;
    bool working_ = false;
};

} // namespace quorvel
