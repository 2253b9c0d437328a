#pragma once

#include <QStringList>

#include "services/translation/translationsettings.h"
#include "services/translation/translatorchoice.h"
#include "ui/services/servicewindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quorvel {

class ApertiumProbe;
class HttpClient;
class TextTranslation;
class TranslationService;

// The translator window: translates the upper text of the main window in
// place, through the online service or through Apertium on this machine.
// It stays on top of the other windows, and its caption names the service.
// A translation runs on the event loop, so the windows stay usable; a
// failed one leaves the upper text as it was and says why.
class TranslatorWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit TranslatorWindow(FeatureHost& host);

    QComboBox* serviceList() const { return service_; }
    QComboBox* sourceList() const { return source_; }
    QComboBox* targetList() const { return target_; }
    QPushButton* swapButton() const { return swap_; }
    QPushButton* translateButton() const { return translate_; }
    QPushButton* closeButton() const { return close_; }
    // What the chosen service offers: the server, or Apertium's pairs.
    QLabel* serviceNote() const { return note_; }
    bool running() const { return job_ != nullptr; }

    void loadSettings() override;
    void saveSettings() override;

  public slots:
    // Places the window at the main window's left + 300, top + 40 and shows
    // it.
    void open();
    // «Перевести»; pressed during a translation, it stops it.
    void translate();
    // «Поменять языки».
    void swapLanguages();

  private:
    TranslatorKind kind() const;
    void useService();
    void showNote();
    void translationEnded();
    QString pairsText() const;

    TranslationSettings settings_;
    QComboBox* service_;
    QComboBox* source_;
    QComboBox* target_;
    QPushButton* swap_;
    QPushButton* translate_;
    QPushButton* close_;
    QLabel* note_;
    HttpClient* client_;
    TranslationService* translator_ = nullptr;
    TextTranslation* job_ = nullptr;
    ApertiumProbe* probe_;
    QStringList workingPairs_; // Apertium modes found to work
    bool probing_ = false;
    bool probed_ = false;
};

} // namespace quorvel
