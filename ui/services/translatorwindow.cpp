/*
 * Builds the translator window, which translates the main window's upper text through the online
 * service or through Apertium. Choosing a service rebuilds the TranslationService. For Apertium it
 * also starts a single probe, whose result fills workingPairs_ and the note. Translate starts a
 * TextTranslation job on the upper text and disables the selectors while it runs; the job's
 * finished or failed handler then calls translationEnded, which releases the job and restores the
 * controls. The settings keep the chosen service as "apertium" or "web".
 */
#include "ui/services/translatorwindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "services/translation/apertiumtranslator.h"
#include "services/translation/languages.h"
#include "services/translation/texttranslation.h"
#include "services/translation/translationservice.h"
#include "services/translation/webprotocol.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"

namespace quorvel {
namespace {

// "Белорусский" of "Белорусский [be]".
QString languageName(const QString& code) {
    // The language's name is taken from the target list: the item's text up to " [". For
    // "Белорусский [be]", indexOf gives 11 and left(11) gives "Белорусский". QList::value returns
    // an empty string for an index outside the list, and left(-1) returns a string that has no "
    // [" whole.
    const QString item = languages::targetItems().value(languages::targetIndexOf(code));
    return item.left(item.indexOf(QLatin1String(" [")));
}

} // namespace

// client_ and probe_ have this window as their parent, so the window owns them; the translator
// built later shares client_.
TranslatorWindow::TranslatorWindow(FeatureHost& host)
    : ServiceWindow(host, QString()), client_(new HttpClient(this)),
      probe_(new ApertiumProbe(this)) {
    setObjectName(QStringLiteral("translatorWindow"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    service_ = new QComboBox(this);
    // The item order is the mapping that kind() and loadSettings rely on: index 0 is the web
    // service and index 1 is Apertium.
    service_->addItem(translatorCaption(TranslatorKind::Web));
    service_->addItem(translatorCaption(TranslatorKind::Apertium));
    source_ = new QComboBox(this);
    source_->addItems(languages::sourceItems());
    target_ = new QComboBox(this);
    target_->addItems(languages::targetItems());
    grid->addWidget(new QLabel(QStringLiteral("Переводчик:"), this), 0, 0);
    grid->addWidget(service_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("С языка:"), this), 1, 0);
    grid->addWidget(source_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("На:"), this), 2, 0);
    grid->addWidget(target_, 2, 1);
    layout->addLayout(grid);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    swap_ = new QPushButton(QStringLiteral("Поменять языки"), this);
    swap_->setToolTip(QStringLiteral("Поменять языки местами"));
    translate_ = new QPushButton(QStringLiteral("Перевести"), this);
    translate_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("Закрыть"), this);
    close_->setToolTip(QStringLiteral("Закрыть окно с настройками"));
    buttons->addWidget(swap_);
    buttons->addStretch(1);
    buttons->addWidget(translate_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // Each change of service replaces translator_ and, for Apertium, may start the probe.
    connect(service_, &QComboBox::currentIndexChanged, this, &TranslatorWindow::useService);
    connect(swap_, &QPushButton::clicked, this, &TranslatorWindow::swapLanguages);
    connect(translate_, &QPushButton::clicked, this, &TranslatorWindow::translate);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Once the probe reports, probed_ stays true, so later switches back to Apertium use the
    // stored pairs and never probe again.
    connect(probe_, &ApertiumProbe::found, this, [this](const QStringList& modes) {
        workingPairs_ = modes;
        probing_ = false;
        probed_ = true;
        showNote();
    });
    // Builds the first translator, for index 0 (the web service), so translator_ is set before any
    // translation can start.
    useService();
}

TranslatorKind TranslatorWindow::kind() const {
    // Any index other than 1, including -1 on an empty list, counts as the web service.
    return service_->currentIndex() == 1 ? TranslatorKind::Apertium : TranslatorKind::Web;
}

void TranslatorWindow::loadSettings() {
    settings_.load(host_.settings());
    // Any stored value other than "apertium", the empty one included, selects the web service.
    // setCurrentIndex emits nothing when the index is already the current one.
    service_->setCurrentIndex(settings_.service == "apertium" ? 1 : 0);
    useService(); // the host may have changed even when the choice did not
}

void TranslatorWindow::saveSettings() {
    settings_.service = kind() == TranslatorKind::Apertium ? "apertium" : "web";
    settings_.save(host_.settings());
    // The network settings are read and written back through the same settings store without
    // change.
    NetSettings net;
    net.load(host_.settings());
    net.save(host_.settings());
}

void TranslatorWindow::useService() {
    // deleteLater postpones the old translator's deletion to the event loop, so it is not
    // destroyed in the middle of the combo box's signal.
    if (translator_)
        translator_->deleteLater();
    // makeTranslator returns an owning pointer; release() followed by setParent hands ownership to
    // the window.
    translator_ = makeTranslator(kind(), *client_, host_.settings()).release();
    translator_->setParent(this);
    setWindowTitle(translator_->name());
    // The probe starts only the first time Apertium is chosen and only while no probe is already
    // running.
    if (kind() == TranslatorKind::Apertium && !probed_ && !probing_) {
        probing_ = true;
        probe_->start();
    }
    showNote();
}

// Builds a list such as "Белорусский → …, …", one entry per working mode, with the codes from
// listCodesOf turned into names from the target list.
QString TranslatorWindow::pairsText() const {
    QStringList pairs;
    for (const QString& mode : workingPairs_) {
        const auto [from, to] = apertium::listCodesOf(mode);
        pairs << languageName(from) + QStringLiteral(" → ") + languageName(to);
    }
    return pairs.join(QStringLiteral(", "));
}

void TranslatorWindow::showNote() {
    // The note has four cases: web (the server address), probe running, probe found nothing, and
    // the list of pairs found.
    if (kind() == TranslatorKind::Web) {
        TranslationSettings settings;
        settings.load(host_.settings());
        // Only the scheme, host and port of the endpoint are shown, because RemovePath drops the
        // path.
        note_->setText(QStringLiteral("Сервер: %1")
                           .arg(webprotocol::endpoint(QString::fromStdString(settings.host))
                                    .toString(QUrl::RemovePath)));
    } else if (probing_) {
        note_->setText(QStringLiteral("Apertium: проверяю установленные пары…"));
    } else if (workingPairs_.isEmpty()) {
        note_->setText(QStringLiteral("Apertium: нет работающих пар. Установите пакеты apertium "
                                      "и apertium-bel-rus (make run ставит их сам)."));
    } else {
        note_->setText(QStringLiteral("Apertium: доступны пары %1.").arg(pairsText()));
    }
}

void TranslatorWindow::open() {
    // Opens at an offset of 300 and 40 pixels from the main window's position, so the main window
    // stays partly visible.
    move(host_.window()->pos() + QPoint(300, 40));
    reveal();
}

void TranslatorWindow::swapLanguages() {
    const languages::Choice choice =
        languages::swapped({source_->currentIndex(), target_->currentIndex()});
    source_->setCurrentIndex(choice.source);
    target_->setCurrentIndex(choice.target);
}

void TranslatorWindow::translate() {
    // A second press only cancels the job. job_ is cleared by translationEnded, which is called
    // only from the finished and failed handlers.
    if (job_) {
        job_->cancel();
        return;
    }
    const QString from = languages::codeOf(source_->currentText());
    const QString to = languages::codeOf(target_->currentText());
    // The pair check runs only after the probe has finished; before that, the request goes through
    // unchecked. The pair is written as "<from>-<to>" in Apertium codes. When no pairs work, the
    // error repeats the note's text.
    if (kind() == TranslatorKind::Apertium && probed_ &&
        !workingPairs_.contains(apertium::codeOf(from) + QLatin1Char('-') + apertium::codeOf(to))) {
        host_.messages().error(
            this, workingPairs_.isEmpty()
                      ? note_->text()
                      : QStringLiteral("Apertium не переводит с языка «%1» на «%2». Доступны "
                                       "пары %3.")
                            .arg(source_->currentText(), target_->currentText(), pairsText()));
        return;
    }

    host_.setStatusText(QStringLiteral("Начало перевода"));
    // The job works on the current translator_. This is why the service list stays disabled until
    // the job ends: a new service would replace that translator.
    job_ = new TextTranslation(*translator_, this);
    connect(job_, &TextTranslation::finished, this, [this](const QString& translation) {
        // Only a finished translation replaces the upper text; the failed handler leaves it as it
        // was.
        giveUpperText(translation);
        host_.setStatusText(QStringLiteral("Переведено"));
        translationEnded();
    });
    connect(job_, &TextTranslation::failed, this, [this](const QString& message) {
        host_.setStatusText(QStringLiteral("Перевод не выполнен"));
        translationEnded();
        host_.messages().error(
            this,
            QStringLiteral("Текст не переведён: %1\nТекст в окне остался прежним.").arg(message));
    });
    // The selectors and the swap button are locked while the job runs, so the service and
    // languages cannot change under it.
    for (QWidget* w : {static_cast<QWidget*>(service_), static_cast<QWidget*>(source_),
                       static_cast<QWidget*>(target_), static_cast<QWidget*>(swap_)})
        w->setEnabled(false);
    translate_->setText(QStringLiteral("Остановить"));
    // The job starts only after both handlers are connected, so neither outcome can be lost.
    job_->start(host_.upperText()->toPlainText(), from, to);
}

void TranslatorWindow::translationEnded() {
    // The job is deleted later, because this runs inside the job's own signal.
    job_->deleteLater();
    job_ = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(service_), static_cast<QWidget*>(source_),
                       static_cast<QWidget*>(target_), static_cast<QWidget*>(swap_)})
        w->setEnabled(true);
    translate_->setText(QStringLiteral("Перевести"));
}

} // namespace quorvel
