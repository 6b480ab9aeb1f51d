// The program started on a data set whose plant file is empty: no plant at
// all. Every command a user can give then runs to its end on nothing, as
// the user gives it through the menus, the sheet's buttons and the dialogs:
// nothing stops, and what is shown stays blank or empty.
#include "../../base/tests/exemple.h"
#include "../../base/tests/jeu_complet.h"
#include "modal.h"

#include "demarrage.h"
#include "f_MDI.h"
#include "liste_box.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

template <typename W> W* controle(QWidget* d, const char* nom) {
    W* w = d->findChild<W*>(QLatin1String(nom));
    if (!w) qWarning("no control %s in %s", nom, qPrintable(d->objectName()));
    return w;
}

void cliquer(QWidget* d, const char* nom) {
    if (auto* b = controle<QPushButton>(d, nom)) QTest::mouseClick(b, Qt::LeftButton);
}

// Answers the input boxes that come up while it lives, noting their prompts.
class Saisies : public QObject {
  public:
    QString reponse;
    QStringList invites;
    Saisies() {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) {
                    invites << d->labelText();
                    d->setTextValue(reponse);
                    d->accept();
                }
        });
        t_.start();
    }

  private:
    QTimer t_;
};

} // namespace

class TstBaseVide : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString echec = dir_.preparer();
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
        jeu_complet::ecrire(dir_.filePath("data/annu.dat"), QByteArray());
        // The authoring mode, for "Base entière" and the printing of a
        // range of sheets.
        QByteArray phcoll = "1,2,3,4,5,6,7\r\n";
        for (int i = 0; i < 10; ++i)
            phcoll += "0,\"T" + QByteArray::number(i) + "\",0\r\n";
        jeu_complet::ecrire(dir_.filePath("phcoll.ini"), phcoll);
    }
    void cleanupTestCase() {
        dir_.quitter();
        qunsetenv("TAVELO_PDF");
    }

    void sans_plante();
};

