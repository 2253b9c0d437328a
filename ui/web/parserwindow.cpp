/*
 * Builds the «Парсер контента» window. The left side holds the template choice, the address with
 * its range hint, the address list and a browser that is created on first use. The right side
 * holds the cut rules, the output naming and the run controls. fieldSettings reads every field
 * into a ParserSettings and showSettings writes one back, so stored settings, templates and a
 * run's job all pass through these two. Начать hands the list lines and a job to ParserRun, whose
 * signals rewrite each list line with its status and move the progress bar. Взять feeds a range of
 * pages to a LinkTaker, whose links are merged into the list. setBusy locks the list while either
 * of them works.
 */
#include "ui/web/parserwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "services/windowposition.h"
#include "shell/datafolder.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/fieldgrid.h"
#include "ui/usermessages.h"
#include "ui/web/linktaker.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"
#include "web/parser/addressrange.h"
#include "web/parser/linkcollector.h"
#include "web/parser/parsertemplates.h"

namespace quorvel {
namespace {

// The window gets this height at construction, and loadSettings sets it again before the saved
// position is applied.
constexpr int kWindowHeight = 600;

// Settings keys under which this window's position is saved and read back.
WindowPosition parserWindowPosition() {
    return {"left4", "top4"};
}

// Multi-line field for markers and added text. Tab moves focus instead of typing a tab, and the
// height is capped so each field stays a few lines tall.
QPlainTextEdit* markerField(QWidget* parent, const QString& name) {
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    field->setMaximumHeight(48);
    field->setTabChangesFocus(true);
    return field;
}

QLineEdit* lineField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QCheckBox* includeBox(QWidget* parent, const QString& name) {
    auto* box = new QCheckBox(QStringLiteral("Включая"), parent);
    box->setObjectName(name);
    return box;
}

} // namespace

ParserWindow::ParserWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Парсер контента")), client_(new HttpClient(this)),
      run_(new ParserRun(*client_, this)) {
    setObjectName(QStringLiteral("parserWindow"));
    // Application-modal: other windows of the program take no input while the parser is open.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildListSide(), 1);
    // The rules scroll when the window is lower than they need.
    auto* rules = new QScrollArea(this);
    rules->setWidgetResizable(true);
    rules->setFrameShape(QFrame::NoFrame);
    rules->setWidget(buildRulesSide());
    layout->addWidget(rules, 1);
    resize(760, kWindowHeight);

    connect(run_, &ParserRun::pageDone, this, &ParserWindow::pageDone);
    // Each paneChanged replaces the whole output box with the run's text.
    connect(run_, &ParserRun::paneChanged, output_, &QPlainTextEdit::setPlainText);
    connect(run_, &ParserRun::progressed, this, [this](int index, int count) {
        // The range is 0..count-1 so the last index fills the bar; for 10 pages the range is 0..9
        // and index 9 is full. qMax keeps a count of 0 from giving a maximum of -1.
        progress_->setRange(0, qMax(0, count - 1));
        progress_->setValue(index);
    });
    connect(run_, &ParserRun::finished, this, &ParserWindow::runFinished);
    // Fills the fields from the default settings_ until loadSettings reads the stored ones.
    showSettings(settings_);
}

QWidget* ParserWindow::buildListSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(new QLabel(QStringLiteral("Шаблон"), side));
    templates_ = new QComboBox(side);
    templates_->setObjectName(QStringLiteral("template"));
    // Editable so a new template name can be typed. NoInsert keeps typed text out of the list;
    // saveTemplate adds the name only after a successful save.
    templates_->setEditable(true);
    templates_->setInsertPolicy(QComboBox::NoInsert);
    templateRow->addWidget(templates_, 1);
    saveTemplate_ = new QPushButton(QStringLiteral("+"), side);
    saveTemplate_->setObjectName(QStringLiteral("saveTemplate"));
    saveTemplate_->setToolTip(QStringLiteral("Сохранить шаблон"));
    templateRow->addWidget(saveTemplate_);
    column->addLayout(templateRow);

    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(QStringLiteral("Адрес"), side));
    address_ = lineField(side, QStringLiteral("address"));
    address_->setPlaceholderText(QStringLiteral("С http://"));
    addressRow->addWidget(address_, 1);
    hintButton_ = new QPushButton(QStringLiteral("?"), side);
    hintButton_->setObjectName(QStringLiteral("rangeHintButton"));
    addressRow->addWidget(hintButton_);
    take_ = new QPushButton(QStringLiteral("Взять"), side);
    take_->setObjectName(QStringLiteral("take"));
    addressRow->addWidget(take_);
    column->addLayout(addressRow);
    column->addWidget(new QLabel(QStringLiteral("С http://"), side));

    hint_ = new QFrame(side);
    hint_->setObjectName(QStringLiteral("rangeHint"));
    hint_->setFrameShape(QFrame::StyledPanel);
    auto* hintRow = new QHBoxLayout(hint_);
    auto* hintText =
        new QLabel(QStringLiteral("Вместо номера страницы в адресе можно написать диапазон: "
                                  "http://site.ru/news/page[1..25].html — будут взяты ссылки со "
                                  "страниц с 1 по 25."),
                   hint_);
    hintText->setWordWrap(true);
    hintRow->addWidget(hintText, 1);
    auto* hideHint = new QPushButton(QStringLiteral("x"), hint_);
    hideHint->setObjectName(QStringLiteral("hideRangeHint"));
    hintRow->addWidget(hideHint, 0, Qt::AlignTop);
    // Starts hidden. The ? button shows it and the x button hides it again.
    hint_->hide();
    column->addWidget(hint_);

    auto* listRow = new QHBoxLayout;
    htmOnly_ = new QCheckBox(QStringLiteral("Только htm,html"), side);
    htmOnly_->setObjectName(QStringLiteral("htmOnly"));
    listRow->addWidget(htmOnly_);
    listRow->addStretch(1);
    clear_ = new QPushButton(QStringLiteral("clear"), side);
    clear_->setObjectName(QStringLiteral("clearList"));
    listRow->addWidget(clear_);
    column->addLayout(listRow);
    list_ = new QPlainTextEdit(side);
    list_->setObjectName(QStringLiteral("addressList"));
    // No wrapping, so each address stays one block. pageDone finds a page's line by its block
    // number.
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(list_, 2);

    // Holds only the status label at first. browser() adds the web view here on the first Взять.
    browserBox_ = new QWidget(side);
    auto* browserColumn = new QVBoxLayout(browserBox_);
    browserColumn->setContentsMargins(0, 0, 0, 0);
    browserStatus_ = new QLabel(browserBox_);
    browserStatus_->setObjectName(QStringLiteral("browserStatus"));
    browserColumn->addWidget(browserStatus_);
    column->addWidget(browserBox_, 1);

    connect(saveTemplate_, &QPushButton::clicked, this, &ParserWindow::saveTemplate);
    connect(templates_, &QComboBox::textActivated, this, &ParserWindow::loadTemplate);
    connect(hintButton_, &QPushButton::clicked, hint_, &QWidget::show);
    connect(hideHint, &QPushButton::clicked, hint_, &QWidget::hide);
    connect(take_, &QPushButton::clicked, this, &ParserWindow::takeLinks);
    connect(clear_, &QPushButton::clicked, list_, &QPlainTextEdit::clear);
    return side;
}

