/*
 * Plays radio streams with a QMediaPlayer routed to its own QAudioOutput. The station box is
 * filled from an AddressList loaded from a file. play validates the typed address, remembers a new
 * one in the list and the file, and starts the stream; stop halts it and drops the source.
 * errorShown_ ties these together: play clears it, stop sets it, and reportError speaks only while
 * it is clear.
 */
#include "ui/browser/radiotab.h"

#include <QAudioOutput>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>

#include "ui/usermessages.h"

namespace quorvel {

RadioTab::RadioTab(UserMessages& messages, QWidget* parent)
    : QWidget(parent), messages_(messages), player_(new QMediaPlayer(this)),
      output_(new QAudioOutput(this)) {
    setObjectName(QStringLiteral("radioTab"));
    // In Qt 6 a media player is heard only through an audio output set on it.
    player_->setAudioOutput(output_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Станция:"), this), 0, 0);
    station = new QComboBox(this);
    station->setObjectName(QStringLiteral("radioStation"));
    station->setEditable(true);
    station->setInsertPolicy(QComboBox::NoInsert);
    station->lineEdit()->setPlaceholderText(QStringLiteral("Адрес потока станции"));
    layout->addWidget(station, 0, 1, 1, 3);
    playButton = new QPushButton(QStringLiteral("Воспроизвести"), this);
    stopButton = new QPushButton(QStringLiteral("Остановить"), this);
    layout->addWidget(playButton, 1, 0);
    layout->addWidget(stopButton, 1, 1);
    volume = new QSlider(Qt::Horizontal, this);
    volume->setRange(0, 100);
    // The slider starts at the output's volume scaled from 0..1 to 0..100, so 0.5 becomes 50.
    volume->setValue(qRound(output_->volume() * 100));
    layout->addWidget(new QLabel(QStringLiteral("Тише"), this), 2, 0, Qt::AlignRight);
    layout->addWidget(volume, 2, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Громче"), this), 2, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);

    connect(playButton, &QPushButton::clicked, this, &RadioTab::play);
    connect(station->lineEdit(), &QLineEdit::returnPressed, this, &RadioTab::play);
    connect(stopButton, &QPushButton::clicked, this, &RadioTab::stop);
    connect(volume, &QSlider::valueChanged, this,
            [this](int value) { output_->setVolume(value / 100.0); });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { reportError(reason); });
}

void RadioTab::loadStations(const std::string& path) {
    // The path is kept so play can save new stations; an empty path means no saving.
    path_ = path;
    // A failed load still fills the box with whatever the list holds.
    if (IoError e = stations_.load(path); e.failed())
        messages_.error(this, ioErrorText(e.path, e.reason));
    station->clear();
    station->addItems(stations_.displayTexts());
    station->setCurrentIndex(-1);
}

void RadioTab::play() {
    const QString typed = station->currentText().trimmed();
    const QUrl url = AddressList::fromTyped(typed);
    if (url.isEmpty()) {
        if (!typed.isEmpty())
            messages_.warning(this, QStringLiteral("«%1» — не адрес радиостанции. Нужен адрес "
                                                   "потока вида http://сервер/поток.")
                                        .arg(typed));
        return;
    }
    // The field shows the accepted address in its display form.
    station->setEditText(AddressList::displayText(url));
    if (stations_.add(url)) {
        station->addItem(AddressList::displayText(url));
        // Saving happens only when loadStations has supplied a file path.
        if (!path_.empty())
            if (IoError e = stations_.save(path_); e.failed())
                messages_.error(this, ioErrorText(e.path, e.reason));
    }
    // The flag is cleared so that a failure of this new stream is reported.
    errorShown_ = false;
    // The address is kept for reportError's message.
    playing_ = url;
    player_->setSource(url);
    player_->play();
}

// The source goes too: a live stream cannot seek back to its start, which
// a stopped player would try.
void RadioTab::stop() {
    // The flag is set first, so errors that arrive while stopping are not reported.
    errorShown_ = true;
    player_->stop();
    player_->setSource(QUrl());
}

// The player may report one failure several times; the user hears of it
// once, and not at all after «Остановить».
void RadioTab::reportError(const QString& reason) {
    if (errorShown_)
        return;
    // stop sets errorShown_, so repeated reports of the same failure are swallowed and the stream
    // is not retried.
    stop();
    messages_.warning(this, QStringLiteral("Не удалось воспроизвести станцию %1: %2")
                                .arg(AddressList::displayText(playing_), reason));
}

} // namespace quorvel
