#include "tests/support/fixtureserver.h"

#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace quorvel::test {

// Header names are compared without case, and the first match wins; a missing header gives an
// empty array.
QByteArray FixtureRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// A normal reply with a text/plain body and no reason phrase; the default status comes from the
// declaration.
FixtureReply FixtureReply::text(const QByteArray& body, int status) {
    FixtureReply r;
    r.status = status;
    r.body = body;
    r.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8")));
    return r;
}

// The reason text serves as both the status-line reason and the body.
FixtureReply FixtureReply::error(int status, const QByteArray& reason) {
    FixtureReply r = text(reason, status);
    r.reason = reason;
    return r;
}

// The reason is "Found" whatever status is passed, and the reply has no body.
FixtureReply FixtureReply::redirect(const QByteArray& location, int status) {
    FixtureReply r;
    r.status = status;
    r.reason = "Found";
    r.headers.append(qMakePair(QByteArray("Location"), location));
    return r;
}

// Bytes written raw instead of an HTTP reply, so the client sees no valid status line; the
// explicit length keeps the leading zero byte.
FixtureReply FixtureReply::garbage() {
    FixtureReply r;
    r.kind = Kind::Garbage;
    r.body = QByteArray("\x00\xff\x13 not http at all\r\n\r\n", 23);
    return r;
}

// Makes the server drop the connection without a reply.
FixtureReply FixtureReply::close() {
    FixtureReply r;
    r.kind = Kind::Close;
    return r;
}

// Lives in the server's thread: accepts connections, reads each request
// whole (headers, then Content-Length bytes) and writes the reply.
class FixtureServer::Worker : public QObject {
  public:
    explicit Worker(FixtureServer& owner) : owner_(owner) {}

    // Port 0 lets the system pick a free port, read back after listening. The QTcpServer is a
    // child of the Worker, so it lives in the worker thread and goes with the Worker.
    bool listen(QString& error, quint16& port) {
        if (owner_.tls_.isNull()) {
            server_ = new QTcpServer(this);
        } else {
            auto* tls = new QSslServer(this);
            tls->setSslConfiguration(owner_.tls_);
            server_ = tls;
        }
        // Emitted by both kinds; an https connection only once its
        // handshake is done.
        QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // Takes every waiting connection, since one signal may stand for several.
            while (QTcpSocket* socket = server_->nextPendingConnection())
                accept(socket);
        });
        if (!server_->listen(QHostAddress::LocalHost, 0)) {
            error = server_->errorString();
            return false;
        }
        port = server_->serverPort();
        return true;
    }

  private:
    void accept(QTcpSocket* socket) {
        // A per-socket buffer on the heap, freed when the socket is destroyed, because a request
        // can arrive over several readyRead signals.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        // Deleting on disconnect covers both a client hang-up and the server's own
        // disconnectFromHost after a reply.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            FixtureRequest request;
            // The buffer is cleared only once a whole request is parsed; until then the bytes keep
            // piling up.
            if (parse(*buffer, request)) {
                buffer->clear();
                respond(socket, owner_.answer(request));
            }
        });
    }

    // True once the buffer holds a whole request.
    static bool parse(const QByteArray& data, FixtureRequest& request) {
        // Until the blank line after the headers arrives there is nothing to parse.
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        // Splitting on "\n" leaves a "\r" at each line end, removed by the trims below.
        const QList<QByteArray> lines = data.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        // Without a Content-Length header, or with one that is not a number, the body length is 0.
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // Waits for the whole body. For example, the blank line at offset 40 and length 5 need at
        // least 49 bytes. Bytes past the stated length are dropped when the buffer is cleared.
        if (data.size() < headerEnd + 4 + length)
            return false;
        request.body = data.mid(headerEnd + 4, length);
        return true;
    }

    void respond(QTcpSocket* socket, const FixtureReply& reply) {
        // The guard becomes null if the socket is deleted before a delayed send runs, for example
        // after the client hangs up.
        QPointer<QTcpSocket> guard(socket);
        auto send = [guard, reply] {
            if (!guard)
                return;
            if (reply.kind == FixtureReply::Kind::Close) {
                // abort() resets the connection at once without sending anything.
                guard->abort();
                guard->deleteLater();
                return;
            }
            if (reply.kind == FixtureReply::Kind::Garbage) {
                guard->write(reply.body);
            } else {
                QByteArray head =
                    "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
                for (const auto& [name, value] : reply.headers)
                    head += name + ": " + value + "\r\n";
                // Content-Length is always worked out from the body, and every reply asks the
                // client to close.
                head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
                head += "Connection: close\r\n\r\n";
                guard->write(head + reply.body);
            }
            // Closes after the written bytes have gone out.
            guard->disconnectFromHost();
        };
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, socket, send);
        else
            send();
    }

    FixtureServer& owner_;
    QTcpServer* server_ = nullptr;
};

