// Printing through a real print server that takes or refuses the job: a
// private CUPS server with one queue, and the sheet and the selection printed
// from the started program once the queue accepts jobs and once it refuses
// them. A refused job is told with its number; nothing is reported printed.
#include "../../base/tests/jeu_complet.h"
#include "modal.h"
#include "serveur_cups.h"

#include "demarrage.h"
#include "f_MDI.h"
#include "impression_fiche.h"
#include "imprimante.h"
#include "liste_box.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

const QString FILE_ATTENTE = QStringLiteral("tavelo");
const QString REFUS = QStringLiteral("Une erreur N° 484 s'est produite");

} // namespace

class TstImprimeCups : public QObject {
    Q_OBJECT
    ServeurCups serveur_;
    // The temporary folder of the process while the tests run: the
    // documents laid out for the server must not stay there.
    std::unique_ptr<QTemporaryDir> temporaire_;
    QByteArray ancien_temporaire_;
    std::unique_ptr<jeu_complet::Dossier> dir_;
    std::unique_ptr<Programme> p_;
    // Without pdftotext, a document taken is only checked to be a PDF.
    bool pdftotext_ = false;

    void accepter(bool oui) {
        QVERIFY(serveur_.commande(oui ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"),
                                  {FILE_ATTENTE}));
    }
    int nombre_travaux() { return int(serveur_.travaux(FILE_ATTENTE).size()); }
    // Whether the last document the server took is a PDF.
    bool dernier_en_pdf() {
        const QStringList docs = serveur_.documents();
        QFile f(docs.isEmpty() ? QString() : docs.last());
        return f.open(QIODevice::ReadOnly) && f.read(5).startsWith("%PDF");
    }
    // The text of the last document the server took, line by line.
    QStringList dernier_document() {
        const QStringList docs = serveur_.documents();
        if (docs.isEmpty()) return {};
        QProcess t;
        t.start(QStringLiteral("pdftotext"), {"-layout", docs.last(), "-"});
        if (!t.waitForFinished(30000)) return {};
        QStringList lignes;
        for (const QString& l : QString::fromUtf8(t.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) lignes << l.simplified();
        return lignes;
    }
    QStringList restes_temporaires() const { return QDir(temporaire_->path()).entryList(QDir::Files); }
    // A failure to print: its message once, as an error, and no job.
    void verifier_refus(const jeu_complet::Boites& boites, int travaux_avant) {
        QCOMPARE(boites.textes, QStringList{REFUS});
        QCOMPARE(boites.titres, QStringList{QStringLiteral("Erreur")});
        QCOMPARE(boites.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(nombre_travaux(), travaux_avant);
    }

  private slots:
    void initTestCase() {
        qunsetenv("TAVELO_PDF");
        pdftotext_ = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
        if (!pdftotext_)
            qWarning("pdftotext (poppler-utils) is not installed: the documents are not read back");
        if (!serveur_.demarrer())
            QSKIP(qPrintable(QStringLiteral("no private print server: ") + serveur_.raison()));
        QString sortie;
        if (!serveur_.ajouter_file(FILE_ATTENTE, &sortie))
            QSKIP(qPrintable(QStringLiteral("the private print server takes no queue: ") + sortie));
        temporaire_ = std::make_unique<QTemporaryDir>();
        ancien_temporaire_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporaire_->path().toLocal8Bit());
    }
    void cleanupTestCase() {
        qputenv("TMPDIR", ancien_temporaire_);
        if (ancien_temporaire_.isEmpty()) qunsetenv("TMPDIR");
        serveur_.arreter();
        QVERIFY(!serveur_.en_marche());
        qunsetenv("CUPS_SERVER");
    }
    void init() {
        // The queue becomes the default once the first test has printed
        // without one.
        if (QByteArrayView(QTest::currentTestFunction()) != "sans_file_par_defaut")
            QVERIFY(serveur_.commande(QStringLiteral("lpadmin"), {"-d", FILE_ATTENTE}));
        dir_ = std::make_unique<jeu_complet::Dossier>();
        p_ = std::make_unique<Programme>();
        QVERIFY(Main(*p_, QString()));
    }
    void cleanup() {
        p_.reset();
        dir_.reset();
    }

    // A server whose queues are none the default: there is no printer.
    void sans_file_par_defaut() {
        jeu_complet::Boites boites;
        p_->mdi->entree(3, 2)->trigger();
        QCOMPARE(boites.textes, QStringList{QStringLiteral("l'imprimante est introuvable !")});
        QCOMPARE(boites.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(nombre_travaux(), 0);
    }

    void document_data() {
        QTest::addColumn<bool>("accepte");
        QTest::addColumn<int>("numero");
        QTest::newRow("accepte") << true << 0;
        QTest::newRow("refuse") << false << 484;
    }
    // The printer service itself: the server's answer is its result, and
    // the document laid out for the server does not stay behind.
    void document() {
        QFETCH(bool, accepte);
        QFETCH(int, numero);
        accepter(accepte);
        const int avant = nombre_travaux();
        plateforme::Impression d;
        d.police(QStringLiteral("arial"), 12, false, false);
        d.ligne(QStringLiteral("Bonjour du serveur"), 10);
        d.fin();
        QCOMPARE(plateforme::imprimer(d), numero);
        QCOMPARE(nombre_travaux(), avant + (accepte ? 1 : 0));
        if (accepte) {
            QVERIFY(dernier_en_pdf());
            if (pdftotext_) QCOMPARE(dernier_document(), QStringList{QStringLiteral("Bonjour du serveur")});
        }
        QCOMPARE(restes_temporaires(), QStringList());
    }

    void fiche_data() { document_data(); }
    // "&Imprime" > "&Fiche".
    void fiche() {
        QFETCH(bool, accepte);
        accepter(accepte);
        const int avant = nombre_travaux();
        jeu_complet::Boites boites;
        p_->mdi->entree(3, 2)->trigger();
        if (accepte) {
            QCOMPARE(boites.textes, QStringList());
            QCOMPARE(nombre_travaux(), avant + 1);
            QVERIFY(dernier_en_pdf());
            if (pdftotext_) {
                const QStringList doc = dernier_document();
                QVERIFY2(doc.contains(QStringLiteral(
                             "Caractères morphologiques _______________________________________")),
                         qPrintable(doc.join(QLatin1Char('|'))));
                QVERIFY(doc.contains(p_->etat.fiche.genre.trimmed()));
            }
        } else {
            verifier_refus(boites, avant);
        }
        // The command's own answer: printed or not.
        boites.textes.clear();
        QCOMPARE(commande_imp_fiche(p_->etat), accepte);
        QCOMPARE(boites.textes, accepte ? QStringList() : QStringList{REFUS});
        QCOMPARE(restes_temporaires(), QStringList());
    }

    void selection_data() { document_data(); }
    // "&Imprime" > "&Sélection", "Ok" in its dialog.
    void selection() {
        QFETCH(bool, accepte);
        accepter(accepte);
        Etat& e = p_->etat;
        for (int i = 1; i <= 3; ++i)
            e.sel[size_t(i)][0] = -1;
        e.sel_manu = 1;
        e.recherche->remp_liste_sel(e);
        QCOMPARE(e.nb_sel, qint16(3));
        const int avant = nombre_travaux();
        jeu_complet::Boites boites;
        modal::Quand q(*p_->fenetres, Dialogue::f_imp, [](QDialog* d) {
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("Command1_1"));
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        p_->mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        if (accepte) {
            QCOMPARE(boites.textes, QStringList());
            QCOMPARE(nombre_travaux(), avant + 1);
            QVERIFY(dernier_en_pdf());
            if (pdftotext_)
                QCOMPARE(dernier_document(),
                         (QStringList{"Sélection personnalisée ...", "Begonia", "Begonia rex",
                                      "Begonia semperflorens", "Tagetes", "Tagetes patula",
                                      "Cédé de création TAVELO 2026 Annuelles"}));
        } else {
            verifier_refus(boites, avant);
        }
        QCOMPARE(restes_temporaires(), QStringList());
    }
};

QTEST_MAIN(TstImprimeCups)
#include "tst_imprime_cups.moc"