QWidget* ParserWindow::buildRulesSide() {
    auto* side = new QWidget(this);
    FieldGrid grid(side);
    grid.layout()->setContentsMargins(0, 0, 0, 0);

    startMarker_ = markerField(side, QStringLiteral("startMarker"));
    includeStart_ = includeBox(side, QStringLiteral("includeStart"));
    grid.addRow(QStringLiteral("Начальная метка:"), startMarker_, includeStart_);
    endMarker_ = markerField(side, QStringLiteral("endMarker"));
    includeEnd_ = includeBox(side, QStringLiteral("includeEnd"));
    grid.addRow(QStringLiteral("Конечная метка:"), endMarker_, includeEnd_);
    above_ = markerField(side, QStringLiteral("textAbove"));
    grid.addRow(QStringLiteral("Добавить выше:"), above_);
    below_ = markerField(side, QStringLiteral("textBelow"));
    grid.addRow(QStringLiteral("Добавить ниже:"), below_);

    cutOut_ = new QCheckBox(QStringLiteral("Удалить между метками"), side);
    cutOut_->setObjectName(QStringLiteral("cutOut"));
    grid.addAcross(cutOut_);
    cutStart_ = lineField(side, QStringLiteral("cutStart"));
    cutRemovesStart_ = includeBox(side, QStringLiteral("cutRemovesStart"));
    grid.addRow(QStringLiteral("метка1"), cutStart_, cutRemovesStart_);
    cutEnd_ = lineField(side, QStringLiteral("cutEnd"));
    cutRemovesEnd_ = includeBox(side, QStringLiteral("cutRemovesEnd"));
    grid.addRow(QStringLiteral("метка2"), cutEnd_, cutRemovesEnd_);

    titleLine_ = new QCheckBox(QStringLiteral("Первая строка (заголовок) между метками"), side);
    titleLine_->setObjectName(QStringLiteral("titleLine"));
    grid.addAcross(titleLine_);
    titleStart_ = lineField(side, QStringLiteral("titleStart"));
    grid.addRow(QStringLiteral("метка1"), titleStart_);
    titleEnd_ = lineField(side, QStringLiteral("titleEnd"));
    grid.addRow(QStringLiteral("метка2"), titleEnd_);

    takeMode_ = new QComboBox(side);
    takeMode_->setObjectName(QStringLiteral("takeMode"));
    takeMode_->addItems({QStringLiteral("Только текст"), QStringLiteral("Все, что между метками")});
    grid.addRow(QStringLiteral("Брать"), takeMode_);

    folder_ = lineField(side, QStringLiteral("folder"));
    auto* browse = new QPushButton(QStringLiteral("..."), side);
    browse->setObjectName(QStringLiteral("chooseFolder"));
    grid.addRow(QStringLiteral("Сохранять в папку:"), folder_, browse);

    auto* nameRow = new QHBoxLayout;
    prefix_ = lineField(side, QStringLiteral("prefix"));
    counter_ = lineField(side, QStringLiteral("counter"));
    // Digits only, possibly empty. fieldSettings stores an empty counter as "0".
    counter_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), counter_));
    extension_ = lineField(side, QStringLiteral("extension"));
    extension_->setMaximumWidth(60);
    nameRow->addWidget(prefix_, 2);
    nameRow->addWidget(new QLabel(QStringLiteral("счетчик с.."), side));
    nameRow->addWidget(counter_, 1);
    nameRow->addWidget(new QLabel(QStringLiteral("."), side));
    nameRow->addWidget(extension_);
    grid.addRow(QStringLiteral("Сохранять как:"), nameRow);

    oneFile_ = new QCheckBox(QStringLiteral("В один файл"), side);
    oneFile_->setObjectName(QStringLiteral("oneFile"));
    timing_ = new QSpinBox(side);
    timing_->setObjectName(QStringLiteral("timing"));
    timing_->setRange(ParserSettings::kMinTiming, ParserSettings::kMaxTiming);
    // Steps of 10 ms within the range that ParserSettings allows.
    timing_->setSingleStep(10);
    timing_->setToolTip(QStringLiteral("Пауза после каждой страницы, в миллисекундах"));
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(oneFile_);
    runRow->addStretch(1);
    runRow->addWidget(new QLabel(QStringLiteral("Тайминг"), side));
    runRow->addWidget(timing_);
    grid.addAcross(runRow);

    start_ = new QPushButton(QStringLiteral("Начать"), side);
    start_->setObjectName(QStringLiteral("start"));
    progress_ = new QProgressBar(side);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setValue(0);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(start_);
    startRow->addWidget(progress_, 1);
    grid.addAcross(startRow);
    output_ = new QPlainTextEdit(side);
    output_->setObjectName(QStringLiteral("output"));
    output_->setReadOnly(true);
    // The row the output box is about to take gets the stretch, so the output grows with the
    // window instead of the fields.
    grid.layout()->setRowStretch(grid.row(), 1);
    grid.addAcross(output_);
    grid.layout()->setColumnStretch(1, 1);

    connect(cutOut_, &QCheckBox::toggled, this, &ParserWindow::updateMarkerFields);
    connect(titleLine_, &QCheckBox::toggled, this, &ParserWindow::updateMarkerFields);
    connect(browse, &QPushButton::clicked, this, &ParserWindow::chooseFolder);
    connect(start_, &QPushButton::clicked, this, &ParserWindow::startOrStop);
    return side;
}

