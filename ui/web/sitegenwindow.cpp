/*
 * Runs the site generator window: a settings form, a template editor and a browser result tab,
 * with a status line and progress bar below. Form state moves between widgets and SiteSettings
 * through showSettings and fieldSettings, with text converted to and from cp1251 or engine text.
 * loadSettings and saveSettings keep it in setgen.ini in the data folder. generate gathers a
 * SiteRequest and runs generateSite synchronously on the GUI thread, with WindowProgress keeping
 * the window painted, then opens the index page in the result tab. The editor and result tabs both
 * work on the page file of the template chosen in templates_.
 */
#include "ui/web/sitegenwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "shell/datafolder.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/fieldgrid.h"
#include "ui/usermessages.h"
#include "ui/web/templateeditor.h"
#include "web/sitegen/sitesource.h"

namespace quorvel {
namespace {

// Values follow the order the constructor adds the tabs in; tabShown and generate compare tab
// indexes against them.
enum Tab { GeneratorTab, EditorTab, ResultTab };

// The progress bar of a run; lets the window repaint now and then.
class WindowProgress : public SiteProgress {
  public:
    // The timer starts at construction, so the first repaint comes once more than 50 ms have
    // passed.
    explicit WindowProgress(QProgressBar* bar) : bar_(bar) { sincePaint_.start(); }
    // Each stage restarts the bar at zero with its own maximum.
    void stage(int maximum) override {
        bar_->setRange(0, maximum);
        bar_->setValue(0);
    }
    // The whole run happens inside generate on the GUI thread, so the bar would not repaint unless
    // events were pumped here. User input is excluded, so clicks cannot re-enter the window
    // mid-run, and pumping happens at most once per 50 ms rather than on every step.
    void position(int done) override {
        bar_->setValue(done);
        if (sincePaint_.elapsed() > 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePaint_.restart();
        }
    }

  private:
    QProgressBar* bar_;
    QElapsedTimer sincePaint_;
};

// The button is created without a parent and gets one when the layout installs it. The id is what
// checkedId and button(id) use later.
QRadioButton* addChoice(QButtonGroup* group, QLayout* layout, const QString& caption, int id) {
    auto* button = new QRadioButton(caption);
    group->addButton(button, id);
    layout->addWidget(button);
    return button;
}

// A multi-line field held to 64 px high so the short texts don't stretch the form.
QPlainTextEdit* smallTextField(QWidget* parent) {
    auto* field = new QPlainTextEdit(parent);
    field->setMaximumHeight(64);
    return field;
}

} // namespace

// settings_ starts from defaults built on the data folder path, so the form shows values before
// loadSettings runs. The result tab gets only an empty layout, and resultView adds the browser to
// it when first needed.
SiteGenWindow::SiteGenWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Генератор сайтов")) {
    setObjectName(QStringLiteral("siteGenWindow"));
    settings_ = SiteSettings::defaults(toCp1251(fromPath(host_.data().path())));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(buildSettingsTab(), QStringLiteral("Генератор"));
    editor_ = new TemplateEditor(tabs_);
    tabs_->addTab(editor_, QStringLiteral("Редактор"));
    resultTab_ = new QWidget(tabs_);
    new QVBoxLayout(resultTab_);
    tabs_->addTab(resultTab_, QStringLiteral("Результат"));
    layout->addWidget(tabs_, 1);

    auto* statusRow = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    statusRow->addWidget(status_, 1);
    progress_ = new QProgressBar(this);
    progress_->hide();
    statusRow->addWidget(progress_);
    layout->addLayout(statusRow);

    // Adding the first tab emits currentChanged, so connecting afterwards keeps tabShown from
    // running while the window is still being built.
    connect(tabs_, &QTabWidget::currentChanged, this, &SiteGenWindow::tabShown);
    connect(editor_, &TemplateEditor::saveRequested, this, &SiteGenWindow::saveTemplate);
    showSettings(settings_);
}

