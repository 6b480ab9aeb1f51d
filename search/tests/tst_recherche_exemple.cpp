// A multicriteria search in the program started on the sample data set, as
// a user makes it: "&Multicritère ...", two ticks on the first tab,
// "Question ...", the description in the "Question ..." dialog, "Cherche",
// the progress window, then the selection page and its count, checked
// against the plant file itself.
#include "../../base/tests/exemple.h"
#include "demarrage.h"
#include "donnees.h"
#include "f_MDI.h"
#include "f_mess.h"
#include "fenetres_recherche.h"
#include "fichier_rec.h"
#include "records.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TstRechercheExemple : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString echec = dir_.preparer();
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
    }
    void cleanupTestCase() { dir_.quitter(); }

    void port_et_couleur() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        // The first tab shows "Couleur dominante" (30) in frame 1 and "Port"
        // (2) in frame 2. The choice: the habit and a colour of the first
        // plant that has both.
        QCOMPARE(int(e.ongl_crit[1][1]), 30);
        QCOMPARE(int(e.ongl_crit[1][2]), 2);
        QList<t_fiche> plantes;
        {
            FichierRec dat(fichier_donnees(e, QStringLiteral(".dat")), t_fiche::LONGUEUR);
            for (int i = 1; i <= e.nb_esp; ++i)
                plantes << t_fiche::lire(dat.lire(i));
        }
        int port = 0, couleur = 0;
        for (const t_fiche& f : plantes)
            for (int k = 1; k <= 20 && port == 0; ++k)
                if (f.crit[2] > 0 && f.multi(30, k) == 1) {
                    port = f.crit[2];
                    couleur = k;
                }
        QVERIFY(port > 0);
        int attendu = 0;
        for (const t_fiche& f : plantes)
            if (f.crit[2] == port && f.multi(30, couleur) == 1) ++attendu;
        QVERIFY(attendu > 0);

        QStringList description;
        bool multicritere_coche = false;
        int etape = 0;
        QTimer pilote;
        connect(&pilote, &QTimer::timeout, this, [&] {
            QWidget* rech = p.fenetres->existante(Dialogue::f_rech);
            QWidget* crit = p.fenetres->existante(Dialogue::f_crit);
            if (etape == 0 && rech && rech->isVisible()) {
                etape = 1;
                for (const QString& nom :
                     {QStringLiteral("Coche2_%1").arg(port), QStringLiteral("Coche1_%1").arg(couleur)}) {
                    auto* b = rech->findChild<QCheckBox*>(nom);
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                }
                QTest::mousePress(rech->findChild<QPushButton*>("bout_4"), Qt::LeftButton);
            } else if (etape == 1 && crit && crit->isVisible()) {
                etape = 2;
                auto* l = crit->findChild<QListWidget*>("Liste1");
                for (int i = 0; i < l->count(); ++i)
                    description << l->item(i)->text();
                multicritere_coche = crit->findChild<QCheckBox*>("op1_1")->isChecked();
                QTest::mouseClick(crit->findChild<QPushButton*>("bout_0"), Qt::LeftButton);
            }
        });
        pilote.start(20);
        p.mdi->entree(2, 6)->trigger();
        // "Question ..." opens 10 ms after the window closed.
        QCOMPARE(etape, 1);
        QCOMPARE(e.cmd_diff, QString("quest"));
        QTRY_COMPARE_WITH_TIMEOUT(etape, 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(p.mdi->findChild<QLabel*>("aff1")->text(), QString::number(attendu), 5000);
        pilote.stop();

        QVERIFY(multicritere_coche);
        QCOMPARE(description, (QStringList{e.lib_crit[2][0] + " = " + e.lib_crit[2][size_t(port)],
                                           e.lib_crit[30][0] + " = " + e.lib_crit[30][size_t(couleur)]}));
        QCOMPARE(int(e.crit_val[2]), port);
        QCOMPARE(int(e.crit_multi[30][size_t(couleur)]), 1);
        // The progress window was drawn, and is gone.
        f_mess* mess = p.fenetres->fenetre_mess();
        QVERIFY(mess);
        QVERIFY(mess->dessins() >= 1);
        QVERIFY(!mess->isVisible());
        // The selection page: the plants found, and only they.
        QCOMPARE(int(e.nb_sel), attendu);
        QVERIFY(e.panneau.liste[1]);
        QVERIFY(e.panneau.liste_gen[1].nombre() >= 1);
        for (int i = 1; i <= e.nb_esp; ++i) {
            const t_fiche& f = plantes[i - 1];
            QCOMPARE(e.sel[size_t(i)][0] == -1, f.crit[2] == port && f.multi(30, couleur) == 1);
        }
        QCOMPARE(e.sel[size_t(e.esp_cour)][0], qint16(-1));
    }
};

QTEST_MAIN(TstRechercheExemple)
#include "tst_recherche_exemple.moc"