// The cut markers and their boxes work only while «Удалить между метками» is ticked, and the title
// markers only while the title box is ticked.
void ParserWindow::updateMarkerFields() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{cutStart_, cutEnd_, cutRemovesStart_, cutRemovesEnd_})
        w->setEnabled(cutOut_->isChecked());
    titleStart_->setEnabled(titleLine_->isChecked());
    titleEnd_->setEnabled(titleLine_->isChecked());
}

void ParserWindow::loadSettings() {
    settings_.load(host_.settings());
    WindowPosition position = parserWindowPosition();
    position.load(host_.settings());
    // The height is reset to kWindowHeight before the saved position is applied.
    resize(width(), kWindowHeight);
    placeAt(position);
    showSettings(settings_);
    // Template names are listed afresh from the data folder.
    templates_->clear();
    for (const std::string& name : ParserTemplates(dataFolder()).names())
        templates_->addItem(fromCp1251(name));
    // Index -1 leaves the box empty, so no template is shown as chosen until the user picks one.
    templates_->setCurrentIndex(-1);
}

void ParserWindow::saveSettings() {
    // Saves what the fields show now, not settings_, so edits made in this session are kept.
    fieldSettings().save(host_.settings());
    WindowPosition position = parserWindowPosition();
    notePosition(position);
    position.save(host_.settings());
}