QWidget* SiteGenWindow::buildSettingsTab() {
    // The long form sits inside a scroll area so it stays usable in a small window.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    FieldGrid grid(page);

    templates_ = new QComboBox(page);
    templates_->setObjectName(QStringLiteral("template"));
    auto* refresh = new QPushButton(QStringLiteral("Обновить"), page);
    connect(refresh, &QPushButton::clicked, this, &SiteGenWindow::loadTemplates);
    grid.addRow(QStringLiteral("Шаблон"), templates_, refresh);

    url_ = new QLineEdit(page);
    grid.addRow(QStringLiteral("URL вашего сайта c http://"), url_);
    title_ = new QLineEdit(page);
    grid.addRow(QStringLiteral("Заголовок (title сайта)"), title_);
    tags_ = smallTextField(page);
    grid.addRow(QStringLiteral("Теги (keywords в мета)"), tags_);
    description_ = smallTextField(page);
    grid.addRow(QStringLiteral("Описание (description в meta)"), description_);
    userText_ = smallTextField(page);
    grid.addRow(QStringLiteral("{user} - своя переменная"), userText_);

    textFolder_ = new QLineEdit(page);
    auto* chooseTexts = new QPushButton(QStringLiteral("Выбрать"), page);
    connect(chooseTexts, &QPushButton::clicked, this,
            [this] { chooseFolder(textFolder_, QStringLiteral("Выберите папку с текстами")); });
    grid.addRow(QStringLiteral("Папка с текстами"), textFolder_, chooseTexts);

    keywordFile_ = new QLineEdit(page);
    auto* chooseKeywords = new QPushButton(QStringLiteral("Выбрать"), page);
    connect(chooseKeywords, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), keywordFile_->text());
        if (!file.isEmpty())
            keywordFile_->setText(file);
    });
    grid.addRow(QStringLiteral("Файл ключевых слов"), keywordFile_, chooseKeywords);
    keywords_ = new QPlainTextEdit(page);
    keywords_->setObjectName(QStringLiteral("keywords"));
    keywords_->setMaximumHeight(90);
    grid.addRow(QStringLiteral("Ключевые слова"), keywords_);

    emphasis_ = new QComboBox(page);
    emphasis_->addItems({QStringLiteral("Ничем не выделять"), QStringLiteral("Тегами <b> (жирный)"),
                         QStringLiteral("Тегами <i> (наклонный)"),
                         QStringLiteral("Тегами <u> (подчеркнутый)"),
                         QStringLiteral("Случайными тегами b,i,u")});
    // The item order must match KeywordEmphasis, because generate casts the current index to that
    // enum. The default choice is RandomTag.
    emphasis_->setCurrentIndex(static_cast<int>(KeywordEmphasis::RandomTag));
    grid.addRow(QStringLiteral("Ключевые слова выделять"), emphasis_);

    auto* headings = new QWidget(page);
    auto* headingRow = new QHBoxLayout(headings);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingStart_ = new QLineEdit(headings);
    headingEnd_ = new QLineEdit(headings);
    headingRow->addWidget(headingStart_);
    headingRow->addWidget(headingEnd_);
    grid.addRow(QStringLiteral("Заголовок статьи выделять тегами"), headings);

    auto* kinds = new QWidget(page);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(0, 0, 0, 0);
    siteType_ = new QButtonGroup(kinds);
    // Meaning is carried by ids, not captions: html is 1 and php 0, the index.txt main page is 1
    // and random articles 0. showSettings and fieldSettings convert these ids to and from
    // booleans.
    addChoice(siteType_, kindRow, QStringLiteral("html"), 1);
    addChoice(siteType_, kindRow, QStringLiteral("php"), 0);
    kindRow->addSpacing(24);
    mainPage_ = new QButtonGroup(kinds);
    addChoice(mainPage_, kindRow, QStringLiteral("Взять с index.txt"), 1);
    addChoice(mainPage_, kindRow, QStringLiteral("Вывести случайные статьи"), 0);
    kindRow->addStretch(1);
    grid.addRow(QStringLiteral("Тип сайта, главная страница"), kinds);

    auto* previews = new QWidget(page);
    auto* previewRow = new QHBoxLayout(previews);
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->addWidget(new QLabel(QStringLiteral("Статей"), previews));
    previewCount_ = new QSpinBox(previews);
    // QSpinBox clamps values outside its range, so a stored preview count of 1 shows, and is saved
    // back, as 2. Length moves in steps of 10 between 500 and 5000.
    previewCount_->setRange(2, 10);
    previewRow->addWidget(previewCount_);
    previewRow->addWidget(new QLabel(QStringLiteral("Символов"), previews));
    previewLength_ = new QSpinBox(previews);
    previewLength_->setRange(500, 5000);
    previewLength_->setSingleStep(10);
    previewRow->addWidget(previewLength_);
    previewRow->addWidget(new QLabel(QStringLiteral("Читать далее:"), previews));
    readMore_ = new QLineEdit(previews);
    previewRow->addWidget(readMore_, 1);
    grid.addRow(QStringLiteral("Анонсы"), previews);

    auto* links = new QWidget(page);
    auto* linkRow = new QHBoxLayout(links);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkClient_ = new QCheckBox(QStringLiteral("Встроить сапе"), links);
    linkRow->addWidget(linkClient_);
    linkRow->addWidget(new QLabel(QStringLiteral("код"), links));
    code_ = new QLineEdit(links);
    linkRow->addWidget(code_, 1);
    grid.addRow(QString(), links);

    // This order must match the five menu fragments in showSettings and fieldSettings: head, item
    // start, between, item end, foot.
    const QString menuCaptions[5] = {QStringLiteral("Верх менюшки"),
                                     QStringLiteral("Начало пункта"),
                                     QStringLiteral("Между ссылкой и текстом"),
                                     QStringLiteral("Конец пункта"), QStringLiteral("Низ менюшки")};
    for (int i = 0; i < 5; ++i) {
        menu_[i] = new QLineEdit(page);
        grid.addRow(menuCaptions[i], menu_[i]);
    }

    output_ = new QLineEdit(page);
    auto* chooseOutput = new QPushButton(QStringLiteral("Выбрать папку"), page);
    connect(chooseOutput, &QPushButton::clicked, this, [this] {
        chooseFolder(output_, QStringLiteral("Выберите папку, куда генерировать сайт"));
    });
    grid.addRow(QStringLiteral("Куда генерировать сайт"), output_, chooseOutput);

    generate_ = new QPushButton(QStringLiteral("Генерировать сайт"), page);
    generate_->setObjectName(QStringLiteral("generateSite"));
    grid.layout()->addWidget(generate_, grid.takeRow(), 1);
    grid.layout()->setRowStretch(grid.row(), 1);
    // Column 1, where the fields are, takes all extra width.
    grid.layout()->setColumnStretch(1, 1);
    connect(generate_, &QPushButton::clicked, this, &SiteGenWindow::generate);
    scroll->setWidget(page);
    return scroll;
}