void TstBaseVide::sans_plante() {
    const QString pdf = dir_.filePath("imprime.pdf");
    qputenv("TAVELO_PDF", pdf.toLocal8Bit());
    jeu_complet::Boites boites;
    Programme p;
    QVERIFY(Main(p, QString()));
    Etat& e = p.etat;
    FenetresRecherche& f = *p.fenetres;
    f_MDI& m = *p.mdi;
    QCOMPARE(int(e.nb_esp), 0);
    QCOMPARE(e.sel.size(), size_t(1));
    auto* aff1 = m.findChild<QLabel*>(QStringLiteral("aff1"));
    auto* genres = m.findChild<plateforme::ListeBox*>(QStringLiteral("liste_gen_0"));
    auto* especes = m.findChild<plateforme::ListeBox*>(QStringLiteral("liste_esp_0"));
    QVERIFY(aff1 && genres && especes);
    // At most one genus more than plants is read: one genus, no species,
    // no sheet.
    QCOMPARE(genres->count(), 1);
    QCOMPARE(especes->count(), 0);
    QCOMPARE(int(e.esp_cour), 0);
    QCOMPARE(e.fiche.genre, QString());
    const auto en_vie = [&](const char* pas) {
        QVERIFY2(!m.termine(), pas);
        QVERIFY2(m.isVisible(), pas);
    };
    en_vie("start-up");

    // The genus, then each button of the sheet; Shift+Ctrl on "Ajout."
    // selects the whole base, that is nothing.
    QTest::mouseClick(genres->viewport(), Qt::LeftButton, {},
                      genres->visualItemRect(genres->item(0)).center());
    QCOMPARE(especes->count(), 0);
    for (int i = 0; i < 8; ++i) {
        auto* b = m.findChild<QPushButton*>(QStringLiteral("bout1_%1").arg(i));
        QVERIFY(b);
        if (b->isEnabled()) QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        en_vie(qPrintable(b->text()));
    }
    if (auto* ajout = m.findChild<QPushButton*>(QStringLiteral("bout1_4")); ajout->isEnabled())
        QTest::mousePress(ajout, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    QCOMPARE(int(e.nb_sel), 0);

    // A name search, an observation search, with "&Garder sélection" for
    // the second.
    {
        modal::Quand q(f, Dialogue::f_nom_uti, [&](QDialog* d) {
            auto* vgen = controle<QLineEdit>(d, "vgen");
            QTest::keyClicks(vgen, QStringLiteral("Ag"));
            QTest::keyClick(vgen, Qt::Key_Return);
        });
        m.entree(2, 1)->trigger();
        QVERIFY(q.fait());
    }
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    en_vie("name search");
    m.entree(2, 10)->trigger();
    QVERIFY(e.garder_sel);
    {
        modal::Quand q(f, Dialogue::f_obs, [&](QDialog* d) {
            auto* lobs = controle<QLineEdit>(d, "lobs_1");
            QTest::keyClicks(lobs, QStringLiteral("fleur"));
            QTest::keyClick(lobs, Qt::Key_Return);
        });
        m.entree(2, 3)->trigger();
        QVERIFY(q.fait());
    }
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    en_vie("observation search");

    // "&Multicritère ...": a value ticked on the first tab, "Question ...",
    // then "Cherche" in the "Question ..." dialog; then the whole base.
    for (const char* option : {"op1_1", "op1_2"}) {
        modal::Quand rech(f, Dialogue::f_rech, [&](QDialog* d) {
            if (auto* c = controle<QCheckBox>(d, "Coche1_1")) QTest::mouseClick(c, Qt::LeftButton);
            if (auto* b = controle<QPushButton>(d, "bout_4")) QTest::mousePress(b, Qt::LeftButton);
        });
        modal::Quand crit(f, Dialogue::f_crit, [&](QDialog* d) {
            auto* c = controle<QCheckBox>(d, option);
            if (c && !c->isChecked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            cliquer(d, "bout_0");
        });
        m.entree(2, 6)->trigger();
        QVERIFY(rech.fait());
        QTRY_VERIFY_WITH_TIMEOUT(crit.fait(), 10000);
        QTRY_VERIFY(!f.existante(Dialogue::f_crit) || !f.existante(Dialogue::f_crit)->isVisible());
        QCOMPARE(aff1->text(), QStringLiteral("0"));
        en_vie(option);
    }

    // Printing and exporting the selection: the message window only.
    for (const int commande : {1, 5}) {
        modal::Quand q(f, Dialogue::f_messag, [&](QDialog* d) { cliquer(d, "Command1"); });
        m.entree(3, commande)->trigger();
        QVERIFY(q.fait());
        en_vie("selection printed or exported");
    }
    // The sheets asked for by range: none is printed, nothing is said.
    {
        Saisies saisies;
        saisies.reponse = QStringLiteral("1-3");
        m.entree(3, 2)->trigger();
        QCOMPARE(saisies.invites, QStringList{"de - à ... (0=annul)"});
    }
    QVERIFY(!QFile::exists(pdf));
    en_vie("sheets printed");
    // The criteria: nothing to save; a file saved for this base opens.
    m.entree(12, 1)->trigger();
    QVERIFY(!QFile::exists(dir_.filePath("uti/1.crt")));
    jeu_complet::ecrire(dir_.filePath("uti/2.crt"), " 2 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n");
    m.entree(11, 2)->trigger();
    QCOMPARE(int(e.nomencl), 2);
    QCOMPARE(genres->count(), 1);
    en_vie("criteria opened");
    m.entree(2, 9)->trigger();
    m.entree(4, 3)->trigger();
    QCOMPARE(int(e.nomencl), 3);
    en_vie("nomenclature");

    // Only the photograph copied asks something: there is none.
    QCOMPARE(boites.textes, QStringList{});
    m.entree(3, 4)->trigger();
    QTRY_COMPARE(boites.textes, QStringList{"Aucune photo n'est affichée"});
    en_vie("photo copied");
}

QTEST_MAIN(TstBaseVide)
#include "tst_base_vide.moc"