ParserSettings ParserWindow::fieldSettings() const {
    // Starts from settings_, so members with no field keep their stored values. Each member that a
    // field shows is then overwritten, with the same conversions that showSettings undoes.
    ParserSettings s = settings_;
    s.address = toCp1251(address_->text());
    CutRules& c = s.cut;
    c.startMarker = toEngineText(startMarker_->toPlainText());
    c.includeStart = includeStart_->isChecked();
    c.endMarker = toEngineText(endMarker_->toPlainText());
    c.includeEnd = includeEnd_->isChecked();
    c.textAbove = toEngineText(above_->toPlainText());
    c.textBelow = toEngineText(below_->toPlainText());
    c.cutOut = cutOut_->isChecked();
    c.cutStart = toCarriedText(cutStart_->text());
    c.cutEnd = toCarriedText(cutEnd_->text());
    c.cutRemovesStart = cutRemovesStart_->isChecked();
    c.cutRemovesEnd = cutRemovesEnd_->isChecked();
    c.titleLine = titleLine_->isChecked();
    c.titleStart = toCarriedText(titleStart_->text());
    c.titleEnd = toCarriedText(titleEnd_->text());
    // Index 0 is «Только текст»; the other choice takes everything between the markers.
    c.textOnly = takeMode_->currentIndex() == 0;
    s.output.folder = toCp1251(folder_->text());
    s.output.prefix = toCp1251(prefix_->text());
    // An empty counter is stored as "0", so the counter always has a value.
    s.output.counter = counter_->text().isEmpty() ? "0" : toCp1251(counter_->text());
    s.output.extension = toCp1251(extension_->text());
    s.output.oneFile = oneFile_->isChecked();
    s.timing = timing_->value();
    return s;
}

void ParserWindow::showSettings(const ParserSettings& s) {
    // Remembered so that fieldSettings later starts from these values.
    settings_ = s;
    address_->setText(fromCp1251(s.address));
    const CutRules& c = s.cut;
    startMarker_->setPlainText(fromEngineText(c.startMarker));
    includeStart_->setChecked(c.includeStart);
    endMarker_->setPlainText(fromEngineText(c.endMarker));
    includeEnd_->setChecked(c.includeEnd);
    above_->setPlainText(fromEngineText(c.textAbove));
    below_->setPlainText(fromEngineText(c.textBelow));
    cutOut_->setChecked(c.cutOut);
    cutStart_->setText(fromCp1251(c.cutStart));
    cutEnd_->setText(fromCp1251(c.cutEnd));
    cutRemovesStart_->setChecked(c.cutRemovesStart);
    cutRemovesEnd_->setChecked(c.cutRemovesEnd);
    titleLine_->setChecked(c.titleLine);
    titleStart_->setText(fromCp1251(c.titleStart));
    titleEnd_->setText(fromCp1251(c.titleEnd));
    takeMode_->setCurrentIndex(c.textOnly ? 0 : 1);
    // Without a folder of their own, fragments go to the home folder.
    folder_->setText(s.output.folder.empty() ? QDir::homePath() + QLatin1Char('/')
                                             : fromCp1251(s.output.folder));
    prefix_->setText(fromCp1251(s.output.prefix));
    counter_->setText(fromCp1251(s.output.counter));
    extension_->setText(fromCp1251(s.output.extension));
    oneFile_->setChecked(s.output.oneFile);
    timing_->setValue(s.timing);
    // Called directly because setChecked emits toggled only when the state actually changes.
    updateMarkerFields();
}

