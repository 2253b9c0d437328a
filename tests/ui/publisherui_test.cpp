/*
 * Tests the publishing tab and its account wizard against a local fixture server that answers
 * XML-RPC calls with canned bodies. For each test, init creates a fresh data folder and starts the
 * server with the category list at /xmlrpc.php. It then creates a source editor and a tab bound to
 * that editor. cleanup destroys the tab first, then the editor and server it uses. createAccount
 * and chooseAccount drive the wizard and the account list the way a user would. The tests check
 * the warnings, infos, errors and questions recorded by the fixture's messages.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <sys/stat.h>

#include "tests/support/fixtureserver.h"
#include "tests/ui/windowfixture.h"
#include "ui/web/accountwizard.h"
#include "ui/web/publishertab.h"

using namespace quorvel;
using quorvel::test::FixtureReply;

namespace {

// A two-member category array whose first name holds an escaped ampersand, so that unescaping can
// be checked.
const QByteArray kCategories =
    "<?xml version=\"1.0\"?><methodResponse><params><param><value><array><data>"
    "<value><struct><member><name>categoryName</name><value><string>A &amp; B</string>"
    "</value></member></struct></value><value><struct><member><name>categoryName</name>"
    "<value><string>\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x81\xd1\x82\xd0\xb8</string></value>"
    "</member></struct></value></data></array></value></param></params></methodResponse>";
// A reply carrying a single string value, the shape of a new post id.
const QByteArray kPostId = "<methodResponse><params><param><value><string>7</string></value>"
                           "</param></params></methodResponse>";
// A fault reply with a code and a message; the message text is what the error notice must repeat.
const QByteArray kFault =
    "<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>403"
    "</int></value></member><member><name>faultString</name><value><string>Incorrect username "
    "or password.</string></value></member></struct></value></fault></methodResponse>";

} // namespace

// The «Публикатор WP» tab and its account wizard, with the fixture server
// standing in for the blog.
class PublisherUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<test::FixtureServer> server_;
    std::unique_ptr<QTextEdit> source_;
    std::unique_ptr<PublisherTab> tab_;

    // The server's base address, typed into the wizard as the site.
    QString site() const { return server_->url().toString(); }

    // Runs the wizard through its three pages.
    void createAccount(const QString& typedSite, const QString& login, const QString& password) {
        tab_->createAccount();
        AccountWizard* w = tab_->wizard();
        w->siteField()->setText(typedSite);
        w->nextButton()->click();
        w->nextButton()->click();
        w->loginField()->setText(login);
        w->passwordField()->setText(password);
        w->createButton()->click();
    }
    void chooseAccount(const QString& site) {
        const int index = tab_->accounts()->findText(site);
        QVERIFY(index >= 0);
        tab_->accounts()->setCurrentIndex(index);
        // chooseAccount is called directly with the index. Its category load is awaited by polling
        // busy().
        tab_->chooseAccount(index);
        QTRY_VERIFY(!tab_->busy());
    }

  private slots:
    void init() {
        freshFolder();
        QDir().mkpath(path(QStringLiteral("data")));
        server_ = std::make_unique<test::FixtureServer>();
        QVERIFY(server_->start());
        server_->reply("/xmlrpc.php", FixtureReply::text(kCategories));
        source_ = std::make_unique<QTextEdit>();
        tab_ = std::make_unique<PublisherTab>(file(QStringLiteral("data")), messages_);
        tab_->setSourceText(source_.get());
    }
    void cleanup() {
        tab_.reset();
        source_.reset();
        server_.reset();
    }

    void mainWindowHasTheTab() {
        MainWindow* w = open();
        auto* tabs = w->findChild<QTabWidget*>();
        QVERIFY(tabs);
        auto* tab = w->findChild<PublisherTab*>(QStringLiteral("publisherTab"));
        QVERIFY(tab);
        QCOMPARE(tabs->tabText(tabs->indexOf(tab->parentWidget()->parentWidget())),
                 QStringLiteral("Публикатор WP"));
        delete w;
    }

    // The wizard refuses a bad address and a password with a blank, stores
    // the account owner-only, and an account of another site is untouched
    // by a delete.
    void wizardStoresAndDeleteMatchesWholeSites() {
        tab_->createAccount();
        // An ftp address is refused: the wizard stays on page 0 and warns.
        tab_->wizard()->siteField()->setText(QStringLiteral("ftp://blog.ru"));
        tab_->wizard()->nextButton()->click();
        QCOMPARE(tab_->wizard()->page(), 0);
        QCOMPARE(messages_.warnings.last(),
                 QStringLiteral("Укажите адрес сайта с http:// или https://"));
        // A bare host is accepted and turned into an https endpoint ending in /xmlrpc.php.
        tab_->wizard()->siteField()->setText(QStringLiteral("blog.ru"));
        tab_->wizard()->nextButton()->click();
        QCOMPARE(tab_->wizard()->endpointField()->text(),
                 QStringLiteral("https://blog.ru/xmlrpc.php"));
        tab_->wizard()->nextButton()->click();
        tab_->wizard()->loginField()->setText(QStringLiteral("admin"));
        // A password with a space is refused and nothing is saved. "&" and "<" in a password are
        // accepted.
        tab_->wizard()->passwordField()->setText(QStringLiteral("два слова"));
        tab_->wizard()->createButton()->click();
        QVERIFY(messages_.warnings.last().startsWith(QStringLiteral("Пароль с пробелом")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("data/list.txt"))));
        tab_->wizard()->passwordField()->setText(QStringLiteral("пароль&<"));
        tab_->wizard()->createButton()->click();
        QCOMPARE(messages_.infos.last(), QStringLiteral("Сохранено"));

        createAccount(QStringLiteral("myblog.ru"), QStringLiteral("b"), QStringLiteral("2"));
        QCOMPARE(tab_->accounts()->count(), 2);
        // The accounts file must be readable and writable by its owner only, mode 0600.
        struct stat st {};
        QCOMPARE(::stat(file(QStringLiteral("data/list.txt")).c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);

        tab_->accounts()->setCurrentIndex(0);
        // Declining the confirmation keeps both accounts, although the question is still asked
        // once.
        messages_.confirmAnswer = false;
        tab_->deleteAccount();
        QCOMPARE(messages_.questions.size(), 1);
        QCOMPARE(tab_->accounts()->count(), 2);
        messages_.confirmAnswer = true;
        tab_->accounts()->setCurrentIndex(0);
        tab_->deleteAccount();
        QCOMPARE(messages_.infos.last(), QStringLiteral("Учетная запись удалена"));
        QCOMPARE(tab_->accounts()->count(), 1);
        // The remaining entry is myblog.ru with a trailing slash. Deleting blog.ru therefore
        // matched the whole site, not a part of the longer name.
        QCOMPARE(tab_->accounts()->itemText(0), QStringLiteral("https://myblog.ru/"));
    }

    // Categories come in unescaped; only a post id counts as published; a
    // fault shows the server's text; a slow request leaves the window free
    // and «Стоп» ends it.
    void publishesWithoutBlocking() {
        createAccount(site(), QStringLiteral("admin"), QStringLiteral("пароль&<"));
        chooseAccount(site());
        // Both categories are listed, and the first appears unescaped as "A & B".
        QCOMPARE(tab_->categories()->count(), 2);
        QCOMPARE(tab_->categories()->currentText(), QStringLiteral("A & B"));

        // Publishing with an empty title and body only warns.
        tab_->publish();
        QCOMPARE(messages_.warnings.last(),
                 QStringLiteral("В статье должен быть заголовок и хотябы короткая статья."));
        tab_->title()->setText(QStringLiteral("Заголовок"));
        // The body holds "]]>", "&" and "<b>", and the sent request must carry them XML-escaped,
        // as the checks on the sent body show.
        tab_->body()->setPlainText(QStringLiteral("Текст ]]> & <b>"));
        server_->reply("/xmlrpc.php", FixtureReply::text(kPostId));
        tab_->publish();
        QTRY_COMPARE(messages_.infos.last(), QStringLiteral("Статья опубликована"));
        const QByteArray sent = server_->requests().last().body;
        QVERIFY(sent.contains("<string>A &amp; B</string>"));
        QVERIFY(sent.contains("Текст ]]&gt; &amp; &lt;b&gt;"));

        // A fault shows the server's message as an error and adds no success info.
        server_->reply("/xmlrpc.php", FixtureReply::text(kFault));
        const int infos = messages_.infos.size();
        tab_->publish();
        QTRY_COMPARE(messages_.errors.size(), 1);
        QCOMPARE(messages_.errors.last(),
                 QStringLiteral("Ошибка.\nIncorrect username or password."));
        QCOMPARE(messages_.infos.size(), infos);

        // A 5 s delay keeps the request open. Meanwhile the tab is busy, with publishing and the
        // account list disabled. Stop ends the request with a second error, re-enables publishing
        // and adds no success info.
        server_->reply("/xmlrpc.php", FixtureReply::text(kPostId).slow(5000));
        tab_->publish();
        QVERIFY(tab_->busy());
        QVERIFY(!tab_->publishButton()->isEnabled());
        QVERIFY(!tab_->accounts()->isEnabled());
        QTest::qWait(50); // the event loop runs meanwhile
        tab_->stopButton()->click();
        QTRY_COMPARE(messages_.errors.size(), 2);
        QVERIFY(tab_->publishButton()->isEnabled());
        QCOMPARE(messages_.infos.size(), infos);
    }

    void fieldButtonsFollowTheirRules() {
        source_->setPlainText(QStringLiteral("кот и пёс"));
        tab_->takeTag();
        QCOMPARE(messages_.warnings.last(), QStringLiteral("Надо выделить текст"));
        QTextCursor cursor(source_->document());
        // Selecting "кот", "и" and "пёс" in turn leaves only the two longer words in the tags,
        // each followed by ", ".
        for (const auto& [from, length] : {std::pair{0, 3}, std::pair{4, 1}, std::pair{6, 3}}) {
            cursor.setPosition(from);
            cursor.setPosition(from + length, QTextCursor::KeepAnchor);
            source_->setTextCursor(cursor);
            tab_->takeTag();
        }
        QCOMPARE(tab_->tags()->text(), QStringLiteral("кот, пёс, "));

        tab_->takeWholeText();
        QCOMPARE(tab_->body()->toPlainText(), QStringLiteral("кот и пёс"));
        // Without focus in the body, inserting the more-marker only warns. With focus and the
        // caret at 3, it goes right after "кот". A second marker is refused.
        tab_->insertMore();
        QCOMPARE(messages_.warnings.last(), QStringLiteral("Переведите курсор в нужное место"));
        tab_->show();
        tab_->body()->setFocus();
        QTRY_VERIFY(tab_->body()->hasFocus());
        QTextCursor caret = tab_->body()->textCursor();
        caret.setPosition(3);
        tab_->body()->setTextCursor(caret);
        tab_->insertMore();
        QCOMPARE(tab_->body()->toPlainText(), QStringLiteral("кот<!--more--> и пёс"));
        tab_->insertMore();
        QCOMPARE(messages_.warnings.last(),
                 QStringLiteral("Разделитель уже есть, удалите старый и установите новый"));
        tab_->clearFields();
        QVERIFY(tab_->tags()->text().isEmpty() && tab_->body()->toPlainText().isEmpty());
    }
};

QTEST_MAIN(PublisherUiTest)
#include "publisherui_test.moc"
