#pragma once
// A print server of the test's own: cupsd with its configuration, spool,
// logs and socket in a temporary folder, so that nothing of the system's own
// print configuration is read or changed. The process and the commands it
// runs reach it through CUPS_SERVER, which is set before the server starts:
// libcups keeps the first server it is asked about.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/prctl.h>

class ServeurCups {
  public:
    ~ServeurCups() { arreter(); }

    // The full path of a CUPS program, also where administration commands
    // live outside the PATH; empty when it is not installed.
    static QString programme(const QString& nom) {
        const QString p = QStandardPaths::findExecutable(nom);
        return p.isEmpty() ? QStandardPaths::findExecutable(nom, {"/usr/sbin", "/usr/local/sbin", "/sbin"})
                           : p;
    }

    // Starts the server; raison() tells why it did not.
    bool demarrer() {
        for (const char* p : {"cupsd", "lpadmin", "lpstat", "cupsaccept", "cupsreject"})
            if (programme(QLatin1String(p)).isEmpty())
                return echec(QStringLiteral("%1 is not installed").arg(QLatin1String(p)));
        // A local socket's path is short; a long temporary folder gives way to /tmp.
        dir_ = std::make_unique<QTemporaryDir>();
        if (dir_->path().size() > 80)
            dir_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/cups-XXXXXX"));
        if (!dir_->isValid()) return echec(QStringLiteral("no temporary folder"));
        const QString d = dir_->path();
        // The server's helpers run under another user when it runs as root.
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* s : {"conf", "spool/tmp", "cache", "state", "log"})
            QDir(d).mkpath(QLatin1String(s));
        socket_ = d + QStringLiteral("/cups.sock");
        ecrire(d + QStringLiteral("/conf/cupsd.conf"),
               QStringLiteral("LogLevel info\n"
                              "Listen %1\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "DefaultAuthType None\n"
                              "PreserveJobFiles Yes\n"
                              "PreserveJobHistory Yes\n"
                              "ErrorPolicy abort-job\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n"
                              "  JobPrivateAccess all\n  JobPrivateValues none\n"
                              "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                              "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                              "</Policy>\n")
                   .arg(socket_));
        ecrire(d + QStringLiteral("/conf/cups-files.conf"), QStringLiteral("ServerRoot %1/conf\n"
                                                                           "RequestRoot %1/spool\n"
                                                                           "TempDir %1/spool/tmp\n"
                                                                           "CacheDir %1/cache\n"
                                                                           "StateDir %1/state\n"
                                                                           "ErrorLog %1/log/error_log\n"
                                                                           "AccessLog %1/log/access_log\n"
                                                                           "PageLog %1/log/page_log\n"
                                                                           "Printcap %1/printcap\n"
                                                                           "FileDevice Yes\n")
                                                                .arg(d));
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        cupsd_ = std::make_unique<QProcess>();
        cupsd_->setProcessChannelMode(QProcess::MergedChannels);
        // A test that dies on the way takes its server with it.
        cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_->start(programme(QStringLiteral("cupsd")),
                      {"-f", "-c", d + QStringLiteral("/conf/cupsd.conf"), "-s",
                       d + QStringLiteral("/conf/cups-files.conf")});
        // A second or so, many more on a loaded machine.
        const QDeadlineTimer delai(60000);
        if (!cupsd_->waitForStarted(int(delai.remainingTime())))
            return echec(QStringLiteral("cupsd does not start"));
        while (!delai.hasExpired()) {
            if (cupsd_->state() != QProcess::Running)
                return echec(QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(cupsd_->readAll()) +
                             journal());
            if (QFile::exists(socket_) && commande(QStringLiteral("lpstat"), {"-r"})) return true;
            QThread::msleep(100);
        }
        return echec(QStringLiteral("cupsd does not answer: ") + journal());
    }

    // Stops the server and forgets it.
    void arreter() {
        if (cupsd_ && cupsd_->state() != QProcess::NotRunning) {
            cupsd_->terminate();
            if (!cupsd_->waitForFinished(10000)) {
                cupsd_->kill();
                cupsd_->waitForFinished(5000);
            }
        }
        cupsd_.reset();
    }
    bool en_marche() const { return cupsd_ && cupsd_->state() == QProcess::Running; }

    const QString& raison() const { return raison_; }
    QString journal() const {
        QFile f(dir_->filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
    }

    // Runs a CUPS command against the server: true when it succeeds.
    bool commande(const QString& nom, const QStringList& arguments, QString* sortie = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme(nom), arguments);
        const bool fini = p.waitForFinished(30000);
        if (sortie) *sortie = QString::fromLocal8Bit(p.readAll());
        return fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // A queue that prints nothing: its jobs go to /dev/null.
    bool ajouter_file(const QString& nom, QString* sortie) {
        return commande(QStringLiteral("lpadmin"), {"-p", nom, "-E", "-v", "file:///dev/null", "-m", "raw"},
                        sortie);
    }

    // The jobs the server has taken for a queue, whatever their state.
    QStringList travaux(const QString& file) {
        QString sortie;
        commande(QStringLiteral("lpstat"), {"-W", "all", "-o", file}, &sortie);
        return sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The document files of the jobs taken, oldest first.
    QStringList documents() const {
        QStringList l;
        const QDir spool(dir_->filePath(QStringLiteral("spool")));
        for (const QString& f : spool.entryList({"d*"}, QDir::Files, QDir::Name))
            l << spool.filePath(f);
        return l;
    }

  private:
    bool echec(const QString& r) {
        raison_ = r;
        arreter();
        return false;
    }
    static void ecrire(const QString& chemin, const QString& texte) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte.toUtf8());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> cupsd_;
    QString socket_;
    QString raison_;
};
