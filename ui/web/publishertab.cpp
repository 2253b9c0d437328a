/*
 * Implements the blog publishing tab: the constructor builds the form, wires the account menu, the
 * buttons and the BlogPublisher signals, then fills the account chooser. Choosing an account
 * copies it into current_ and starts wpkat; «<< ОПУБЛИКОВАТЬ >>» builds a BlogPost from the fields
 * and passes it to newPostwp. Between requestStarted and requestEnded the publish button and the
 * chooser are locked and «Стоп» is live. Each publisher signal handler here calls requestEnded
 * first. Account fields are kept as cp1251 bytes in list_ and shown as Unicode in the chooser,
 * with cp1251 helpers converting each way.
 */
#include "ui/web/publishertab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "engine/text/cp1251.h"
#include "ui/usermessages.h"
#include "ui/web/accountwizard.h"
#include "web/blog/blogpublisher.h"
#include "web/blog/postfields.h"
#include "web/net/httpclient.h"

namespace quorvel {

namespace {

// Account fields are stored as cp1251 bytes; this turns them into widget text. Lookups go the
// other way, through cp1251::fromUtf8 on the chooser's text.
QString unicode(const std::string& codePage) {
    return QString::fromStdString(cp1251::toUtf8(codePage));
}

// Each button gets an object name that identifies it apart from its visible caption.
QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Initialisation follows the header's member order: publisher_ takes *client_, and wizard_ takes
// list_ and random_, so those members must be declared before them. The helper objects are
// parented to this tab.
PublisherTab::PublisherTab(const std::string& dataFolder, UserMessages& messages, QWidget* parent)
    : QWidget(parent), dataFolder_(dataFolder), messages_(messages),
      list_(dataFolder + "/list.txt"), client_(new HttpClient(this)),
      publisher_(new BlogPublisher(*client_, this)),
      wizard_(new AccountWizard(list_, random_, messages_, this)) {
    setObjectName(QStringLiteral("publisherTab"));
    auto* layout = new QVBoxLayout(this);
    // buildFields must run first, because it creates accounts_, categories_ and the buttons that
    // the connections below use.
    layout->addWidget(buildFields(), 1);

    // activated fires only on a user's choice, so zagruser's setCurrentIndex(-1) never starts a
    // category request.
    connect(accounts_, qOverload<int>(&QComboBox::activated), this, &PublisherTab::chooseAccount);
    // After the wizard saves, the chooser is rebuilt from the file, which also clears the
    // selection.
    connect(wizard_, &AccountWizard::saved, this, &PublisherTab::zagruser);
    // A new category list replaces the old one, and its first entry is selected when there is any.
    connect(publisher_, &BlogPublisher::categoriesArrived, this, [this](const QStringList& names) {
        requestEnded();
        categories_->clear();
        categories_->addItems(names);
        if (!names.isEmpty())
            categories_->setCurrentIndex(0);
    });
    connect(publisher_, &BlogPublisher::published, this, [this](const QString&) {
        requestEnded();
        messages_.information(this, QStringLiteral("Статья опубликована"));
    });
    connect(publisher_, &BlogPublisher::failed, this, [this](const QString& message) {
        requestEnded();
        messages_.error(this, message);
    });
    zagruser();
}

PublisherTab::~PublisherTab() = default;

QWidget* PublisherTab::buildFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    accounts_ = new QComboBox(box);
    accounts_->setObjectName(QStringLiteral("accounts"));
    accounts_->setMinimumContentsLength(24);
    categories_ = new QComboBox(box);
    categories_->setObjectName(QStringLiteral("categories"));
    title_ = new QLineEdit(box);
    title_->setObjectName(QStringLiteral("title"));
    tags_ = new QLineEdit(box);
    tags_->setObjectName(QStringLiteral("tags"));
    body_ = new QPlainTextEdit(box);
    body_->setObjectName(QStringLiteral("body"));
    status_ = new QLabel(box);

    auto* manage = button(box, QStringLiteral("add/ edit /del"), "manageAccounts");
    auto* menu = new QMenu(manage);
    connect(menu->addAction(QStringLiteral("Создать")), &QAction::triggered, this,
            &PublisherTab::createAccount);
    connect(menu->addAction(QStringLiteral("Редактировать")), &QAction::triggered, this,
            &PublisherTab::editAccount);
    connect(menu->addAction(QStringLiteral("Удалить")), &QAction::triggered, this,
            &PublisherTab::deleteAccount);
    manage->setMenu(menu);

