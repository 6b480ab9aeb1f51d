// Start-up on a small data set: title, menus, main window, failures.
#include "../../platform/tests/ecriture_interdite.h"
#include "demarrage.h"
#include "erreur.h"
#include "f_MDI.h"
#include "f_fond.h"
#include "jeu_complet.h"
#include "menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <dlfcn.h>
#include <optional>

// Each slot runs Main on a fresh copy of the data set. It then checks the window and the Etat
// tables or, on failure, the single message box that jeu_complet::Boites collects; Main returns
// false when start-up stops.
class TstDemarrage : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;

    // Turns a name relative to the data set folder into its full path.
    QString chemin(const QString& nom) const { return dir_->chemin(nom); }
    // The stop message of a failure in a file of the data set: its number,
    // its meaning, the file in drive form, the item.
    QString message_attendu(int numero, const QString& fichier, const QString& detail = QString()) const {
        // The expected message starts with the error number line and the text from
        // Erreur::signification. The file path follows, passed through jeu_complet::win and
        // chemin_lisible.
        QString m = QStringLiteral("Erreur d'exécution N° %1 :\n").arg(numero) + Erreur::signification(numero) +
                    "\n" + chemin_lisible(jeu_complet::win(chemin(fichier)));
        // A detail, when given, adds a fourth line; for error 9 on the tab file it is "onglet 1,
        // cadre 1".
        return detail.isEmpty() ? m : m + "\n" + detail;
    }

  private slots:
    // A fresh folder per slot keeps a removed or damaged file from reaching the next slot; cleanup
    // deletes it.
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    // Checks the title, the visible window and the tables read at start-up from the three-plant
    // data set.
    void titre_et_fenetre() {
        Programme p;
        QVERIFY(Main(p, QString()));
        f_MDI& m = *p.mdi;
        // Two spaces separate the fixed title from the program version.
        QCOMPARE(m.windowTitle(), QString("Cédé de création TAVELO  ") + g_ver_programme);
        QVERIFY(m.isVisible());
        QVERIFY(!m.isMinimized());
        QCOMPARE(int(p.etat.nb_esp), 3);
        // sel and serie_marq hold nb_esp + 1 rows, 4 for 3 plants, since valid rows run from 0 to
        // nb_esp.
        QCOMPARE(int(p.etat.sel.size()), 4);
        QCOMPARE(int(p.etat.serie_marq.size()), 4);
        // The first species of the first genus in alphabetical order.
        QCOMPARE(int(p.etat.esp_cour), 3);
        QCOMPARE(p.etat.panneau.liste_gen[0].texte(0), QString("Begonia"));
        // The observation file was extended to the plant count.
        QCOMPARE(QFileInfo(chemin("data/b.obs")).size(), 3 * 1560);
        // The user folders exist.
        QVERIFY(QDir(chemin("uti")).exists());
        QVERIFY(QDir(chemin("uti2")).exists());
        // These values come from the data set's files and show that each table was read into
        // place.
        QCOMPARE(int(p.etat.nb_val_crit[22]), 12);
        QCOMPARE(int(p.etat.ndx_deb[30]), 630);
        QCOMPARE(p.etat.coul_ongl_act, 0xFFFFFFu);
        QCOMPARE(p.etat.lab_ongl[2], QString("Onglet 2"));
        // Item 1 of menu 4 starts checked and item 2 does not.
        QVERIFY(p.etat.menu4_coche[1] && !p.etat.menu4_coche[2]);
    }

    // Nothing is printed at start-up: the print system's library, and the
    // libraries it needs in turn, are loaded by the first printout, not
    // before the main window can show.
    void bibliotheque_d_impression_non_chargee() {
        Programme p;
        QVERIFY(Main(p, QString()));
        // With RTLD_NOLOAD, dlopen returns a handle only when the library is already in the
        // process, and it loads nothing. The handle found is closed again to drop the reference
        // the call took.
        void* cups = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (cups) ::dlclose(cups);
        QVERIFY2(!cups, "libcups is loaded at start-up");
    }

    // The command line and whether phcoll.ini exists decide the title suffix and whether the whole
    // base is offered.
    void titres_selon_les_options_data() {
        QTest::addColumn<bool>("creation");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("suite");
        QTest::newRow("rien") << false << ""
                              << "";
        // This row writes phcoll.ini and passes /CSER, and gets both suffixes.
        QTest::newRow("creation et serie") << true << "/CSER"
                                           << " (fct. creat.)   (Création de série)";
        // /cser in lower case is not recognised.
        QTest::newRow("minuscules") << false << "/cser"
                                    << "";
        // /CSER inside other text still gives the series suffix; without phcoll.ini there is no
        // creation suffix.
        QTest::newRow("au milieu") << false << "x/CSERy"
                                   << "   (Création de série)";
    }
    void titres_selon_les_options() {
        QFETCH(bool, creation);
        QFETCH(QString, ligne);
        QFETCH(QString, suite);
        if (creation) {
            // A header line and ten entries, each line ended by CRLF, make a phcoll.ini that
            // start-up accepts.
            QByteArray phcoll = "1,2,3,4,5,6,7\r\n";
            for (int i = 0; i < 10; ++i)
                phcoll += "0,\"T" + QByteArray::number(i) + "\",0\r\n";
            jeu_complet::ecrire(chemin("phcoll.ini"), phcoll);
        }
        Programme p;
        QVERIFY(Main(p, ligne));
        QCOMPARE(p.mdi->windowTitle(), "Cédé de création TAVELO  " + g_ver_programme + suite);
        // base_entiere_visible is set only in the row that writes phcoll.ini.
        QCOMPARE(p.etat.base_entiere_visible, creation);
    }

    // Checks the five top menus, then a table of entries by group and item, with their text, &
    // mnemonic included, and their visibility.
    void arbre_des_menus() {
        Programme p;
        QVERIFY(Main(p, QString()));
        f_MDI& m = *p.mdi;
        const QStringList hauts{"&Fichier", "&Recherche", "&Imprime", "&Nomenclature", "?"};
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(m.menu_haut(i)->title(), hauts.at(i - 1));
        // Top menu 4 exists, but its menu action is hidden.
        QVERIFY(!m.menu_haut(4)->menuAction()->isVisible());
        struct Attendu {
            int g, i;
            const char* texte;
            bool visible;
        };
        const Attendu attendus[] = {
            {11, 1, "N°&1", true},
            {11, 5, "&Autres ...", true},
            {12, 4, "N°&4", true},
            {1, 4, "&Quitter", true},
            {2, 1, "&Nomenclature ...", true},
            {2, 2, "&Origine ...", false},
            {2, 3, "O&bservations ...", true},
            {2, 4, "&Légendes ...", false},
            {2, 6, "&Multicritère ...", true},
            {2, 8, "&Question ...", true},
            {2, 9, "&Annulation", true},
            {2, 10, "&Garder sélection", true},
            {3, 1, "&Sélection", true},
            {3, 2, "&Fiche", true},
            {3, 4, "&Exporte photo ", true},
            {3, 5, "E&xporte sélection ...", true},
            {4, 1, "&Vezivod", true},
            {4, 2, "&Vuvuzevivaz", true},
            {4, 3, "&Bonnier", true},
            {4, 4, "&Nom Français", true},
            {5, 1, "&Lexique", false},
            {5, 2, "&A propos ...", true},
            {5, 3, "&Fond", true},
            {5, 5, "Mode d'emploi ...", false},
        };
        // Each entry is looked up by group and item; a null action fails with the pair in the
        // message.
        for (const Attendu& a : attendus) {
            QAction* act = m.entree(a.g, a.i);
            QVERIFY2(act, qPrintable(QStringLiteral("%1,%2").arg(a.g).arg(a.i)));
            QCOMPARE(act->text(), QString::fromUtf8(a.texte));
            QCOMPARE(act->isVisible(), a.visible);
        }
        // Item 3 of group 1 and item 4 of group 5 are separators; the latter is hidden.
        QVERIFY(m.entree(1, 3)->isSeparator());
        QVERIFY(m.entree(5, 4)->isSeparator() && !m.entree(5, 4)->isVisible());
        // Entry 4,1 starts checked. Triggering 2,10 both sets garder_sel and checks the entry.
        QVERIFY(m.entree(4, 1)->isChecked());
        QVERIFY(!m.entree(2, 10)->isChecked());
        m.entree(2, 10)->trigger();
        QVERIFY(p.etat.garder_sel);
        QVERIFY(m.entree(2, 10)->isChecked());
    }

    // The main window keeps its size, since maximising and resizing are undone. The QTRY_ checks
    // poll while processing events, because window state changes arrive through the event loop.
    void verrou_de_taille() {
        Programme p;
        QVERIFY(Main(p, QString()));
        f_MDI& m = *p.mdi;
        const QSize taille = m.size();
        // The central area is fixed at 632 by 434 pixels.
        QCOMPARE(m.centralWidget()->size(), QSize(632, 434));
        m.showMaximized();
        QTRY_VERIFY(!(m.windowState() & Qt::WindowMaximized));
        QCOMPARE(m.size(), taille);
        m.resize(900, 700);
        QTRY_COMPARE(m.size(), taille);
        // The backdrop follows "&Fond" and hides while the window is minimised.
        m.entree(5, 3)->trigger();
        // fond turns on at the first trigger and off again at the second.
        QVERIFY(p.etat.fond);
        QTRY_VERIFY(m.fond()->isVisible());
        m.showMinimized();
        QTRY_VERIFY(!m.fond()->isVisible());
        m.showNormal();
        QTRY_VERIFY(m.fond()->isVisible());
        m.entree(5, 3)->trigger();
        QTRY_VERIFY(!m.fond()->isVisible());
    }

    // diff_cmd queues a command on ztimer, which stops once the command has run; "&Quitter" then
    // ends the program and hides the window.
    void commande_differee_et_fin() {
        Programme p;
        QVERIFY(Main(p, QString()));
        diff_cmd(p.etat, QStringLiteral("rien"));
        QVERIFY(p.etat.ztimer.isActive());
        // This waits until the timer has fired and stopped; termine is still false, so "rien" did
        // not end the program.
        QTRY_VERIFY(!p.etat.ztimer.isActive());
        QVERIFY(!p.mdi->termine());
        p.mdi->entree(1, 4)->trigger();
        QVERIFY(p.mdi->termine());
        QVERIFY(!p.mdi->isVisible());
    }

    // Closing the window ends the program without any question box.
    void fermeture_sans_question() {
        Programme p;
        QVERIFY(Main(p, QString()));
        // crit_val[3] is changed before closing, and still no box appears.
        p.etat.crit_val[3] = 2;
        jeu_complet::Boites boites;
        p.mdi->close();
        QVERIFY(p.mdi->termine());
        QVERIFY(boites.textes.isEmpty());
    }

    // Removing any start-up file gives error 53 and a message naming that file.
    void fichiers_manquants_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("numero");
        QTest::newRow("reglages") << "tavelo.ini" << 53;
        QTest::newRow("plantes") << "data/b.dat" << 53;
        QTest::newRow("observations") << "data/b.obs" << 53;
        QTest::newRow("titres") << "data/b.lco" << 53;
        QTest::newRow("index") << "data/b.c_o" << 53;
        QTest::newRow("genres") << "data/b.gn1" << 53;
        QTest::newRow("onglets") << "data/b.mnu" << 53;
    }
    void fichiers_manquants() {
        QFETCH(QString, fichier);
        QFETCH(int, numero);
        // The remove must succeed, so each file is part of the data set.
        QVERIFY(QFile::remove(chemin(fichier)));
        jeu_complet::Boites boites;
        Programme p;
        QVERIFY(!Main(p, QString()));
        // Exactly one box must appear, with the expected text.
        QCOMPARE(boites.textes.size(), 1);
        QCOMPARE(boites.textes.at(0), message_attendu(numero, fichier));
        // p.mdi may be null when start-up stops before the window is made; if the window exists,
        // it must not be shown.
        QVERIFY(!p.mdi || !p.mdi->isVisible());
    }

    // A damaged file read at start-up stops the program with a message that
    // names it, in the drive form of the settings, and the item read where
    // one is at fault: cut short (62), a number too large (6), a value out
    // of its table (9), a folder in its place (75).
    void fichiers_abimes_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("contenu"); // null: a folder in its place
        QTest::addColumn<QString>("ligne");      // the command line
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("detail");
        // A line the reader cannot take in full gives 62, with no detail.
        QTest::newRow("reglages") << "tavelo.ini" << QByteArray("a,b,c\r\n") << "" << 62 << "";
        QTest::newRow("index") << "data/b.c_o" << QByteArray("1,2,3\r\n") << "" << 62 << "";
        // A number too large gives 6, with the text read as the detail.
        QTest::newRow("index, nombre") << "data/b.c_o" << QByteArray(" 99999 \r\n") << "" << 6 << "99999";
        QTest::newRow("onglets") << "data/b.mnu" << QByteArray("\"m\",1,\"x\",1,2\r\n") << "" << 62 << "";
        // Criterion 31 in the first frame of the first tab gives 9.
        QTest::newRow("onglets, critere 31")
            << "data/b.mnu" << QByteArray("\"m\",1,\"x\",31\r\n") << "" << 9 << "onglet 1, cadre 1";
        QTest::newRow("titres") << "data/b.lco" << QByteArray("\"a\"\r\n") << "" << 62 << "";
        // A null array means a folder is made in place of the file, which gives 75.
        QTest::newRow("titres, dossier") << "data/b.lco" << QByteArray() << "" << 75 << "";
        // The last genus line lacks its third value and its line end, so reading is cut short.
        QTest::newRow("genres") << "data/b.gn1" << QByteArray("\"Tagetes\",3,1\r\n\"Begonia\",1") << "" << 62
                                << "";
        // A count of 1000 gives 9, with the three values as the detail.
        QTest::newRow("genres, compte")
            << "data/b.gn1" << QByteArray("\"Tagetes\",3,1000\r\n") << "" << 9 << "Tagetes, 3, 1000";
        // An eleven-digit first number gives 6.
        QTest::newRow("genres, premier") << "data/b.gn1" << QByteArray("\"Tagetes\",99999999999,1\r\n") << ""
                                         << 6 << "99999999999";
        QTest::newRow("creation") << "phcoll.ini" << QByteArray("1,2,3\r\n") << "" << 62 << "";
        // The command line "/3" makes start-up read the series file uti/3/b.3.
        QTest::newRow("serie") << "uti/3/b.3" << QByteArray("-1 \r\n") << "/3" << 62 << "";
    }
    // The parent folder is made first, as the series file's folder may not exist yet.
    void fichiers_abimes() {
        QFETCH(QString, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, ligne);
        QFETCH(int, numero);
        QFETCH(QString, detail);
        QVERIFY(QDir().mkpath(QFileInfo(chemin(fichier)).path()));
        if (contenu.isNull()) {
            // The data set file is removed before a folder of the same name is made.
            QVERIFY(QFile::remove(chemin(fichier)));
            QVERIFY(QDir().mkdir(chemin(fichier)));
        } else {
            jeu_complet::ecrire(chemin(fichier), contenu);
        }
        jeu_complet::Boites boites;
        Programme p;
        QVERIFY(!Main(p, ligne));
        QCOMPARE(boites.textes, QStringList{message_attendu(numero, fichier, detail)});
        // The box title is "Erreur" in every row.
        QCOMPARE(boites.titres, QStringList{"Erreur"});
        QVERIFY(!p.mdi || !p.mdi->isVisible());
    }

    // A data folder that cannot be written, as a CD-ROM: a missing family
    // file or species list is read as an empty one, as it would be once
    // made where the folder can be written, and nothing is written there.
    // Without families the sheet shows the family number, in red; without
    // the species list the genera are listed with no species and no sheet.
    void donnees_en_lecture_seule_data() {
        // Each case runs twice, once with the data folder read-only and once writable, so the same
        // missing file is compared both ways.
        QTest::addColumn<QStringList>("absents");
        QTest::addColumn<bool>("lecture_seule");
        QTest::addColumn<int>("especes");
        QTest::addColumn<QString>("famille");
        // The files the program opens, which it makes where it can.
        QTest::addColumn<QStringList>("ouverts");
        for (const bool ro : {true, false}) {
            const char* suffixe = ro ? ", lecture seule" : ", ecriture permise";
            // Without the family file, the full list still shows 2 species, and the family field
            // shows 2.
            QTest::newRow(QByteArray("familles") + suffixe)
                << QStringList{"famill.dat"} << ro << 2 << "2" << QStringList{"famill.dat"};
            // Without the species list, no species appear and the family field stays empty.
            QTest::newRow(QByteArray("especes") + suffixe)
                << QStringList{"b.en1"} << ro << 0 << "" << QStringList{"b.en1"};
            // No sheet is loaded: the family file is not looked at.
            QTest::newRow(QByteArray("les deux") + suffixe)
                << QStringList{"famill.dat", "b.en1"} << ro << 0 << "" << QStringList{"b.en1"};
        }
    }
    // Removes the absent files and makes the data folder read-only when asked. It then starts the
    // program, restores the rights and checks the result.
    void donnees_en_lecture_seule() {
        QFETCH(QStringList, absents);
        QFETCH(bool, lecture_seule);
        QFETCH(int, especes);
        QFETCH(QString, famille);
        QFETCH(QStringList, ouverts);
        for (const QString& nom : absents)
            QVERIFY(QFile::remove(chemin("data/" + nom)));
        // Only the files left after the removals are listed, since droits works on them by name.
        const QStringList fichiers = QDir(chemin("data")).entryList(QDir::Files);
        const auto droits = [&](QFileDevice::Permissions d) {
            for (const QString& nom : fichiers)
                QFile::setPermissions(chemin("data/" + nom), d);
        };
        jeu_complet::Boites boites;
        Programme p;
        {
            // Nothing there can be written, neither a new file nor those
            // the folder holds.
            std::optional<EcritureInterdite> interdite;
            if (lecture_seule) {
                // Each file becomes owner-read-only, then EcritureInterdite is applied to the
                // folder to stop new files being made.
                droits(QFileDevice::ReadOwner);
                interdite.emplace(chemin("data"));
                // When writing still works here, the rights are restored and the row is skipped.
                if (!interdite->efficace()) {
                    droits(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                    QSKIP("this process writes in a read-only folder");
                }
            }
            // The start-up result is kept but not checked yet, so the rights are restored before a
            // failing QVERIFY returns.
            const bool demarre = Main(p, QString());
            // Events queued during start-up run while writing is still forbidden.
            QCoreApplication::processEvents();
            interdite.reset();
            droits(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QVERIFY(demarre);
        }
        QVERIFY2(boites.textes.isEmpty(), qPrintable(boites.textes.join(" | ")));
        QVERIFY(p.mdi->isVisible());
        // A missing file exists afterwards only when the folder was writable and the program opens
        // it. With both files missing and the folder writable, b.en1 is made but famill.dat is
        // not.
        for (const QString& nom : absents)
            QCOMPARE(QFile::exists(chemin("data/" + nom)), !lecture_seule && ouverts.contains(nom));
        // The observation file is not extended either.
        QCOMPARE(QFileInfo(chemin("data/b.obs")).size(), (lecture_seule ? 2 : 3) * 1560);
        // The data set's b.obs holds two records; start-up extends it to three only where it can
        // write.
        const Etat& e = p.etat;
        QCOMPARE(e.panneau.liste_gen[0].nombre(), 2);
        QCOMPARE(e.panneau.liste_esp[0].nombre(), especes);
        // Plant 3 is current when species are listed, and 0 otherwise.
        QCOMPARE(int(e.esp_cour), especes ? 3 : 0);
        QCOMPARE(e.fiche.genre.trimmed(), QString(especes ? "Begonia" : ""));
        QCOMPARE(e.panneau.famil.trimmed(), famille);
        // The red colour is checked only when a sheet is loaded.
        if (especes) QCOMPARE(e.panneau.famil_couleur, ROUGE);
    }

    // A plain file named uti blocks the user folder, so start-up stops with its own box before the
    // main window exists.
    void dossier_utilisateur_impossible() {
        // A file stands where the user folder should be.
        jeu_complet::ecrire(chemin("uti"), "x");
        jeu_complet::Boites boites;
        Programme p;
        QVERIFY(!Main(p, QString()));
        QCOMPARE(boites.titres, QStringList{"Lumbra Ovra"});
        QVERIFY(boites.textes.at(0).startsWith("Erreur lors de la tentative d'accès au répertoire "));
        QVERIFY(!p.mdi);
    }
};

// QTEST_MAIN provides the application object that the widgets need.
QTEST_MAIN(TstDemarrage)
#include "tst_demarrage.moc"
