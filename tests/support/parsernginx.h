#pragma once

#include <QFile>
#include <QString>
#include <QTcpSocket>
#include <QUrl>

namespace quorvel::test {

// The nginx that serves the content parser's fixture pages, as the CTest
// fixture "parser_nginx" (tests/support/parser-nginx.sh) started it: its
// ports and certificate are read from the fixture's state folder, given at
// build time as PARSER_NGINX_DIR. A server that is not there is an error
// for the test, never a reason to skip.
class ParserNginx {
  public:
    explicit ParserNginx(const QString& stateDir = QStringLiteral(PARSER_NGINX_DIR))
        : stateDir_(stateDir) {
        port_ = readNumber(QStringLiteral("port"));
        sslPort_ = readNumber(QStringLiteral("sslport"));
        if (port_ == 0 || sslPort_ == 0) {
            error_ = QStringLiteral("nginx was not started: no ports in %1 (run the tests "
                                    "through ctest, which starts it)")
                         .arg(stateDir_);
            return;
        }
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
        if (!probe.waitForConnected(5000))
            error_ = QStringLiteral("nginx does not answer on port %1: %2")
                         .arg(port_)
                         .arg(probe.errorString());
    }

    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    quint16 port() const { return port_; }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
    }
    QUrl httpsUrl(const QString& path) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(sslPort_).arg(path));
    }
    // The server's self-signed certificate, for a test that trusts it.
    QString certificateFile() const { return stateDir_ + QStringLiteral("/cert.pem"); }

  private:
    quint16 readNumber(const QString& name) const {
        QFile file(stateDir_ + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<quint16>(file.readAll().trimmed().toUInt());
    }

    QString stateDir_;
    QString error_;
    quint16 port_ = 0, sslPort_ = 0;
};

} // namespace quorvel::test