// A cancelled dialog leaves the field as it was. A trailing slash is added, so "/home/u/site"
// becomes "/home/u/site/".
void SiteGenWindow::chooseFolder(QLineEdit* field, const QString& title) {
    QString folder = QFileDialog::getExistingDirectory(this, title, field->text());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    field->setText(folder);
}

// Only the size is applied here. loadSettings moves the window itself, so the constructor's call
// with defaults never moves it.
void SiteGenWindow::showSettings(const SiteSettings& s) {
    resize(s.width, s.height);
    url_->setText(fromCp1251(s.siteUrl));
    textFolder_->setText(fromCp1251(s.textFolder));
    title_->setText(fromCp1251(s.title));
    tags_->setPlainText(fromEngineText(s.tags));
    description_->setPlainText(fromEngineText(s.description));
    userText_->setPlainText(fromEngineText(s.userText));
    keywordFile_->setText(fromCp1251(s.keywordFile));
    headingStart_->setText(fromCp1251(s.headingStart));
    headingEnd_->setText(fromCp1251(s.headingEnd));
    // button(id) gives the radio button with that id; checking it unchecks the other one in the
    // exclusive group.
    siteType_->button(s.htmlSite ? 1 : 0)->setChecked(true);
    mainPage_->button(s.mainFromIndexFile ? 1 : 0)->setChecked(true);
    previewCount_->setValue(s.previewCount);
    previewLength_->setValue(s.previewLength);
    linkClient_->setChecked(s.linkClient);
    code_->setText(fromCp1251(s.linkClientCode));
    output_->setText(fromCp1251(s.outputFolder));
    readMore_->setText(fromCp1251(s.readMore));
    const std::string* fragments[5] = {&s.menu.head, &s.menu.itemStart, &s.menu.between,
                                       &s.menu.itemEnd, &s.menu.foot};
    for (int i = 0; i < 5; ++i)
        menu_[i]->setText(fromCp1251(*fragments[i]));
}