    auto* takeTitle = button(box, QStringLiteral("Заголовок"), "takeTitle");
    auto* takeBody = button(box, QStringLiteral("Статья"), "takeBody");
    auto* takeTag = button(box, QStringLiteral("Метка"), "takeTag");
    auto* whole = button(box, QStringLiteral("Весь текст в статью"), "takeWholeText");
    auto* clear = button(box, QStringLiteral("Очистить поля"), "clearFields");
    auto* more = button(box, postfields::kMore, "insertMore");
    more->setFocusPolicy(Qt::NoFocus); // the body keeps the caret
    publish_ = button(box, QStringLiteral("<< ОПУБЛИКОВАТЬ >>"), "publish");
    stop_ = button(box, QStringLiteral("Стоп"), "stopRequest");
    stop_->setEnabled(false);

    grid->addWidget(new QLabel(QStringLiteral("Уч.зап."), box), 0, 0);
    grid->addWidget(accounts_, 0, 1);
    grid->addWidget(manage, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Рубрика"), box), 0, 3);
    grid->addWidget(categories_, 0, 4);
    grid->addWidget(takeTitle, 1, 0);
    grid->addWidget(title_, 1, 1, 1, 4);
    grid->addWidget(takeTag, 2, 0);
    grid->addWidget(tags_, 2, 1, 1, 4);
    grid->addWidget(takeBody, 3, 0, Qt::AlignTop);
    grid->addWidget(body_, 3, 1, 1, 4);
    auto* row = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(whole), static_cast<QWidget*>(clear),
                       static_cast<QWidget*>(more), static_cast<QWidget*>(status_)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(stop_);
    row->addWidget(publish_);
    grid->addLayout(row, 4, 0, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(3, 1);

    connect(takeTitle, &QPushButton::clicked, this, &PublisherTab::takeTitle);
    connect(takeBody, &QPushButton::clicked, this, &PublisherTab::takeBody);
    connect(takeTag, &QPushButton::clicked, this, &PublisherTab::takeTag);
    connect(whole, &QPushButton::clicked, this, &PublisherTab::takeWholeText);
    connect(clear, &QPushButton::clicked, this, &PublisherTab::clearFields);
    connect(more, &QPushButton::clicked, this, &PublisherTab::insertMore);
    connect(publish_, &QPushButton::clicked, this, &PublisherTab::publish);
    connect(stop_, &QPushButton::clicked, publisher_, &BlogPublisher::cancel);
    return box;
}

// Only the timeout reaches the publisher; loadSettings applies settings through this method too.
void PublisherTab::setSettings(const PublisherSettings& settings) {
    publisher_->setTimeoutMs(settings.timeoutMs);
}

void PublisherTab::loadSettings(const Settings& settings) {
    PublisherSettings loaded;
    loaded.load(settings);
    setSettings(loaded);
}

bool PublisherTab::busy() const {
    return publisher_->busy();
}

// The list is reread from disk on every call. After a load error the message is shown, and
// whatever accounts list_ then holds are still listed. Index -1 leaves nothing chosen, so publish
// warns until the user picks an account, even if current_ still holds an earlier one.
void PublisherTab::zagruser() {
    accounts_->clear();
    if (IoError e = list_.load(); e.failed())
        messages_.error(this, ioErrorText(e.path, e.reason));
    for (const BlogAccount& account : list_.accounts())
        accounts_->addItem(unicode(account.site));
    accounts_->setCurrentIndex(-1);
}

// The account is found by its site text converted back to cp1251; a site not found in list_ does
// nothing. current_ holds its own copy rather than a pointer into list_, which zagruser reloads.
void PublisherTab::chooseAccount(int index) {
    if (index < 0)
        return;
    const BlogAccount* account =
        list_.find(cp1251::fromUtf8(accounts_->itemText(index).toStdString()));
    if (!account)
        return;
    current_ = std::make_unique<BlogAccount>(*account);
    requestStarted(QStringLiteral("Загрузка рубрик…"));
    publisher_->wpkat(*current_);
}

// Both checks are needed because current_ can outlive a chooser reset to -1. Title and body must
// contain something besides whitespace; tags and category may be empty.
void PublisherTab::publish() {
    if (!current_ || accounts_->currentIndex() < 0) {
        messages_.warning(this, QStringLiteral("Выберите учетную запись"));
        return;
    }
    if (title_->text().trimmed().isEmpty() || body_->toPlainText().trimmed().isEmpty()) {
        messages_.warning(
            this, QStringLiteral("В статье должен быть заголовок и хотябы короткая статья."));
        return;
    }
    BlogPost post{title_->text(), body_->toPlainText(), splitTags(tags_->text()),
                  categories_->currentText()};
    requestStarted(QStringLiteral("Публикация…"));
    publisher_->newPostwp(*current_, post);
}

void PublisherTab::requestStarted(const QString& what) {
    status_->setText(what);
    stop_->setEnabled(true);
    publish_->setEnabled(false);
    // Another account now would drop the answer to this request unheard.
    accounts_->setEnabled(false);
}

void PublisherTab::requestEnded() {
    status_->clear();
    stop_->setEnabled(false);
    publish_->setEnabled(true);
    accounts_->setEnabled(true);
}

// selectedText marks line breaks with U+2029, and these become '\n' so a multi-line selection
// keeps its lines. With no source_ or no selection it warns and returns empty, and the take
// methods then do nothing.
QString PublisherTab::sourceSelection() {
    const QString selected =
        source_ ? source_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')
                : QString();
    if (selected.isEmpty())
        messages_.warning(this, QStringLiteral("Надо выделить текст"));
    return selected;
}

void PublisherTab::takeTitle() {
    const QString selected = sourceSelection();
    if (!selected.isEmpty())
        title_->setText(selected.simplified());
}

void PublisherTab::takeBody() {
    const QString selected = sourceSelection();
    if (!selected.isEmpty())
        body_->setPlainText(selected);
}

void PublisherTab::takeTag() {
    const QString selected = sourceSelection();
    if (!selected.isEmpty())
        tags_->setText(postfields::withTag(tags_->text(), selected));
}

void PublisherTab::takeWholeText() {
    if (source_)
        body_->setPlainText(source_->toPlainText());
}

void PublisherTab::clearFields() {
    title_->clear();
    tags_->clear();
    body_->clear();
}

// The body may hold only one marker. The marker button never takes focus, so clicking it leaves
// focus where it was, and hasFocus shows whether the caret is in the body. Any selected text is
// kept and the marker goes right after it.
void PublisherTab::insertMore() {
    if (postfields::hasMore(body_->toPlainText())) {
        messages_.warning(
            this, QStringLiteral("Разделитель уже есть, удалите старый и установите новый"));
        return;
    }
    if (!body_->hasFocus()) {
        messages_.warning(this, QStringLiteral("Переведите курсор в нужное место"));
        return;
    }
    QTextCursor cursor = body_->textCursor();
    cursor.insertText(cursor.selectedText() + postfields::kMore);
}

void PublisherTab::createAccount() {
    wizard_->start({}, {}, {});
    wizard_->open();
}

// The wizard is prefilled with the chosen account; with nothing chosen it opens blank, as
// createAccount does.
void PublisherTab::editAccount() {
    if (current_ && accounts_->currentIndex() >= 0)
        wizard_->start(unicode(current_->site), unicode(current_->login),
                       unicode(current_->password));
    else
        wizard_->start({}, {}, {});
    wizard_->open();
}

// The site is converted back to cp1251 for removal, and removed says whether a match was found, so
// a missing site is reported as information, not as an error. An I/O error returns before the
// chooser is rebuilt.
void PublisherTab::deleteAccount() {
    const QString site = accounts_->currentText();
    if (accounts_->currentIndex() < 0 || site.isEmpty()) {
        messages_.warning(this, QStringLiteral("Выберите учетную запись"));
        return;
    }
    if (!messages_.confirm(this, QStringLiteral("Удалить учетную запись %1?").arg(site)))
        return;
    bool removed = false;
    if (IoError e = list_.remove(cp1251::fromUtf8(site.toStdString()), random_, removed);
        e.failed()) {
        messages_.error(this, ioErrorText(e.path, e.reason));
        return;
    }
    messages_.information(this, removed ? QStringLiteral("Учетная запись удалена")
                                        : QStringLiteral("Учетная запись %1 не найдена, "
                                                         "ничего не удалено")
                                              .arg(site));
    zagruser();
}

} // namespace quorvel
