// The whole program started with a series on its command line, without
// the series it names, writing series under "/CSER", and opening a
// criteria file of another nomenclature.
#include "../../base/tests/jeu_complet.h"
#include "demarrage.h"
#include "f_MDI.h"
#include "liste_box.h"
#include "menus.h"
#include "selection.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TstSerieProgramme : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;

    QString chemin(const QString& nom) const { return dir_->chemin(nom); }
    void ecrire(const QString& nom, const QByteArray& octets) {
        QVERIFY(QDir().mkpath(QFileInfo(chemin(nom)).path()));
        jeu_complet::ecrire(chemin(nom), octets);
    }
    static QByteArray lire(const QString& h) {
        QFile f(h);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    template <typename T> static T* enfant(Programme& p, const QString& nom) {
        return p.mdi->findChild<T*>(nom);
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    // "/3": series 3 of the user folder, page 2 shown with its caption, the
    // main window restored.
    void demarrage_avec_serie() {
        // Plants 1 (Tagetes patula) and 3 (Begonia rex).
        ecrire("uti/3/b.3", "-1 \r\n 0 \r\n-1 \r\n");
        Programme p;
        QVERIFY(Main(p, QStringLiteral("/3")));
        Etat& e = p.etat;
        QVERIFY(p.mdi->isVisible());
        QVERIFY(!p.mdi->isMinimized());
        QCOMPARE(e.page_liste, qint16(2));
        QVERIFY(e.rep_uti.endsWith(QStringLiteral("uti\\3\\")));
        QCOMPARE(enfant<QLabel>(p, "lab_serie")->text(), QString("Serie 3"));
        QVERIFY(enfant<QWidget>(p, "liste_2")->isVisible());
        QVERIFY(!enfant<QWidget>(p, "liste_0")->isVisible());
        auto* genres = enfant<plateforme::ListeBox>(p, "liste_gen_2");
        QCOMPARE(genres->count(), 2);
        QCOMPARE(genres->item(0)->text(), QString("Begonia"));
        QCOMPARE(genres->currentRow(), 0);
        auto* especes = enfant<plateforme::ListeBox>(p, "liste_esp_2");
        QCOMPARE(especes->count(), 1);
        QCOMPARE(especes->item(0)->text(), QString("Begonia rex"));
        QCOMPARE(int(e.esp_cour), 3);
        QCOMPARE(p.mdi->windowTitle(), "Cédé de création TAVELO  " + g_ver_programme);
    }

    // A series that is not there: the program starts without it and says so.
    void demarrage_sans_la_serie() {
        jeu_complet::Boites boites;
        Programme p;
        QVERIFY(Main(p, QStringLiteral("/4")));
        QVERIFY(p.mdi->isVisible());
        QVERIFY(!p.mdi->isMinimized());
        QVERIFY(!p.mdi->termine());
        QCOMPARE(p.etat.page_liste, qint16(0));
        QVERIFY(p.etat.rep_uti.endsWith(QStringLiteral("uti\\")));
        QVERIFY(enfant<QWidget>(p, "liste_0")->isVisible());
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY(boites.textes[0].startsWith(QStringLiteral("La série 4 est introuvable :")));
        QCOMPARE(boites.titres[0], QString("Lumbra Ovra"));
    }

    // "/2 /CSER": "N°1" writes series 1 into the sub-folder 1 of the
    // series' own sub-folder; "&Autres ..." is not involved.
    void serie_ecrite_sous_la_serie() {
        ecrire("uti/2/b.2", "-1 \r\n-1 \r\n-1 \r\n");
        Programme p;
        QVERIFY(Main(p, QStringLiteral("/2 /CSER")));
        Etat& e = p.etat;
        QVERIFY(p.mdi->windowTitle().endsWith(QStringLiteral("   (Création de série)")));
        e.sel[2][0] = -1;
        remp_liste_sel(e);
        QCOMPARE(e.nb_sel, qint16(1));
        p.mdi->entree(12, 1)->trigger();
        QCOMPARE(lire(chemin("uti/2/1/b.1")), QByteArray(" 0 \r\n-1 \r\n 0 \r\n"));
        QVERIFY(!QFile::exists(chemin("uti/2/1.crt")));
    }

    // Opening a file of another nomenclature through the menu: its name in
    // the main window's title.
    void nomenclature_dans_le_titre() {
        ecrire("uti/1.crt",
               " 2 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n" + QByteArray("-1             0 \r\n").repeated(3));
        Programme p;
        QVERIFY(Main(p, QString()));
        p.mdi->entree(11, 1)->trigger();
        QCOMPARE(p.etat.nomencl, qint16(2));
        QCOMPARE(p.mdi->windowTitle(),
                 "Cédé de création TAVELO  " + g_ver_programme + "   Nomenclature 'Vuvuzevivaz'");
        QCOMPARE(enfant<QLabel>(p, "aff1")->text(), QString("3"));
    }

    // After a criteria file of another nomenclature, "Liste" shows the full
    // list with its first species highlighted while the sheet still shows
    // the selection's plant. A click on that highlighted species loads it,
    // Shift and Ctrl acting as on any row, and Down goes on from it.
    void clic_sur_l_espece_en_surbrillance_data() {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<int>("touches");  // Qt::KeyboardModifiers of the click
        QTest::addColumn<int>("suivante"); // the plant Down loads next
        const int maj = int(Qt::ShiftModifier), ctrl = int(Qt::ControlModifier);
        // Page 0: Begonia rex (3), Begonia semperflorens (2); Tagetes patula (1).
        QTest::newRow("clic") << QString() << 0 << 2;
        QTest::newRow("Maj+clic") << QString() << maj << 2;
        QTest::newRow("Ctrl+clic") << QString() << ctrl << 2;
        QTest::newRow("Maj+Ctrl+clic") << QString() << (maj | ctrl) << 2;
        // Series 1 holds plants 1 and 3: Down on rex, alone in Begonia,
        // goes on to the next genus.
        QTest::newRow("série, clic") << QStringLiteral("/1") << 0 << 1;
        QTest::newRow("série, Maj+clic") << QStringLiteral("/1") << maj << 1;
        QTest::newRow("série, Ctrl+clic") << QStringLiteral("/1") << ctrl << 1;
    }
    void clic_sur_l_espece_en_surbrillance() {
        QFETCH(QString, ligne);
        QFETCH(int, touches);
        QFETCH(int, suivante);
        const bool serie = !ligne.isEmpty();
        if (serie) ecrire("uti/1/b.1", "-1 \r\n 0 \r\n-1 \r\n");
        // Nomenclature 2, plant 1 (Tagetes patula) selected by hand.
        ecrire(serie ? "uti/1/1.crt" : "uti/1.crt",
               " 2 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n-1             0 \r\n" +
                   QByteArray(" 0             0 \r\n").repeated(2));
        Programme p;
        QVERIFY(Main(p, ligne));
        Etat& e = p.etat;
        auto* espec = enfant<QLabel>(p, "espec");
        auto* aff1 = enfant<QLabel>(p, "aff1");
        auto* aff2 = enfant<QLabel>(p, "aff2");
        p.mdi->entree(11, 1)->trigger();
        QCOMPARE(e.nomencl, qint16(2));
        QCOMPARE(aff1->text(), QString("1"));
        QTest::mouseClick(enfant<QPushButton>(p, "bout1_2"), Qt::LeftButton);
        const int page = serie ? 2 : 0;
        auto* genres = enfant<plateforme::ListeBox>(p, QStringLiteral("liste_gen_%1").arg(page));
        auto* especes = enfant<plateforme::ListeBox>(p, QStringLiteral("liste_esp_%1").arg(page));
        QVERIFY(especes->isVisible());
        QCOMPARE(genres->currentItem()->text(), QString("Begonia"));
        QCOMPARE(especes->currentRow(), 0);
        QCOMPARE(especes->item(0)->text(), QString("Begonia rex"));
        QCOMPARE(espec->text().trimmed(), QString("patula"));

        const auto m = Qt::KeyboardModifiers(touches);
        QTest::mouseClick(especes->viewport(), Qt::LeftButton, m,
                          especes->visualItemRect(especes->item(0)).center());
        QCOMPARE(int(e.esp_cour), 3);
        QCOMPARE(espec->text().trimmed(), QString("rex"));
        QCOMPARE(especes->currentRow(), 0);
        // Shift alone adds the plant to the selection; Ctrl alone shows its
        // plant and observation numbers; otherwise the selection count and
        // the photo count of the sheet just loaded.
        QCOMPARE(int(e.sel[3][0]), m == Qt::ShiftModifier ? -1 : 0);
        QCOMPARE(aff1->text(), m == Qt::ShiftModifier ? QString("2") : m == Qt::ControlModifier ? "3" : "1");
        QCOMPARE(aff2->text(), m == Qt::ControlModifier ? QString("3") : " 0");

        QTest::keyClick(especes, Qt::Key_Down);
        QTRY_COMPARE(int(e.esp_cour), suivante);
        QCOMPARE(especes->currentItem()->text().section(' ', 1), espec->text().trimmed());
        QCOMPARE(genres->currentItem()->text(), QString(suivante == 1 ? "Tagetes" : "Begonia"));
    }
};

QTEST_MAIN(TstSerieProgramme)
#include "tst_serie_programme.moc"
