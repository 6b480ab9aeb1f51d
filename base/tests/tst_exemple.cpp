// The program started on the sample data set, as a user would: the first
// plant's sheet, a click on a species, its photographs, its printed sheet.
#include "exemple.h"
#include "demarrage.h"
#include "f_MDI.h"
#include "f_com_fich.h"
#include "jeu_complet.h"
#include "liste_box.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The sample is built into dir_ once, and that folder becomes the working directory for every
// test; cleanupTestCase restores the previous one.
class TstExemple : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString ancien_;

  private slots:
    void initTestCase() {
        QString sortie;
        // With only a folder given, the builder runs its default build.
        QVERIFY2(exemple::construire({dir_.path()}, &sortie) == 0, qPrintable(sortie));
        // Saved before changing the working directory, so cleanupTestCase can put it back.
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    void cleanupTestCase() { QDir::setCurrent(ancien_); }

    void premiere_fiche_et_clics() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        QVERIFY(e.nb_esp >= 90);
        QVERIFY(p.mdi->isVisible());
        // The first genus in alphabetical order, its first species current.
        auto& genres = e.panneau.liste_gen[0];
        QVERIFY(genres.nombre() > 10);
        QCOMPARE(genres.index(), 0);
        for (int i = 1; i < genres.nombre(); ++i)
            QVERIFY(plateforme::comparer_alpha(genres.texte(i - 1), genres.texte(i)) <= 0);
        QCOMPARE(e.esp_cour, e.panneau.liste_esp[0].numero(0));
        QVERIFY(!e.fiche.genre.trimmed().isEmpty());
        QVERIFY(!e.panneau.famil.trimmed().isEmpty());
        QCOMPARE(e.fiche.ong_ong[1], QString("Massif"));

        // A click on the second species of the list shows that plant.
        auto* especes = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_esp_0"));
        QVERIFY(especes);
        if (especes->count() < 2) {
            // Move to a genus with several species first.
            for (int g = 0; g < genres.nombre(); ++g)
                if (genres.numero(g) % 1000 >= 2) {
                    auto* lg = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_gen_0"));
                    QTest::mouseClick(lg->viewport(), Qt::LeftButton, {}, lg->visualItemRect(lg->item(g)).center());
                    break;
                }
        }
        QVERIFY(especes->count() >= 2);
        const QRect r = especes->visualItemRect(especes->item(1));
        QTest::mouseClick(especes->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(e.esp_cour, e.panneau.liste_esp[0].numero(1));

        // "Photo": the first photograph, found on the CD copy when the disk copy lacks it.
        auto* photo = p.mdi->findChild<QPushButton*>(QStringLiteral("bout1_6"));
        QVERIFY(photo);
        QTest::mouseClick(photo, Qt::LeftButton);
        QVERIFY(e.panneau.Box_photo);
        // The counter reads " 1 / n" when the plant has photographs and "0/0" when it has none.
        if (e.rec_esp.nb_photo > 0) {
            QVERIFY(QFile::exists(e.panneau.photo));
            QCOMPARE(e.panneau.aff3, QStringLiteral(" 1 / %1").arg(e.rec_esp.nb_photo));
        } else {
            QCOMPARE(e.panneau.aff3, QString("0/0"));
        }
    }

    void fiche_imprimee() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = dir_.filePath("fiche.pdf");
        // TAVELO_PDF is set before Main and the menu entry (3, 2), and cleared afterwards, so that
        // later tests do not inherit it.
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        Programme p;
        QVERIFY(Main(p, QString()));
        p.mdi->entree(3, 2)->trigger();
        qunsetenv("TAVELO_PDF");
        QVERIFY(QFile::exists(pdf));
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        // Waits at most 30 seconds for pdftotext; its text output is then searched for the sheet's
        // headings and this plant's names.
        QVERIFY(t.waitForFinished(30000));
        const QString texte = QString::fromUtf8(t.readAllStandardOutput());
        QVERIFY2(texte.contains("Caractères morphologiques"), qPrintable(texte));
        QVERIFY(texte.contains("Utilisation en massif"));
        QVERIFY(texte.contains("Observations"));
        QVERIFY(texte.contains(p.etat.fiche.genre.trimmed()));
        QVERIFY(texte.contains(p.etat.panneau.famil.trimmed()));
    }
};

// Needs a full application object, since the test opens windows and clicks widgets.
QTEST_MAIN(TstExemple)
#include "tst_exemple.moc"
