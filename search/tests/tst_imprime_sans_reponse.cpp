// A print server that takes the connection and never answers: a listening
// socket of the test's own stands in for it. The printout gives up within a
// few seconds and says there is no printer, from the printer service and
// from the menus of the started program; the request did reach the socket.
#include "../../base/tests/jeu_complet.h"
#include "modal.h"

#include "demarrage.h"
#include "f_MDI.h"
#include "imprimante.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLibrary>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A local socket that listens and never accepts: the system completes each
// connection and keeps what the client sends, and nothing is ever answered.
class ServeurMuet {
  public:
    ServeurMuet() {
        chemin_ = dir_.filePath(QStringLiteral("muet.sock"));
        const QByteArray c = QFile::encodeName(chemin_);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        if (size_t(c.size()) >= sizeof a.sun_path) return;
        memcpy(a.sun_path, c.constData(), size_t(c.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd_ >= 0 &&
            (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ServeurMuet() {
        if (fd_ >= 0) ::close(fd_);
    }
    ServeurMuet(const ServeurMuet&) = delete;
    ServeurMuet& operator=(const ServeurMuet&) = delete;

    bool pret() const { return fd_ >= 0; }
    const QString& chemin() const { return chemin_; }

    // What the clients that connected since the last call sent, one entry
    // per connection; their connections are closed.
    QList<QByteArray> recus() {
        QList<QByteArray> l;
        pollfd p{fd_, POLLIN, 0};
        while (::poll(&p, 1, 0) == 1) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) break;
            QByteArray o;
            char tampon[4096];
            for (;;) {
                pollfd pc{c, POLLIN, 0};
                if (::poll(&pc, 1, 0) != 1) break;
                const ssize_t n = ::read(c, tampon, sizeof tampon);
                if (n <= 0) break;
                o.append(tampon, n);
            }
            ::close(c);
            l << o;
        }
        return l;
    }

  private:
    QTemporaryDir dir_;
    QString chemin_;
    int fd_ = -1;
};

// What tells the printout's own wait of a few seconds from the minute the
// print system's library waits by itself: well under that minute, and far
// above the few seconds, whatever else a loaded machine makes the printout
// wait for.
constexpr qint64 ATTENTE_MAX_MS = 40000;

} // namespace

class TstImprimeSansReponse : public QObject {
    Q_OBJECT
    std::unique_ptr<ServeurMuet> serveur_;
    std::unique_ptr<jeu_complet::Dossier> dir_;
    std::unique_ptr<Programme> p_;

  private slots:
    void initTestCase() {
        qunsetenv("TAVELO_PDF");
        if (!QLibrary(QStringLiteral("cups"), 2).load()) QSKIP("the print system's library is not installed");
        serveur_ = std::make_unique<ServeurMuet>();
        QVERIFY(serveur_->pret());
        // Read at the library's first request, and kept.
        qputenv("CUPS_SERVER", QFile::encodeName(serveur_->chemin()));
    }
    void cleanupTestCase() {
        qunsetenv("CUPS_SERVER");
        serveur_.reset();
    }
    void init() {
        dir_ = std::make_unique<jeu_complet::Dossier>();
        p_ = std::make_unique<Programme>();
        QVERIFY(Main(*p_, QString()));
        QCOMPARE(serveur_->recus(), QList<QByteArray>());
    }
    void cleanup() {
        p_.reset();
        dir_.reset();
    }

    void sans_reponse_data() {
        QTest::addColumn<QString>("par");
        QTest::newRow("printer service") << "service";
        QTest::newRow("Imprime > Fiche") << "fiche";
        QTest::newRow("Imprime > Selection") << "selection";
    }
    void sans_reponse() {
        QFETCH(QString, par);
        jeu_complet::Boites boites;
        QElapsedTimer chrono;
        if (par == QLatin1String("service")) {
            plateforme::Impression d;
            d.police(QStringLiteral("arial"), 12, false, false);
            d.ligne(QStringLiteral("Bonjour"), 10);
            d.fin();
            chrono.start();
            QCOMPARE(plateforme::imprimer(d), 482);
        } else if (par == QLatin1String("fiche")) {
            chrono.start();
            p_->mdi->entree(3, 2)->trigger();
        } else {
            Etat& e = p_->etat;
            for (int i = 1; i <= 3; ++i)
                e.sel[size_t(i)][0] = -1;
            e.sel_manu = 1;
            e.recherche->remp_liste_sel(e);
            modal::Quand q(*p_->fenetres, Dialogue::f_imp, [&](QDialog* d) {
                auto* ok = d->findChild<QPushButton*>(QStringLiteral("Command1_1"));
                QVERIFY(ok);
                chrono.start();
                QTest::mouseClick(ok, Qt::LeftButton);
            });
            p_->mdi->entree(3, 1)->trigger();
            QVERIFY(q.fait());
        }
        const qint64 ms = chrono.elapsed();
        QVERIFY2(ms < ATTENTE_MAX_MS, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        if (par != QLatin1String("service")) {
            QCOMPARE(boites.textes, QStringList{QStringLiteral("l'imprimante est introuvable !")});
            QCOMPARE(boites.titres, QStringList{QStringLiteral("Erreur")});
            QCOMPARE(boites.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        }
        // The printout did ask the server: one connection, one request.
        const QList<QByteArray> recus = serveur_->recus();
        QCOMPARE(recus.size(), 1);
        QVERIFY2(recus[0].startsWith("POST / HTTP/1.1"), recus[0].left(80).constData());
    }
};

QTEST_MAIN(TstImprimeSansReponse)
#include "tst_imprime_sans_reponse.moc"
