/*
 * Runs a local Icecast station so tests can play a real stream. start() must come first: it makes
 * a 5-second mono tone with sox, picks a port, writes both XML configurations into the object's
 * temporary folder, starts icecast2 and polls its JSON status until the server answers, then
 * starts ezstream and polls until the mount appears. url() is meaningful only after start()
 * returns true, and error() holds the reason when it returns false. The destructor stops ezstream
 * before icecast2.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace quorvel::test {

// A live internet-radio station on 127.0.0.1: Icecast serving the mount
// "/tone.ogg", fed by ezstream with a tone that sox makes, looped. Both
// servers run with configurations of their own in a temporary folder and
// stop with the object.
class IcecastStation {
  public:
    // The feeder is stopped first so the source leaves before the server goes. Each process gets
    // five seconds after terminate before kill.
    ~IcecastStation() {
        for (QProcess* p : {&feeder_, &icecast_}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    // Starts both servers and waits until the mount is on the air; false
    // with error() saying why otherwise.
    bool start() {
        // Others may read and traverse the folder, because a root-started icecast2 switches to its
        // own user and must still reach the log folder inside.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup |
                                                  QFile::ExeGroup);
        const QString logs = folder_.filePath(QStringLiteral("log"));
        QDir().mkpath(logs);
        // Icecast, started by root, drops to its own user, who writes the logs.
        QFile::setPermissions(logs, QFileDevice::Permissions(0x7777));
        const QString tone = folder_.filePath(QStringLiteral("tone.ogg"));
        // "synth 5 sine 440" makes a five-second 440 Hz sine wave, sampled at 22050 Hz in one
        // channel. Any failure of sox ends start() with its output in error().
        if (!run(QStringLiteral("sox"),
                 {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                  QStringLiteral("-c"), QStringLiteral("1"), tone, QStringLiteral("synth"),
                  QStringLiteral("5"), QStringLiteral("sine"), QStringLiteral("440")}))
            return false;
        QTcpServer probe; // a port free a moment ago
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
        probe.close();

        // The <changeowner> block is filled in only when running as root; otherwise %4 stays empty
        // and icecast2 keeps the current user.
        const QString owner = geteuid() == 0
                                  ? QStringLiteral("<changeowner><user>icecast2</user>"
                                                   "<group>icecast</group></changeowner>")
                                  : QString();
        const QString icecastConfig = folder_.filePath(QStringLiteral("icecast.xml"));
        // Chained arg calls fill the lowest-numbered placeholder first: %1 is the password (also
        // the stem of the admin password), %2 the port, %3 the log folder and %4 the owner block.
        write(icecastConfig,
              QStringLiteral(
                  "<icecast><limits><clients>10</clients><sources>2</sources>"
                  "<source-timeout>10</source-timeout><burst-size>65535</burst-size></limits>"
                  "<authentication><source-password>%1</source-password>"
                  "<admin-user>admin</admin-user><admin-password>%1-admin</admin-password>"
                  "</authentication><hostname>127.0.0.1</hostname>"
                  "<listen-socket><port>%2</port><bind-address>127.0.0.1</bind-address>"
                  "</listen-socket><fileserve>1</fileserve>"
                  "<paths><logdir>%3</logdir><webroot>/usr/share/icecast2/web</webroot>"
                  "<adminroot>/usr/share/icecast2/admin</adminroot></paths>"
                  "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
                  "<loglevel>3</loglevel></logging><security><chroot>0</chroot>%4</security>"
                  "</icecast>")
                  .arg(kPassword)
                  .arg(port_)
                  .arg(logs, owner));
        // Same host, port and password as the server, so ezstream can log in as the source for
        // /tone.ogg, the mount url() points at.
        const QString feederConfig = folder_.filePath(QStringLiteral("ezstream.xml"));
        write(feederConfig,
              QStringLiteral("<ezstream><servers><server><hostname>127.0.0.1</hostname>"
                             "<port>%1</port><password>%2</password></server></servers>"
                             "<streams><stream><mountpoint>/tone.ogg</mountpoint>"
                             "<format>Ogg</format></stream></streams><intakes><intake>"
                             "<type>file</type><filename>%3</filename></intake></intakes>"
                             "</ezstream>")
                  .arg(port_)
                  .arg(kPassword, tone));
        // ezstream refuses a configuration with its password open to others.
        QFile::setPermissions(feederConfig, QFile::ReadOwner | QFile::WriteOwner);

        icecast_.setProcessChannelMode(QProcess::MergedChannels);
        icecast_.start(QStringLiteral("icecast2"), {QStringLiteral("-c"), icecastConfig});
        if (!icecast_.waitForStarted(10000))
            return fail(QStringLiteral("icecast2: ") + icecast_.errorString());
        // The "server_id" key appears only once icecast2 answers HTTP with its JSON status.
        if (!waitFor([this] { return status().contains("\"server_id\""); }))
            return fail(QStringLiteral("icecast2 does not answer: ") +
                        QString::fromLocal8Bit(icecast_.readAll()));
        feeder_.setProcessChannelMode(QProcess::MergedChannels);
        feeder_.start(QStringLiteral("ezstream"), {QStringLiteral("-c"), feederConfig});
        if (!feeder_.waitForStarted(10000))
            return fail(QStringLiteral("ezstream: ") + feeder_.errorString());
        // The mount shows in the status only when ezstream has connected and is sending.
        if (!waitFor([this] { return status().contains("/tone.ogg"); }))
            return fail(QStringLiteral("the mount is not on the air: ") +
                        QString::fromLocal8Bit(feeder_.readAll()));
        return true;
    }

    // The port is 0 until start() has chosen one.
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/tone.ogg").arg(port_)); }
    QString error() const { return error_; }

  private:
    // Shared by both configurations; icecast2 checks the source password that ezstream sends.
    static constexpr const char* kPassword = "quorvel-test";

    // Stores the reason and returns false, so callers can end with "return fail(...)".
    bool fail(const QString& why) {
        error_ = why;
        return false;
    }
    // Fails on a 30-second timeout, a crash or a non-zero exit code, and puts the program's output
    // in the reason.
    bool run(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return fail(program + QStringLiteral(": ") + p.errorString() + QLatin1Char(' ') +
                        QString::fromLocal8Bit(p.readAll()));
        return true;
    }
    // Does nothing if the file cannot be opened; the server that needs the file then fails, and
    // start() reports that failure instead.
    static void write(const QString& path, const QString& text) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    // Polls done every 200 ms for up to 20 s. qWait keeps the event loop running, so status()
    // replies and process output can progress between polls.
    template <typename Done> static bool waitFor(Done done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 20000)
                return false;
            QTest::qWait(200);
        }
        return true;
    }
    // The server's status page, or nothing while it does not answer.
    QByteArray status() {
        // A new manager for each call; the reply is scheduled for deletion below.
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/status-json.xsl").arg(port_))));
        QElapsedTimer timer;
        timer.start();
        // Waits at most five seconds for the reply.
        while (!reply->isFinished() && timer.elapsed() < 5000)
            QTest::qWait(20);
        // An unfinished reply gives an empty body, so callers looking for text in it simply keep
        // polling.
        const QByteArray body = reply->isFinished() ? reply->readAll() : QByteArray();
        reply->deleteLater();
        return body;
    }

    // Holds the tone, both configurations and the logs. Declared before the processes, so it is
    // destroyed after them and is removed only once both have stopped.
    QTemporaryDir folder_;
    QProcess icecast_;
    QProcess feeder_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace quorvel::test