void ParserWindow::chooseFolder() {
    QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите каталог"),
                                                       folder_->text());
    if (folder.isEmpty())
        return;
    // The folder is kept with a trailing slash, the same form as the home folder default in
    // showSettings.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder_->setText(folder);
}

void ParserWindow::setBusy(bool busy) {
    // Nothing may change the list while a run or «Взять» works through it.
    list_->setReadOnly(busy);
    // These stay off for a whole run or a whole Взять.
    for (QWidget* w : std::initializer_list<QWidget*>{clear_, take_, templates_, saveTemplate_})
        w->setEnabled(!busy);
    // start_ stays on during a run, where it serves as Стоп. It is off only while Взять is filling
    // the list.
    start_->setEnabled(!taking());
}

bool ParserWindow::taking() const {
    // taker_ exists only after browser() has run once, so before the first Взять this is false.
    return taker_ && taker_->running();
}

void ParserWindow::startOrStop() {
    // During a run the same button stops it. Only the stop is requested here; the window unlocks
    // later in runFinished.
    if (run_->running()) {
        run_->stop();
        return;
    }
    const ParserSettings s = fieldSettings();
    const QStringList lines = linesOf(list_);
    // A list of blank lines only, or an empty list, counts as no address.
    const bool noAddress = std::all_of(
        lines.begin(), lines.end(), [](const QString& line) { return line.trimmed().isEmpty(); });
    // A run needs some address and both main markers; the cut and title markers are optional.
    if (noAddress || s.cut.startMarker.empty() || s.cut.endMarker.empty()) {
        host_.messages().warning(this, QStringLiteral("Вы забыли указать адрес или метки!"));
        return;
    }
    NetSettings net;
    // The time-out for each page comes from the shared network settings, and the pause from this
    // window's timing.
    net.load(host_.settings());
    ParserRun::Job job;
    job.cut = s.cut;
    job.output = s.output;
    job.pauseMs = s.timing;
    job.timeoutMs = net.timeoutMs();
    // The list as the run sees it: one line per block.
    list_->setPlainText(lines.join(QLatin1Char('\n')));
    // Locks the list so the line numbers that pageDone uses stay valid for the whole run.
    setBusy(true);
    start_->setText(QStringLiteral("Стоп"));
    run_->start(lines, job);
}

void ParserWindow::pageDone(int index, const PageResult& result) {
    // The field follows the run's output counter, which the run updates as it goes.
    counter_->setText(fromCp1251(run_->output().counter));
    // index is the list line of the page. It matches the block number because the list was
    // rewritten with one line per block before the run.
    QTextBlock block = list_->document()->findBlockByNumber(index);
    // A line that no longer exists, or one that already shows this status, is left alone.
    if (!block.isValid() || block.text() == result.status)
        return;
    QTextCursor cursor(block);
    // Selects from the line's start to its end, so the status replaces the whole line.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(result.status);
}

void ParserWindow::runFinished(bool stopped, const QString& error) {
    // The bar returns to its start whether the run finished, was stopped or failed.
    progress_->setValue(progress_->minimum());
    start_->setText(QStringLiteral("Начать"));
    setBusy(false);
    // An error is reported in place of the stop notice. A normal finish shows no message.
    if (!error.isEmpty())
        host_.messages().error(this, error);
    else if (stopped)
        host_.messages().information(this, QStringLiteral("Обработка прервана пользователем"));
}