// Starts from settings_ so that values with no field on the form are kept; geometry comes from the
// live window.
SiteSettings SiteGenWindow::fieldSettings() const {
    SiteSettings s = settings_;
    s.left = x();
    s.top = y();
    s.height = height();
    s.width = width();
    s.siteUrl = toCp1251(url_->text());
    s.textFolder = toCp1251(textFolder_->text());
    s.title = toCp1251(title_->text());
    s.tags = toEngineText(tags_->toPlainText());
    s.description = toEngineText(description_->toPlainText());
    s.userText = toEngineText(userText_->toPlainText());
    s.keywordFile = toCp1251(keywordFile_->text());
    s.headingStart = toCp1251(headingStart_->text());
    s.headingEnd = toCp1251(headingEnd_->text());
    s.htmlSite = siteType_->checkedId() == 1;
    s.mainFromIndexFile = mainPage_->checkedId() == 1;
    s.previewCount = previewCount_->value();
    s.previewLength = previewLength_->value();
    s.linkClient = linkClient_->isChecked();
    s.linkClientCode = toCp1251(code_->text());
    s.outputFolder = toCp1251(output_->text());
    s.readMore = toCp1251(readMore_->text());
    std::string* fragments[5] = {&s.menu.head, &s.menu.itemStart, &s.menu.between, &s.menu.itemEnd,
                                 &s.menu.foot};
    for (int i = 0; i < 5; ++i)
        *fragments[i] = toCp1251(menu_[i]->text());
    return s;
}

QString SiteGenWindow::settingsFile() const {
    return fromPath(host_.data().file("setgen.ini"));
}

