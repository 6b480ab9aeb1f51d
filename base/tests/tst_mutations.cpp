// The program started on damaged copies of the small data set, as a bad
// copy, a worn disc or a hand-edited file leaves them: every start either
// ends on its numbered message, short enough to read, or runs on a sound
// default; no file of the data set is ever damaged by it. Then failures
// inside an event handler, which end the program with a failure code.
#include "boites.h"
#include "demarrage.h"
#include "erreur.h"
#include "f_MDI.h"
#include "jeu_complet.h"
#include "lecture_interdite.h"
#include "liste_box.h"

#include <QAction>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

namespace {

enum Mutation {
    Absent,    // the file removed
    Vide,      // emptied
    Moitie,    // its first half only
    Dossier,   // a folder in its place
    Illisible, // there, but it cannot be read
    Inverse,   // every byte inverted
    Remplace,  // the bytes "avant" replaced by "apres" once
    Contenu,   // replaced by "apres"
};

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder, by path, with its bytes.
QMap<QString, QByteArray> instantane(const QString& racine) {
    QMap<QString, QByteArray> m;
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        m.insert(f, lire(f));
    }
    return m;
}

} // namespace

class TstMutations : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;

    QString chemin(const QString& nom) const { return dir_->chemin(nom); }

  private slots:
    void init() {
        dir_ = std::make_unique<jeu_complet::Dossier>();
        // The working folder is the root of a drive of its own, so that the
        // shared settings file at the root of the current drive lies in it.
        plateforme::Disques::courant().monter('T', chemin(QString()));
    }
    void cleanup() {
        plateforme::Disques::courant().demonter('T');
        plateforme::Disques::courant().demonter('D');
        dir_.reset();
    }

    void demarrage_sur_donnees_abimees_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("mutation");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<int>("erreur"); // 0: the program starts
        const QByteArray rien;
        const QByteArray chiffres(400, '9');
        const QByteArray mega(1 << 20, 'x');
        auto ligne = [](const char* nom, const QString& fichier, Mutation m, int erreur,
                        const QByteArray& avant = QByteArray(), const QByteArray& apres = QByteArray()) {
            QTest::newRow(nom) << fichier << int(m) << avant << apres << erreur;
        };

        ligne("reglages absents", "tavelo.ini", Absent, 53);
        ligne("reglages vides", "tavelo.ini", Vide, 62);
        ligne("reglages coupes", "tavelo.ini", Moitie, 62);
        ligne("reglages en dossier", "tavelo.ini", Dossier, 75);
        ligne("reglages illisibles", "tavelo.ini", Illisible, 75);
        ligne("reglages, 400 chiffres", "tavelo.ini", Remplace, 6, "\r\n0\r\n", "\r\n" + chiffres + "\r\n");
        ligne("reglages, 400 chiffres en variant", "tavelo.ini", Remplace, 6, "\r\n100\r\n",
              "\r\n" + chiffres + "\r\n");
        ligne("reglages, guillemet ouvert", "tavelo.ini", Remplace, 62, "\"b\"", "\"b");
        ligne("reglages, dossier utilisateur d'un mega", "tavelo.ini", Remplace, 76, "\\uti\\",
              "\\" + mega + "\\");
        ligne("reglages, photos par dossier en texte", "tavelo.ini", Remplace, 0, "\r\n100\r\n",
              "\r\nbeaucoup\r\n");
        ligne("partage d'un mega", "lumbra.ini", Contenu, 76, rien, "T:\\" + mega + "\\\r\nT:\\u2\\\r\n");
        ligne("partage vide", "lumbra.ini", Contenu, 62, rien, rien);
        ligne("partage en dossier", "lumbra.ini", Dossier, 0);
        ligne("creation coupee", "phcoll.ini", Contenu, 62, rien, "1,2,3\r\n");
        ligne("creation en dossier", "phcoll.ini", Dossier, 0);

        ligne("plantes absentes", "data/b.dat", Absent, 53);
        ligne("plantes en dossier", "data/b.dat", Dossier, 75);
        ligne("plantes illisibles", "data/b.dat", Illisible, 75);
        ligne("plantes vides", "data/b.dat", Vide, 0);
        ligne("plantes coupees", "data/b.dat", Moitie, 0);
        ligne("plantes inversees", "data/b.dat", Inverse, 0);
        ligne("observations absentes", "data/b.obs", Absent, 53);
        ligne("observations en dossier", "data/b.obs", Dossier, 75);
        ligne("observations illisibles", "data/b.obs", Illisible, 75);
        ligne("observations coupees", "data/b.obs", Moitie, 0);
        ligne("observations inversees", "data/b.obs", Inverse, 0);
        ligne("familles absentes", "data/famill.dat", Absent, 0);
        ligne("familles inversees", "data/famill.dat", Inverse, 0);
        ligne("familles en dossier", "data/famill.dat", Dossier, 75);
        ligne("especes absentes", "data/b.en1", Absent, 0);
        ligne("especes coupees", "data/b.en1", Moitie, 0);
        ligne("especes inversees", "data/b.en1", Inverse, 0);
        ligne("especes en dossier", "data/b.en1", Dossier, 75);

        ligne("genres absents", "data/b.gn1", Absent, 53);
        ligne("genres vides", "data/b.gn1", Vide, 0);
        ligne("genres en dossier", "data/b.gn1", Dossier, 75);
        ligne("genre sans espece, premier 0", "data/b.gn1", Remplace, 0, "\r\n\"Begonia\"",
              "\r\n\"X\",0,0\r\n\"Begonia\"");
        ligne("genre de 1000 especes", "data/b.gn1", Remplace, 9, "\"Tagetes\",3,1", "\"Tagetes\",3,1000");
        ligne("genre au premier 0", "data/b.gn1", Remplace, 9, "\"Tagetes\",3,1", "\"Tagetes\",0,1");
        ligne("genre d'un mega de 1000 especes", "data/b.gn1", Remplace, 9, "\"Tagetes\",3,1",
              mega + ",3,1000");
        ligne("genre, 400 chiffres", "data/b.gn1", Remplace, 6, "\"Tagetes\",3,1",
              "\"Tagetes\"," + chiffres + ",1");
        ligne("genre, guillemet ouvert jusqu'a la fin", "data/b.gn1", Contenu, 62, rien,
              "\"Tagetes,3,1\r\nBegonia,1,2\r\n");
        ligne("genre, guillemet mal ferme", "data/b.gn1", Remplace, 0, "\"Tagetes\"", "\"Tagetes");

        ligne("titres absents", "data/b.lco", Absent, 53);
        ligne("titres coupes", "data/b.lco", Moitie, 62);
        ligne("titres en dossier", "data/b.lco", Dossier, 75);
        ligne("titres illisibles", "data/b.lco", Illisible, 75);
        ligne("index absent", "data/b.c_o", Absent, 53);
        ligne("index coupe", "data/b.c_o", Moitie, 62);
        ligne("index, 400 chiffres", "data/b.c_o", Remplace, 6, " 21 ", chiffres);
        ligne("index, 99999999", "data/b.c_o", Remplace, 6, " 21 ", "99999999");
        ligne("onglets absents", "data/b.mnu", Absent, 53);
        ligne("onglets coupes", "data/b.mnu", Moitie, 62);
        ligne("onglets en dossier", "data/b.mnu", Dossier, 75);
        ligne("onglets, 400 chiffres", "data/b.mnu", Remplace, 6, "\",1,2,3,", "\"," + chiffres + ",2,3,");
        ligne("onglets, cadre 31", "data/b.mnu", Remplace, 9, "\",1,2,3,", "\",31,2,3,");
    }

    void demarrage_sur_donnees_abimees() {
        QFETCH(QString, fichier);
        QFETCH(int, mutation);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        QFETCH(int, erreur);
        const QString f = chemin(fichier);
        std::unique_ptr<LectureInterdite> interdite;
        switch (Mutation(mutation)) {
        case Absent:
            QVERIFY(QFile::remove(f));
            break;
        case Vide:
            jeu_complet::ecrire(f, QByteArray());
            break;
        case Moitie: {
            const QByteArray b = lire(f);
            jeu_complet::ecrire(f, b.left(b.size() / 2));
            break;
        }
        case Dossier:
            QFile::remove(f);
            QVERIFY(QDir().mkdir(f));
            break;
        case Illisible:
            break; // once the files are noted, below
        case Inverse: {
            QByteArray b = lire(f);
            for (char& c : b)
                c = char(~c);
            jeu_complet::ecrire(f, b);
            break;
        }
        case Remplace: {
            QByteArray b = lire(f);
            const qsizetype i = b.indexOf(avant);
            QVERIFY2(i >= 0, avant.constData());
            jeu_complet::ecrire(f, b.replace(i, avant.size(), apres));
            break;
        }
        case Contenu:
            jeu_complet::ecrire(f, apres);
            break;
        }
        const QMap<QString, QByteArray> avant_demarrage = instantane(chemin(QString()));
        if (mutation == Illisible) {
            interdite = std::make_unique<LectureInterdite>(f);
            if (!interdite->efficace()) QSKIP("every file can be read here");
        }

        jeu_complet::Boites boites;
        Programme p;
        const bool demarre = Main(p, QString());
        interdite.reset();

        // Every message fits the screen: a few lines, none of them too wide.
        for (const QString& t : boites.textes) {
            const QStringList lignes = t.split(QRegularExpression(QStringLiteral("[\r\n]+")));
            QVERIFY2(lignes.size() <= 24, qPrintable(QString::number(lignes.size())));
            for (const QString& l : lignes)
                QVERIFY2(l.size() <= 130, qPrintable(QString::number(l.size())));
        }
        if (erreur == 0) {
            QVERIFY2(boites.textes.isEmpty(), qPrintable(boites.textes.join('|')));
            QVERIFY(demarre);
            QVERIFY(p.mdi->isVisible());
        } else {
            QVERIFY(!demarre);
            QVERIFY(!p.mdi || !p.mdi->isVisible());
            QCOMPARE(boites.textes.size(), 1);
            const QRegularExpression numero(QStringLiteral("N° +%1\\b").arg(erreur));
            QVERIFY2(numero.match(boites.textes.at(0)).hasMatch(), qPrintable(boites.textes.at(0)));
        }
        // Nothing the program found is damaged: the observation file may only
        // grow to the plant count, its records kept.
        const QMap<QString, QByteArray> apres_demarrage = instantane(chemin(QString()));
        for (auto it = avant_demarrage.cbegin(); it != avant_demarrage.cend(); ++it) {
            const QByteArray maintenant = apres_demarrage.value(it.key());
            if (it.key().endsWith("/b.obs"))
                QVERIFY2(maintenant.startsWith(it.value()), qPrintable(it.key()));
            else
                QVERIFY2(maintenant == it.value(), qPrintable(it.key()));
        }
    }

    // "D:\..\evasion\" as the user folder is made at the root of drive D:,
    // never beside the folder that drive stands for.
    void dossier_utilisateur_au_dessus_du_lecteur() {
        QDir(chemin(QString())).mkpath("lecteur_d");
        plateforme::Disques::courant().monter('D', chemin("lecteur_d"));
        // The user folder is the fourth line of the settings file.
        QList<QByteArray> lignes = lire(chemin("tavelo.ini")).split('\n');
        QVERIFY(lignes.size() > 3 && lignes[3].endsWith("\\uti\\\r"));
        lignes[3] = "D:\\..\\evasion\\\r";
        jeu_complet::ecrire(chemin("tavelo.ini"), lignes.join('\n'));
        jeu_complet::Boites boites;
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(boites.textes.isEmpty());
        QVERIFY(QDir(chemin("lecteur_d/evasion")).exists());
        QVERIFY(!QDir(chemin("evasion")).exists());
    }

    // A data file made a folder while the program runs: the click that needs
    // it shows the failure, then the program ends with a failure code.
    void echec_dans_un_gestionnaire() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(QFile::remove(chemin("data/b.dat")));
        QVERIFY(QDir().mkdir(chemin("data/b.dat")));
        auto* especes = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_esp_0"));
        QVERIFY(especes && especes->count() == 2);
        jeu_complet::Boites boites;
        QTimer::singleShot(0, especes, [especes] {
            QTest::mouseClick(especes->viewport(), Qt::LeftButton, {},
                              especes->visualItemRect(especes->item(1)).center());
        });
        // A guard, should the program fail to end.
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        garde.start(20000);
        const int code = QCoreApplication::exec();
        QCOMPARE(code, 1);
        QCOMPARE(p.mdi->code_sortie(), 1);
        QVERIFY(p.mdi->termine());
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY2(boites.textes.at(0).contains("N° 75"), qPrintable(boites.textes.at(0)));
        QCOMPARE(boites.titres, QStringList{"Erreur"});
    }

    // "&Quitter" ends the program with the code of success.
    void quitter_sans_echec() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QTimer::singleShot(0, p.mdi.get(), [&p] { p.mdi->entree(1, 4)->trigger(); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        garde.start(20000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(p.mdi->code_sortie(), 0);
        // A message box still shows and answers after a run of the event loop.
        jeu_complet::Boites boites;
        plateforme::boite_message(nullptr, QStringLiteral("encore"), 0, QStringLiteral("t"));
        QCOMPARE(boites.textes, QStringList{"encore"});
    }
};

QTEST_MAIN(TstMutations)
#include "tst_mutations.moc"