// Creates the web view, its signal links and the LinkTaker only on first use, so a window that
// never uses Взять never builds a web view.
QWebEngineView* ParserWindow::browser() {
    if (!view_) {
        view_ = new QWebEngineView(browserBox_);
        browserBox_->layout()->addWidget(view_);
        // While a page loads, the bar shows its load percent; takeLinks sets the range to 0..100
        // for this.
        connect(view_, &QWebEngineView::loadProgress, progress_, &QProgressBar::setValue);
        connect(view_->page(), &QWebEnginePage::linkHovered, browserStatus_, &QLabel::setText);
        connect(view_, &QWebEngineView::loadStarted, this,
                [this] { browserStatus_->setText(view_->url().toString()); });
        taker_ = new LinkTaker(view_, this);
        connect(taker_, &LinkTaker::pageRead, this, &ParserWindow::linksRead);
        // When the taker is done, the bar resets and the list unlocks. The taker's running flag is
        // already false here, so setBusy also turns Начать back on.
        connect(taker_, &LinkTaker::finished, this, [this] {
            progress_->setValue(progress_->minimum());
            setBusy(false);
        });
    }
    return view_;
}

void ParserWindow::takeLinks() {
    const QString address = address_->text().trimmed();
    // The prefix of the typed address is what addSiteLinks later matches links against. An address
    // with no prefix, or a run or Взять already going, does nothing.
    takenSite_ = sitePrefix(address);
    if (takenSite_.isEmpty() || run_->running() || taking())
        return;
    // A range such as page[1..25].html becomes one address per page. An address that yields no
    // pages stops here.
    const QStringList pages = rangeAddresses(address);
    if (pages.isEmpty())
        return;
    // Called only so that the view and taker_ exist before they are used.
    browser();
    NetSettings net;
    net.load(host_.settings());
    // The web view reports load progress in percent.
    progress_->setRange(0, 100);
    taker_->start(pages, net.timeoutMs());
    setBusy(true);
}

void ParserWindow::linksRead(int index, int count, const QString& page, const QStringList& links) {
    Q_UNUSED(index);
    Q_UNUSED(count);
    // The whole list is read, merged with the page's links and written back, so the added links
    // show after each page.
    QStringList lines = linesOf(list_);
    const int added = addSiteLinks(lines, links, takenSite_, htmOnly_->isChecked());
    list_->setPlainText(lines.join(QLatin1Char('\n')));
    // The status shows the page and how many of its links were added, as returned by addSiteLinks.
    browserStatus_->setText(QStringLiteral("%1: ссылок %2").arg(page).arg(added));
}

void ParserWindow::saveTemplate() {
    // The typed name is cleaned first; a name that cleans to nothing is not saved.
    const std::string name = cleanTemplateName(toCp1251(templates_->currentText().trimmed()));
    if (name.empty())
        return;
    const QString shown = fromCp1251(name);
    // Saves the fields as they are shown, not the stored settings. A failed write is reported with
    // its path and reason, and the box is left unchanged.
    if (IoError e = ParserTemplates(dataFolder()).save(name, fieldSettings()); e.failed()) {
        host_.messages().error(this, ioErrorText(e.path, e.reason));
        return;
    }
    // The name is added only if the box lacks it, compared exactly and with case, so saving over a
    // template does not list it twice.
    if (templates_->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        templates_->addItem(shown);
    templates_->setCurrentText(shown);
    host_.messages().information(this, QStringLiteral("Шаблон сохранен."));
}

void ParserWindow::loadTemplate(const QString& name) {
    // A template cannot replace the fields while a run or Взять is using them.
    if (run_->running() || taking())
        return;
    // s starts as the current fields, and load writes the template into it.
    ParserSettings s = fieldSettings();
    std::string detail;
    switch (ParserTemplates(dataFolder()).load(toCp1251(name), s, detail)) {
    // An unknown template name is ignored without a message.
    case ParserTemplates::Load::Missing:
        return;
    // detail holds the text that could not be read as a whole number.
    case ParserTemplates::Load::BadNumber:
        host_.messages().error(
            this, QStringLiteral("«%1» не является целым числом.").arg(fromCp1251(detail)));
        return;
    case ParserTemplates::Load::Failed:
        host_.messages().error(this, ioErrorText(toPath(name), detail));
        return;
    case ParserTemplates::Load::Loaded:
        break;
    }
    showSettings(s);
    // A loaded template also empties the address list.
    list_->clear();
}

// Templates are stored under the host's data folder.
std::string ParserWindow::dataFolder() const {
    return host_.data().path();
}

} // namespace quorvel
