#pragma once

#include <QWidget>
#include <string>

#include "web/browser/addresslist.h"

class QAudioOutput;
class QComboBox;
class QMediaPlayer;
class QPushButton;
class QSlider;

namespace quorvel {

class UserMessages;

// The tab "Интернет-радио": plays a station's stream address with Qt
// Multimedia, remembers the stations in "radio.txt", and sets the player's
// own volume (never the system's).
class RadioTab : public QWidget {
    Q_OBJECT
  public:
    RadioTab(UserMessages& messages, QWidget* parent = nullptr);

    // Loads the stations of the file, which new stations are added to.
    void loadStations(const std::string& path);

    // «Воспроизвести»: the station field's address, remembered when new.
    void play();
    // «Остановить».
    void stop();

    QComboBox* station;
    QPushButton* playButton;
    QPushButton* stopButton;
    QSlider* volume;
    QMediaPlayer* player() const { return player_; }
    QAudioOutput* audioOutput() const { return output_; }
    const AddressList& stations() const { return stations_; }

  private:
    void reportError(const QString& reason);

    UserMessages& messages_;
    QMediaPlayer* player_;
    QAudioOutput* output_;
    AddressList stations_;
    std::string path_;
    QUrl playing_;
    bool errorShown_ = false;
};

} // namespace quorvel
