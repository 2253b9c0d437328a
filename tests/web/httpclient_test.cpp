/*
 * Drives HttpClient against a local FixtureServer and checks two things: what the server received,
 * and the single HttpResult each call reports. SetUp makes sure a Qt application exists and starts
 * the server. The fetch helper connects to HttpCall::finished after send returns, spins the event
 * loop until a result arrives, and then checks that exactly one came. The tests cover the methods
 * and headers sent, redirects with per-request cookies, messages for many kinds of failure,
 * cancellation, and whether an SSL backend is present.
 */
#include <gtest/gtest.h>

#include <QSslSocket>
#include <QTcpSocket>

#include "tests/support/fixtureserver.h"
#include "tests/support/qtapp.h"
#include "web/net/httpcall.h"
#include "web/net/httpclient.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureServer;

namespace {

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Qt application has to exist before any socket or event-loop work, and a server that
        // fails to start stops the test at once with its own error text.
        test::ensureQtApplication();
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    }

    // Sends the request and waits for its one result.
    HttpResult fetch(const HttpRequest& request) {
        HttpResult result;
        int results = 0;
        // The connection is made only after send returns, so this helper relies on finished being
        // emitted later from the event loop; a synchronous emit would leave results at 0 and the
        // wait would fail.
        HttpCall* call = client.send(request);
        QObject::connect(call, &HttpCall::finished, [&](const HttpResult& r) {
            result = r;
            ++results;
        });
        EXPECT_TRUE(test::spinUntil([&] { return results > 0; }));
        QCoreApplication::processEvents(); // a second report would show here
        EXPECT_EQ(results, 1);
        return result;
    }

    // Members are destroyed in reverse order of declaration, so client goes before server.
    FixtureServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetAndPostReachTheServerAsSent) {
    server.reply("/page", FixtureReply::text("страница"));
    // The query string is part of the address so that the server-side target can be checked to
    // include it.
    HttpResult r = fetch(HttpRequest::get(server.url(QStringLiteral("/page?q=1"))));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(QString::fromUtf8(r.body), QStringLiteral("страница"));

    // The command line's way: the same request, waited for.
    r = client.sendAndWait(HttpRequest::get(server.url(QStringLiteral("/page?q=1"))));
    EXPECT_EQ(r.body, QStringLiteral("страница").toUtf8());

    // The body holds a raw "%D0"; the later check expects it to arrive byte for byte, neither
    // decoded nor re-encoded.
    HttpRequest post = HttpRequest::post(server.url(QStringLiteral("/page")), "a=1&b=%D0");
    post.headers.append(qMakePair(QByteArray("X-Test"), QByteArray("yes")));
    r = fetch(post);
    EXPECT_TRUE(r.ok());

    const auto requests = server.requests();
    // Three requests: the fetched GET, the sendAndWait GET at index 1, and the POST at index 2.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/page?q=1");
    EXPECT_FALSE(requests[0].header("User-Agent").isEmpty());
    EXPECT_EQ(requests[2].method, "POST");
    EXPECT_EQ(requests[2].body, "a=1&b=%D0");
    // No Content-Type was set on the request, so the client is expected to add the form type for a
    // POST.
    EXPECT_EQ(requests[2].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[2].header("X-Test"), "yes");
}

