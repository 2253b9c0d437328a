#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

class QThread;

namespace quorvel::test {

// One request as the fixture server received it.
struct FixtureRequest {
    QByteArray method;
    QByteArray target; // path with its query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray path() const {
        return target.contains('?') ? target.left(target.indexOf('?')) : target;
    }
    QByteArray header(const QByteArray& name) const;
};

// What the fixture server answers: a normal HTTP reply (any status, after
// an optional delay), bytes that are no HTTP at all, or a connection closed
// without a word.
struct FixtureReply {
    enum class Kind { Http, Garbage, Close };
    Kind kind = Kind::Http;
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;

    static FixtureReply text(const QByteArray& body, int status = 200);
    static FixtureReply error(int status, const QByteArray& reason);
    static FixtureReply redirect(const QByteArray& location, int status = 302);
    static FixtureReply garbage();
    static FixtureReply close();
    FixtureReply slow(int ms) const {
        FixtureReply r = *this;
        r.delayMs = ms;
        return r;
    }
};

// A small web server for tests on 127.0.0.1 and a free port. It runs in a
// thread of its own, so it answers even while the test blocks (waiting for
// a process, say). Replies are canned per path or made by a handler; every
// request is recorded.
class FixtureServer {
  public:
    using Handler = std::function<FixtureReply(const FixtureRequest&)>;

    FixtureServer();
    ~FixtureServer();

    // Starts listening; false (see errorString) when no port could be had.
    bool start();
    // Makes the server speak https (call before start()) with a throw-away
    // certificate for 127.0.0.1 that openssl makes in a temporary folder;
    // false (see errorString) when it cannot be made.
    bool useHttps();
    // The certificate file, for clients in other processes (SSL_CERT_FILE).
    QString certificatePath() const;
    // Makes this process's clients trust the server's certificate.
    void trustCertificate() const;
    QString errorString() const { return error_; }
    quint16 port() const { return port_; }
    // http://127.0.0.1:PORT + path (https:// with useHttps()).
    QUrl url(const QString& path = QStringLiteral("/")) const;

    // The reply for a path (without query); it overrides the handler.
    void reply(const QByteArray& path, const FixtureReply& reply);
    // Answers every path without a canned reply (404 when none is set).
    void setHandler(Handler handler);

    QList<FixtureRequest> requests() const;
    void clearRequests();

  private:
    class Worker;
    friend class Worker;

    FixtureReply answer(const FixtureRequest& request);

    mutable QMutex mutex_;
    QHash<QByteArray, FixtureReply> canned_;
    Handler handler_;
    QList<FixtureRequest> requests_;
    std::unique_ptr<QThread> thread_;
    Worker* worker_ = nullptr;
    QString error_;
    quint16 port_ = 0;
    std::unique_ptr<QTemporaryDir> certificateFolder_;
    QSslConfiguration tls_; // null unless useHttps()
};

} // namespace quorvel::test