FixtureServer::FixtureServer() = default;

// Nothing to do if start() never ran. The Worker must be deleted in its own thread, so the call
// blocks until that is done before the thread is stopped and joined.
FixtureServer::~FixtureServer() {
    if (!thread_)
        return;
    QMetaObject::invokeMethod(
        worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

// The thread must be running before the Worker is moved in, because the blocking call waits for
// that thread's event loop. listen() runs there so the server socket belongs to the worker thread.
bool FixtureServer::start() {
    thread_ = std::make_unique<QThread>();
    thread_->start();
    worker_ = new Worker(*this);
    worker_->moveToThread(thread_.get());
    bool ok = false;
    QMetaObject::invokeMethod(
        worker_, [this, &ok] { ok = worker_->listen(error_, port_); },
        Qt::BlockingQueuedConnection);
    return ok;
}

bool FixtureServer::useHttps() {
    certificateFolder_ = std::make_unique<QTemporaryDir>();
    const QString cert = certificateFolder_->filePath(QStringLiteral("cert.pem"));
    const QString key = certificateFolder_->filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        error_ = QStringLiteral("openssl could not make a certificate: ") + openssl.errorString() +
                 QLatin1Char(' ') + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    const auto certificates = QSslCertificate::fromPath(cert);
    QFile keyFile(key);
    if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("the certificate made by openssl cannot be read");
        return false;
    }
    tls_ = QSslConfiguration::defaultConfiguration();
    tls_.setLocalCertificate(certificates.first());
    tls_.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    // Test clients are not asked for certificates.
    tls_.setPeerVerifyMode(QSslSocket::VerifyNone);
    return true;
}

QString FixtureServer::certificatePath() const {
    return certificateFolder_ ? certificateFolder_->filePath(QStringLiteral("cert.pem"))
                              : QString();
}

// Changes the process-wide default SSL configuration, so every later TLS connection in the process
// trusts this certificate.
void FixtureServer::trustCertificate() const {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(certificatePath());
    QSslConfiguration::setDefaultConfiguration(config);
}

// The scheme follows whether useHttps() set up TLS; the path is appended as given, and an empty
// path gives the base URL.
QUrl FixtureServer::url(const QString& path) const {
    const QString scheme = tls_.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port_).arg(path));
}

// Replaces any reply already canned for the path; canned replies stay until replaced and take
// precedence over the handler.
void FixtureServer::reply(const QByteArray& path, const FixtureReply& reply) {
    QMutexLocker lock(&mutex_);
    canned_.insert(path, reply);
}

// Under the mutex because the worker thread reads the handler while requests arrive.
void FixtureServer::setHandler(Handler handler) {
    QMutexLocker lock(&mutex_);
    handler_ = std::move(handler);
}

// Returns a copy, so the list can be read while more requests arrive.
QList<FixtureRequest> FixtureServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

void FixtureServer::clearRequests() {
    QMutexLocker lock(&mutex_);
    requests_.clear();
}

// Runs in the worker thread. Every request is recorded before a reply is chosen.
FixtureReply FixtureServer::answer(const FixtureRequest& request) {
    Handler handler;
    {
        QMutexLocker lock(&mutex_);
        requests_.append(request);
        const auto canned = canned_.constFind(request.path());
        if (canned != canned_.constEnd())
            return *canned;
        // The handler is copied out and called after the lock is released, so it runs without
        // holding the mutex.
        handler = handler_;
    }
    return handler ? handler(request) : FixtureReply::error(404, "Not Found");
}

} // namespace quorvel::test
