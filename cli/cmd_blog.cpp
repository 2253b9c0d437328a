/*
 * Manages blog accounts kept in list.txt and publishes to them from the command line. runBlog
 * takes its options, loads the account list and hands off to the subcommand: accounts, add and
 * delete work on the list alone, while categories and publish create a Qt application and run one
 * BlogPublisher request. runRequest turns that asynchronous request into a blocking call by
 * running a local event loop until a category list, a published post or a failure signal arrives.
 * Text typed in the terminal is converted from UTF-8 to Windows-1251 before it is stored or looked
 * up.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/qtapplication.h"
#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "services/translation/translatedfile.h"
#include "web/blog/accountlist.h"
#include "web/blog/blogpublisher.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"

namespace quorvel {
namespace {

// A seed given to the command makes the scrambling of saved passwords repeatable; without it
// Random's default is used.
Random scramblingRandom(const CliContext& ctx) {
    return ctx.seed ? Random(*ctx.seed) : Random();
}

// Loads list.txt; reports a failure.
bool loadAccounts(CliContext& ctx, AccountList& list) {
    if (IoError e = list.load(); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return false;
    }
    return true;
}

// The account of SITE (as typed or as stored); reports when there is none.
const BlogAccount* findAccount(CliContext& ctx, const AccountList& list, const std::string& site) {
    // The site is looked up first as typed and then in its normalized form, so both spellings find
    // the stored account.
    const std::string typed = cp1251::fromUtf8(site);
    const BlogAccount* account = list.find(typed);
    if (!account)
        account = list.find(normalizedSiteAddress(typed));
    if (!account)
        ctx.error("no account for " + site + " (see blog accounts)");
    return account;
}

int listAccounts(CliContext& ctx, const AccountList& list) {
    for (const BlogAccount& a : list.accounts())
        ctx.println(a.site + " " + a.endpoint + " " + a.login);
    return 0;
}

int addAccount(CliContext& ctx, AccountList& list) {
    // args[0] is "add" itself, so the four arguments are add SITE ENDPOINT LOGIN.
    if (ctx.args.size() != 4) {
        ctx.error("blog add needs SITE ENDPOINT LOGIN (the password on standard input)");
        return 2;
    }
    BlogAccount account;
    account.site = normalizedSiteAddress(cp1251::fromUtf8(ctx.args[1]));
    if (account.site.empty()) {
        ctx.error("the site address wants http:// or https:// (or none) and no blanks");
        return 2;
    }
    // "-" as the endpoint takes the default endpoint for the site.
    account.endpoint =
        ctx.args[2] == "-" ? defaultEndpoint(account.site) : cp1251::fromUtf8(ctx.args[2]);
    if (!cp1251::fromUtf8Exactly(ctx.args[3], account.login)) {
        ctx.error("the login holds a character Windows-1251 lacks");
        return 2;
    }
    std::string password;
    // The password is read as one line from standard input rather than from the arguments; a
    // trailing CR from CRLF input is dropped.
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    // Like the login, a password with a character Windows-1251 lacks is refused instead of being
    // stored with substitutes.
    if (!cp1251::fromUtf8Exactly(password, account.password)) {
        ctx.error("the password holds a character Windows-1251 lacks");
        return 2;
    }
    if (const std::string fault = accountFault(account); !fault.empty()) {
        ctx.error(fault);
        return 2;
    }
    Random random = scramblingRandom(ctx);
    AccountList::Saved saved;
    // saved tells whether the site was new or an existing account was changed, which picks the
    // message printed.
    if (IoError e = list.save(account, random, saved); e.failed()) {
        ctx.error("cannot write " + e.path + ": " + e.reason);
        return 1;
    }
    ctx.println(
        cp1251::fromUtf8(saved == AccountList::Saved::Added ? "Сохранено" : "Настройки изменены"));
    return 0;
}

int deleteAccount(CliContext& ctx, AccountList& list) {
    if (ctx.args.size() != 2) {
        ctx.error("blog delete needs SITE");
        return 2;
    }
    const BlogAccount* account = findAccount(ctx, list, ctx.args[1]);
    if (!account)
        return 1;
    Random random = scramblingRandom(ctx);
    bool removed = false;
    // The site is copied before remove changes the list that account was found in.
    const std::string site = account->site;
    if (IoError e = list.remove(site, random, removed); e.failed()) {
        ctx.error("cannot write " + e.path + ": " + e.reason);
        return 1;
    }
    ctx.println(cp1251::fromUtf8("Учетная запись удалена"));
    return 0;
}

// Runs one publisher request to its end; prints the failure.
template <typename Start> bool runRequest(CliContext& ctx, BlogPublisher& publisher, Start start) {
    QEventLoop loop;
    QString failure;
    bool done = false;
    // done lets a request that ends inside start() skip loop.exec(), which would otherwise wait
    // with nothing left to quit it.
    const auto end = [&] {
        done = true;
        loop.quit();
    };
    QObject::connect(&publisher, &BlogPublisher::categoriesArrived, &loop, end);
    QObject::connect(&publisher, &BlogPublisher::published, &loop, end);
    QObject::connect(&publisher, &BlogPublisher::failed, &loop, [&](const QString& message) {
        failure = message;
        end();
    });
    start();
    if (!done)
        loop.exec();
    if (!failure.isEmpty()) {
        ctx.error(failure.toStdString());
        return false;
    }
    return true;
}

int listCategories(CliContext& ctx, BlogPublisher& publisher, const BlogAccount& account) {
    QStringList names;
    // Connected before the request starts, so the names are kept even when they arrive during
    // start().
    QObject::connect(&publisher, &BlogPublisher::categoriesArrived,
                     [&](const QStringList& n) { names = n; });
    if (!runRequest(ctx, publisher, [&] { publisher.wpkat(account); }))
        return 1;
    for (const QString& name : names)
        ctx.println(cp1251::fromUtf8(name.toStdString()));
    return 0;
}

int publishPost(CliContext& ctx, BlogPublisher& publisher, const BlogAccount& account,
                BlogPost post, const std::string& bodyFile) {
    std::string bytes;
    if (!ctx.readBytes(bodyFile, bytes))
        return 1;
    TextFileCoding coding;
    // The body file is decoded in whatever coding it was saved in.
    post.body = decodeTextFile(bytes, coding);
    // A title or body of only blanks is refused with status 2 and the message the window shows.
    if (post.title.trimmed().isEmpty() || post.body.trimmed().isEmpty()) {
        ctx.error("В статье должен быть заголовок и хотябы короткая статья.");
        return 2;
    }
    QString id;
    QObject::connect(&publisher, &BlogPublisher::published, [&](const QString& i) { id = i; });
    if (!runRequest(ctx, publisher, [&] { publisher.newPostwp(account, post); }))
        return 1;
    ctx.out() << "post=" << id.toStdString() << '\n';
    return 0;
}

} // namespace

int runBlog(CliContext& ctx) {
    bool ok = true;
    const auto title = ctx.takeOption("--title", ok);
    const auto tags = ctx.takeOption("--tags", ok);
    const auto category = ctx.takeOption("--category", ok);
    const auto body = ctx.takeOption("--body", ok);
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (ctx.args.empty()) {
        ctx.error("blog needs accounts, add, delete, categories or publish");
        return 2;
    }
    const std::string& what = ctx.args[0];
    AccountList list(ctx.dataFolder + "/list.txt");
    if (!loadAccounts(ctx, list))
        return 1;
    // "accounts" is accepted only with no further argument; anything after it falls through to the
    // error below.
    if (what == "accounts" && ctx.args.size() == 1)
        return listAccounts(ctx, list);
    if (what == "add")
        return addAccount(ctx, list);
    if (what == "delete")
        return deleteAccount(ctx, list);
    // categories and publish each take exactly one SITE argument.
    if ((what != "categories" && what != "publish") || ctx.args.size() != 2) {
        ctx.error("blog: unknown subcommand or wrong arguments (see blog --help)");
        return 2;
    }
    if (what == "publish" && (!title || !body)) {
        ctx.error("blog publish needs --title and --body");
        return 2;
    }
    const BlogAccount* account = findAccount(ctx, list, ctx.args[1]);
    if (!account)
        return 1;
    // The Qt application is made only here, so the account subcommands run without one.
    const auto app = ensureQtApplication();
    NetSettings net;
    net.load(ctx.settings);
    HttpClient client;
    BlogPublisher publisher(client);
    publisher.setTimeoutMs(net.timeoutMs());
    if (what == "categories")
        return listCategories(ctx, publisher, *account);
    BlogPost post;
    post.title = QString::fromStdString(*title);
    // Missing --tags or --category become empty values.
    post.tags = splitTags(QString::fromStdString(tags.value_or("")));
    post.category = QString::fromStdString(category.value_or(""));
    return publishPost(ctx, publisher, *account, post, *body);
}

} // namespace quorvel