// A load error is reported, but settings_.load still runs on whatever the file object then holds,
// and the form and window position follow.
void SiteGenWindow::loadSettings() {
    Settings file;
    if (IoError e = file.load(toPath(settingsFile())); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    settings_.load(file);
    showSettings(settings_);
    move(settings_.left, settings_.top);
    // The keyword list comes from its file once, at start.
    keywords_->clear();
    const std::string keywordFile = settingsPath(settings_.keywordFile);
    std::string text;
    // A missing or unreadable keyword file leaves the list empty without a message.
    if (fileExists(keywordFile) && !readText(keywordFile, text).failed())
        keywords_->setPlainText(fromEngineText(text));
    loadTemplates();
}

// If the file cannot be loaded, nothing is written and no message appears, although settings_
// already holds the form's values.
void SiteGenWindow::saveSettings() {
    settings_ = fieldSettings();
    Settings file;
    const std::string path = toPath(settingsFile());
    // Other keys of the file survive.
    if (IoError e = file.load(path); e.failed())
        return;
    settings_.save(file);
    if (IoError e = file.save(path); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
}

// The chooser is left at -1 when the folder has no templates, and templatePagePath and generate
// treat that as nothing to work on.
void SiteGenWindow::loadTemplates() {
    templates_->clear();
    for (const std::string& name : templateNames(host_.data().path()))
        templates_->addItem(fromPath(name));
    templates_->setCurrentIndex(templates_->count() > 0 ? 0 : -1);
}

// For a template named "blue" this gives the templates folder, then "/blue/", then kTemplatePage.
// It is empty when no template is chosen.
QString SiteGenWindow::templatePagePath() const {
    if (templates_->currentIndex() < 0)
        return {};
    return fromPath(templatesFolder(host_.data().path())) + QLatin1Char('/') +
           templates_->currentText() + QLatin1Char('/') + QLatin1String(kTemplatePage);
}

QWebEngineView* SiteGenWindow::resultView() {
    if (!view_) {
        view_ = new QWebEngineView(resultTab_);
        resultTab_->layout()->addWidget(view_);
        // The browser's status text: the address under the mouse.
        connect(view_->page(), &QWebEnginePage::linkHovered, status_, &QLabel::setText);
    }
    return view_;
}

// Each visit to the editor tab rereads the page file into the editor, replacing any text there
// that was not saved; the status line warns about this. The result tab shows the same file in the
// browser.
void SiteGenWindow::tabShown(int index) {
    const QString page = templatePagePath();
    if (index == GeneratorTab) {
        status_->clear();
    } else if (index == EditorTab && !page.isEmpty()) {
        status_->setText(QStringLiteral("Не забудьте сохранить результат!!!"));
        std::string bytes;
        if (fileExists(toPath(page)) && !readFile(toPath(page), bytes).failed())
            editor_->editor()->setPlainText(fromEngineText(bytes));
    } else if (index == ResultTab && !page.isEmpty()) {
        resultView()->load(QUrl::fromLocalFile(page));
    }
}

// Writes only over a page file that already exists, and only after confirmation.
void SiteGenWindow::saveTemplate() {
    const QString page = templatePagePath();
    if (page.isEmpty() || !fileExists(toPath(page)))
        return;
    if (!host_.messages().confirm(this, QStringLiteral("Сохранить?")))
        return;
    const std::string text = toEngineText(editor_->editor()->toPlainText());
    if (IoError e = writeFileAtomically(toPath(page), text); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
}

void SiteGenWindow::generate() {
    SiteRequest request;
    // The form is read before the template check, and with no template the warning names the
    // folder that was searched.
    request.settings = fieldSettings();
    if (templates_->currentIndex() < 0) {
        host_.messages().warning(this, QStringLiteral("Нет ни одного шаблона в папке ") +
                                           fromPath(templatesFolder(host_.data().path())));
        return;
    }
    request.templateFolder = toPath(fromPath(templatesFolder(host_.data().path())) +
                                    QLatin1Char('/') + templates_->currentText());
    request.keywords = toCp1251(linesOf(keywords_));
    request.emphasis = static_cast<KeywordEmphasis>(emphasis_->currentIndex());
    request.dataFolder = host_.data().path();
    request.homeFolder = toPath(QDir::homePath());

    // Both passes share one Random and one progress object.
    Random random;
    WindowProgress progress(progress_);
    progress_->show();
    generate_->setEnabled(false);
    SiteReport report = generateSite(request, random, &progress);
    // NeedsConfirmation means the first pass stopped to ask; on yes the same request runs again
    // with replaceForeignFolder set. On no the run ends quietly, since no error is shown for that
    // outcome.
    if (report.outcome == SiteOutcome::NeedsConfirmation &&
        host_.messages().confirm(this, QString::fromStdString(report.message) +
                                           QStringLiteral("\nПродолжить?"))) {
        request.replaceForeignFolder = true;
        report = generateSite(request, random, &progress);
    }
    // The button and bar are restored after either pass, whatever the outcome.
    generate_->setEnabled(true);
    progress_->hide();
    // Switching tabs emits currentChanged, so tabShown first loads the template page, and the next
    // line then replaces it with the generated index page.
    if (report.outcome == SiteOutcome::Written) {
        tabs_->setCurrentIndex(ResultTab);
        resultView()->load(QUrl::fromLocalFile(fromPath(report.indexPage)));
        status_->setText(QStringLiteral("Готово: страниц %1").arg(report.pages));
    } else if (report.outcome != SiteOutcome::NeedsConfirmation) {
        host_.messages().error(this, QString::fromStdString(report.message));
    }
}

} // namespace quorvel
