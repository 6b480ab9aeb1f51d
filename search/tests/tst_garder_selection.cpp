// "&Garder sélection" in a user folder that cannot be written, through the
// program's menus and the name search dialog: the kept selection file
// cannot be made, the user is told once per search, and the search goes on
// with the selection kept in memory; nothing the user had is lost and an
// older file left in the folder is not taken for it.
#include "../../base/tests/jeu_complet.h"
#include "../../platform/tests/ecriture_interdite.h"
#include "modal.h"

#include "demarrage.h"
#include "erreur.h"
#include "f_MDI.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QByteArray lire(const QString& hote) {
    QFile f(hote);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

QList<int> marques(const Etat& e) {
    QList<int> l;
    for (int i = 1; i <= e.nb_esp; ++i)
        if (e.sel[size_t(i)][0] != 0) l << i;
    return l;
}

} // namespace

class TstGarderSelection : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;

    QString chemin(const QString& nom) const { return dir_->chemin(nom); }

    // "&Nomenclature ...": a species typed, Enter.
    static void chercher_espece(Programme& p, const QString& espece) {
        modal::Quand q(*p.fenetres, Dialogue::f_nom_uti, [&](QDialog* d) {
            auto* vesp = d->findChild<QLineEdit*>(QStringLiteral("vesp"));
            QVERIFY(vesp);
            QTest::keyClicks(vesp, espece);
            QTest::keyClick(vesp, Qt::Key_Return);
        });
        p.mdi->entree(2, 1)->trigger();
        QVERIFY(q.fait());
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    void dossier_en_lecture_seule();
};

void TstGarderSelection::dossier_en_lecture_seule() {
    // Plants: 1 Tagetes patula, 2 Begonia semperflorens, 3 Begonia rex.
    // A kept selection left by an earlier run holds plant 2.
    const QByteArray ancien = " 0 \r\n-1 \r\n 0 \r\n";
    QVERIFY(QDir().mkpath(chemin("uti")));
    jeu_complet::ecrire(chemin("uti/memo1.tmp"), ancien);
    QCOMPARE(lire(chemin("uti/memo1.tmp")), ancien);
    jeu_complet::Boites boites;
    Programme p;
    QVERIFY(Main(p, QString()));
    Etat& e = p.etat;
    auto* aff1 = p.mdi->findChild<QLabel*>(QStringLiteral("aff1"));
    QVERIFY(aff1);
    chercher_espece(p, QStringLiteral("rex"));
    QCOMPARE(marques(e), QList<int>{3});

    QAction* garder = p.mdi->entree(2, 10);
    QCOMPARE(garder->text(), QStringLiteral("&Garder sélection"));
    garder->trigger();
    QVERIFY(garder->isChecked());
    const QString memo = jeu_complet::win(chemin("uti/memo1.tmp"));
    const QString message =
        QStringLiteral("La sélection à garder n'a pas pu être enregistrée dans le fichier\r\n") +
        chemin_lisible(memo) + QStringLiteral("\r\n") + Erreur::signification(ERR_ACCES) +
        QStringLiteral(" (N° 75).\r\nElle est gardée en mémoire : le résultat de la recherche "
                       "s'y ajoute.");
    {
        EcritureInterdite interdite(chemin("uti"));
        if (!interdite.efficace()) QSKIP("this process writes in a read-only folder");
        // Plant 1 found: the page shows it with plant 3, kept; plant 2 of
        // the older file stays out.
        chercher_espece(p, QStringLiteral("patula"));
        QTRY_COMPARE(boites.textes, QStringList{message});
        QCOMPARE(boites.titres, QStringList{"Erreur"});
        QVERIFY(!p.mdi->termine());
        QVERIFY(p.mdi->isVisible());
        QCOMPARE(marques(e), (QList<int>{1, 3}));
        QCOMPARE(aff1->text(), QStringLiteral("2"));
        // The next search keeps both, and says it again.
        chercher_espece(p, QStringLiteral("semper"));
        QTRY_COMPARE(boites.textes, (QStringList{message, message}));
        QCOMPARE(marques(e), (QList<int>{1, 2, 3}));
        QCOMPARE(aff1->text(), QStringLiteral("3"));
        QVERIFY(!p.mdi->termine());
    }
    QCOMPARE(lire(chemin("uti/memo1.tmp")), ancien);
    // The folder written again: the kept selection goes to its file.
    p.mdi->entree(2, 9)->trigger();
    QVERIFY(!garder->isChecked());
    chercher_espece(p, QStringLiteral("rex"));
    garder->trigger();
    chercher_espece(p, QStringLiteral("patula"));
    QCOMPARE(lire(chemin("uti/memo1.tmp")), QByteArray(" 0 \r\n 0 \r\n-1 \r\n"));
    QCOMPARE(marques(e), (QList<int>{1, 3}));
    QCOMPARE(boites.textes.size(), 2);
}

QTEST_MAIN(TstGarderSelection)
#include "tst_garder_selection.moc"