// Cookies set on the way live only as long as the one request: they follow
// its redirects, never the next request, and not even the redirects when
// they are off.
TEST_F(HttpClientTest, RedirectsAreFollowedAndCookiesStayWithinOneRequest) {
    FixtureReply hop = FixtureReply::redirect(server.url(QStringLiteral("/end")).toEncoded());
    hop.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=42; Path=/")));
    server.reply("/start", hop);
    server.reply("/end", FixtureReply::text("end"));

    HttpResult r = fetch(HttpRequest::get(server.url(QStringLiteral("/start"))));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.body, "end");
    EXPECT_EQ(r.finalUrl.path(), QStringLiteral("/end"));
    // value rather than [] means a missing second request gives a default entry instead of an
    // out-of-range access.
    EXPECT_EQ(server.requests().value(1).header("Cookie"), "session=42");

    fetch(HttpRequest::get(server.url(QStringLiteral("/end"))));
    // Index 2 is a separate request, so the cookie set during the earlier redirect must not reach
    // it.
    EXPECT_EQ(server.requests().value(2).header("Cookie"), "");

    // Clearing the log makes index 1 once more the second hop of the redirect.
    server.clearRequests();
    HttpRequest noCookies = HttpRequest::get(server.url(QStringLiteral("/start")));
    noCookies.keepCookies = false;
    r = fetch(noCookies);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(server.requests().value(1).header("Cookie"), "");
}

// Every way a request can fail ends in one result with a Russian message.
TEST_F(HttpClientTest, EveryFailureEndsWithAClearMessage) {
    server.reply("/error", FixtureReply::error(503, "Service Unavailable"));
    server.reply("/missing", FixtureReply::error(404, "Not Found"));
    server.reply("/garbage", FixtureReply::garbage());
    server.reply("/close", FixtureReply::close());
    server.reply("/slow", FixtureReply::text("late").slow(3000));
    server.reply("/loop", FixtureReply::redirect("/loop"));
    // A port held without listening refuses connections, and no other
    // server can take it while the test runs.
    QTcpSocket boundOnly;
    // Port 0 lets the system pick a free port; DontShareAddress keeps other sockets off it.
    ASSERT_TRUE(boundOnly.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
    const quint16 refused = boundOnly.localPort();

    struct Case {
        QUrl url;
        const char* mustMention;
    };
    const Case cases[] = {
        {server.url(QStringLiteral("/error")), "503"},
        {server.url(QStringLiteral("/missing")), "404"},
        {server.url(QStringLiteral("/garbage")), "127.0.0.1"},
        {server.url(QStringLiteral("/close")), "закрыл соединение"},
        {server.url(QStringLiteral("/slow")), "не ответил за 300 мс"},
        {server.url(QStringLiteral("/loop")), "слишком много перенаправлений"},
        {QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(refused)), "отказал"},
        {QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())), "127.0.0.1"},
        {QUrl(QStringLiteral("ftp://127.0.0.1/")), "Неверный адрес"},
    };
    for (const Case& c : cases) {
        HttpRequest request = HttpRequest::get(c.url);
        // The 300 ms timeout applies to every case; only /slow, delayed 3000 ms, should reach it,
        // and its message must quote the 300.
        request.timeoutMs = 300;
        const HttpResult r = fetch(request);
        EXPECT_FALSE(r.ok()) << c.url.toString().toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.mustMention)))
            << c.url.toString().toStdString() << ": " << r.error.toStdString();
    }
}

TEST_F(HttpClientTest, CancelEndsTheCallAtOnce) {
    server.reply("/slow", FixtureReply::text("late").slow(5000));
    HttpResult result;
    int results = 0;
    HttpCall* call = client.send(HttpRequest::get(server.url(QStringLiteral("/slow"))));
    QObject::connect(call, &HttpCall::finished, [&](const HttpResult& r) {
        result = r;
        ++results;
    });
    // Waiting until the server has logged the request makes the cancel hit a call already in
    // flight.
    ASSERT_TRUE(test::spinUntil([&] { return !server.requests().isEmpty(); }));
    call->cancel();
    // The 2000 ms bound is well below the 5000 ms delay, so the result must come from cancel
    // rather than from the reply.
    ASSERT_TRUE(test::spinUntil([&] { return results > 0; }, 2000));
    EXPECT_TRUE(result.canceled);
    EXPECT_EQ(result.error, QStringLiteral("Запрос отменён."));
}

TEST(HttpClient, HttpsIsAvailable) {
    test::ensureQtApplication();
    EXPECT_TRUE(QSslSocket::supportsSsl()) << QSslSocket::activeBackend().toStdString();
}

} // namespace
