// The criteria file dialog driven through its widgets: the file list, the
// preview of a clicked file with the nomenclature warning, the name field,
// letters typed in the list, Enter, "Ok" refused, Escape, and saving with
// the list greyed.
#include "../../base/tests/jeu_listes.h"
#include "../../platform/tests/texte_vu.h"

#include "boites.h"
#include "criteres.h"
#include "etat_recherche.h"
#include "f_ope_sav.h"
#include "fenetres_recherche.h"
#include "ope_sav.h"
#include "selection.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using plateforme::px;
using plateforme::rect_twips;

namespace {

struct IhmMessages : jeu::IhmTemoin {
    QStringList messages;
    // The program's own message box, as the main window shows it.
    bool boites = false;
    void message(const QString& texte, int code, const QString& titre) override {
        messages << texte;
        if (boites) plateforme::boite_message(nullptr, texte, code, titre);
    }
};

QByteArray paire(const char* a, const char* b) {
    return QByteArray(a) + QByteArray(11, ' ') + b + "\r\n";
}

// A criteria file of a hand-made selection with its description lines.
QByteArray fichier(int nomencl, const QList<QByteArray>& description, const QList<int>& marques) {
    QByteArray f = " " + QByteArray::number(nomencl) + " \r\n 0 \r\n 0 \r\n 1 \r\n " +
                   QByteArray::number(description.size()) + " \r\n";
    for (const QByteArray& d : description)
        f += d + "\r\n";
    for (int i = 1; i <= 8; ++i)
        f += paire(marques.contains(i) ? "-1 " : " 0 ", " 0 ");
    return f;
}

// Closes the dialog when a check failed half way, so the test never hangs.
struct Fermeture {
    QDialog* d;
    ~Fermeture() {
        if (d->isVisible()) d->reject();
    }
};

} // namespace

class TstFOpeSav : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu::Banc> b_;
    std::unique_ptr<QWidget> principale_;
    std::unique_ptr<FenetresRecherche> fenetres_;
    IhmMessages boites_;

    // Runs the user's actions once the dialog shows, inside its modal loop.
    void pendant(std::function<void(f_ope_sav&)> action) {
        auto* t = new QTimer(this);
        t->setInterval(5);
        connect(t, &QTimer::timeout, this, [this, t, action] {
            auto* d = qobject_cast<f_ope_sav*>(fenetres_->existante(Dialogue::f_ope_sav));
            if (!d || !d->isVisible()) return;
            t->stop();
            t->deleteLater();
            Fermeture f{d};
            action(*d);
        });
        t->start();
    }
    template <typename T> static T* enfant(f_ope_sav& d, const char* nom) {
        return d.findChild<T*>(QLatin1String(nom));
    }
    static void cliquer_fichier(f_ope_sav& d, const QString& nom) {
        auto* l = enfant<QListWidget>(d, "Fichier1");
        const QList<QListWidgetItem*> items = l->findItems(nom, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
    }
    static QStringList lignes(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }

  private slots:
    void init() {
        b_ = std::make_unique<jeu::Banc>();
        Etat& e = b_->etat;
        e.ihm = &boites_;
        boites_.messages.clear();
        boites_.boites = false;
        e.ext_sav = QStringLiteral(".crt");
        b_->demarrer();
        principale_ = std::make_unique<QWidget>();
        principale_->setGeometry(100, 80, px(9540), px(7215));
        principale_->show();
        fenetres_ = std::make_unique<FenetresRecherche>(e, principale_.get());
        // Nomenclature 2: one genus, Salvia, for every plant.
        jeu::ecrire_fichier(b_->hote("jeu.gn2"), "\"Salvia\",1,8\r\n");
        QList<jeu::Espece> en2;
        for (int i = 1; i <= 8; ++i)
            en2.append({"Salvia splendens", qint16(i), 0});
        jeu::ecrire_fichier(b_->hote("jeu.en2"), jeu::en_octets(en2));
        jeu::ecrire_fichier(b_->hote("meme.crt"), fichier(1, {"Vigueur = Forte", "Emploi = Massif"}, {1}));
        jeu::ecrire_fichier(b_->hote("autre.crt"), fichier(2, {"Genre commence par Sal"}, {2, 3}));
        jeu::ecrire_fichier(b_->hote("Casse.CRT"), fichier(1, {"En capitales"}, {5}));
        jeu::ecrire_fichier(b_->hote("longnom12.crt"), fichier(1, {}, {6}));
        jeu::ecrire_fichier(b_->hote("mauvais.crt"), "pas un fichier de critères\r\n");
        jeu::ecrire_fichier(b_->hote("notes.txt"), "x\r\n");
    }
    void cleanup() {
        fenetres_.reset();
        principale_.reset();
        b_.reset();
    }

    // Opening: the list, its previews, the warning height, the name field,
    // "Ok" refused, then Enter opens the file named.
    void ouvrir() {
        Etat& e = b_->etat;
        b_->marquer({8});
        remp_liste_sel(e);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            auto* Fichier1 = enfant<QListWidget>(d, "Fichier1");
            auto* Liste1 = enfant<QListWidget>(d, "Liste1");
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            auto* ok = enfant<QPushButton>(d, "bout_ok");
            auto* Image1 = enfant<QWidget>(d, "Image1");
            QCOMPARE(d.windowTitle(), QString("Ouvrir"));
            QVERIFY(Fichier1->isEnabled());
            QCOMPARE(lignes(Fichier1),
                     (QStringList{"autre.crt", "Casse.CRT", "longnom12.crt", "mauvais.crt", "meme.crt"}));
            QCOMPARE(enfant<QLabel>(d, "ext_lab")->text(), QString(".crt"));
            QVERIFY(!enfant<QWidget>(d, "Box_flore")->isVisible());
            QCOMPARE(Fichier1->geometry(), rect_twips(120, 1020, 2175, 1785));
            QCOMPARE(Liste1->geometry(), rect_twips(2400, 1020, 3675, 1785));
            QCOMPARE(ok->geometry(), rect_twips(4500, 2940, 1095, 435));
            QCOMPARE(fichname->geometry(), rect_twips(180, 660, 1635, 195));
            QCOMPARE(d.size(), QSize(px(6240), px(3510)));
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            QVERIFY(Image1->geometry().top() >= d.height());
            // Centred on the main window (within the frame, unknown before
            // the first showing).
            QVERIFY(qAbs(d.frameGeometry().center().y() - principale_->frameGeometry().center().y()) <= 3);
            QVERIFY(qAbs(d.frameGeometry().center().x() - principale_->frameGeometry().center().x()) <= 3);
            QCOMPARE(d.focusWidget(), fichname);

            // The current nomenclature: normal height, the description lines.
            cliquer_fichier(d, "meme.crt");
            QCOMPARE(fichname->text(), QString("meme"));
            QCOMPARE(lignes(Liste1), (QStringList{"Vigueur = Forte", "Emploi = Massif"}));
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            // Another one: the window grows and uncovers the warning.
            cliquer_fichier(d, "autre.crt");
            QCOMPARE(fichname->text(), QString("autre"));
            QCOMPARE(lignes(Liste1), QStringList{"Genre commence par Sal"});
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV_ALERTE);
            QCOMPARE(d.height(), px(4755 - 405));
            QVERIFY(Image1->geometry().bottom() < d.height());
            QCOMPARE(enfant<QLabel>(d, "Etiquette4")->text(), QString("ATTENTION ! "));
            QCOMPARE(enfant<QLabel>(d, "Etiquette3")->text(),
                     QString("L'ouverture de ce fichier entraînera un changement de nomenclature."));
            // Back to a file of the current nomenclature: back to normal.
            cliquer_fichier(d, "Casse.CRT");
            QCOMPARE(fichname->text(), QString("Casse"));
            QCOMPARE(lignes(Liste1), QStringList{"En capitales"});
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            // A name longer than can be typed is taken whole from the list.
            cliquer_fichier(d, "longnom12.crt");
            QCOMPARE(fichname->text(), QString("longnom12"));
            QCOMPARE(lignes(Liste1), QStringList());
            // Shortened, it cannot grow past eight characters again.
            fichname->end(false);
            QTest::keyClick(fichname, Qt::Key_Backspace);
            QTest::keyClicks(fichname, "xy");
            QCOMPARE(fichname->text(), QString("longnom1"));
            cliquer_fichier(d, "longnom12.crt");

            // No criteria file: the preview says so and "Ok" does not take it.
            cliquer_fichier(d, "mauvais.crt");
            QCOMPARE(lignes(Liste1).value(0), QString("Ce fichier ne peut pas être ouvert :"));
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY(d.isVisible());
            QTest::keyClick(fichname, Qt::Key_Return);
            QVERIFY(d.isVisible());

            // An empty name: "Ok" and Enter do nothing.
            fichname->selectAll();
            QTest::keyClick(fichname, Qt::Key_Delete);
            QCOMPARE(etat_rech(e).ope_sav.fichname, QString());
            QTest::mouseClick(ok, Qt::LeftButton);
            QTest::keyClick(fichname, Qt::Key_Return);
            QVERIFY(d.isVisible());
            // Eight characters at most can be typed.
            QTest::keyClicks(fichname, "abcdefghij");
            QCOMPARE(fichname->text(), QString("abcdefgh"));
            QCOMPARE(etat_rech(e).ope_sav.fichname, QString("abcdefgh"));

            // The file named when Enter is pressed is the one opened.
            cliquer_fichier(d, "meme.crt");
            fichname->selectAll();
            QTest::keyClicks(fichname, "autre");
            QTest::keyClick(fichname, Qt::Key_Return);
            QVERIFY(!d.isVisible());
            fini = true;
        });
        ouvre_crit(e, 5);
        QVERIFY(fini);
        QVERIFY(boites_.messages.isEmpty());
        QCOMPARE(e.nomencl, qint16(2));
        QCOMPARE(b_->marques(), (QList<int>{2, 3}));
        QCOMPARE(jeu::textes(e.panneau.liste_gen[1]), QStringList{"Salvia"});
        // Unloaded after use.
        QCOMPARE(fenetres_->existante(Dialogue::f_ope_sav), nullptr);
    }

    // Tab from a typed name into the file list picks no file: the name
    // stays as typed, nothing is previewed, and that name is the file
    // opened, by "Ok", by Enter back in the name, or by Enter in the list,
    // where "Ok" is the default. "meme" is not the list's first file.
    void tab_garde_le_nom_data() {
        QTest::addColumn<QString>("fin");
        QTest::newRow("Ok") << "ok";
        QTest::newRow("Entrée dans le nom") << "nom";
        QTest::newRow("Entrée du pavé dans le nom") << "nom pavé";
        QTest::newRow("Entrée dans la liste") << "liste";
    }
    void tab_garde_le_nom() {
        QFETCH(QString, fin);
        Etat& e = b_->etat;
        b_->marquer({8});
        remp_liste_sel(e);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* Fichier1 = enfant<QListWidget>(d, "Fichier1");
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QCOMPARE(lignes(Fichier1).value(0), QString("autre.crt"));
            QTest::keyClicks(fichname, "meme");
            QTest::keyClick(fichname, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Fichier1);
            QCOMPARE(fichname->text(), QString("meme"));
            QCOMPARE(etat_rech(e).ope_sav.fichname, QString("meme"));
            QCOMPARE(lignes(enfant<QListWidget>(d, "Liste1")), QStringList());
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            QVERIFY(Fichier1->selectedItems().isEmpty());
            if (fin == "ok") {
                QTest::mouseClick(enfant<QPushButton>(d, "bout_ok"), Qt::LeftButton);
            } else if (fin == "liste") {
                QTest::keyClick(Fichier1, Qt::Key_Return);
            } else {
                QTest::keyClick(Fichier1, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), fichname);
                if (fin == "nom")
                    QTest::keyClick(fichname, Qt::Key_Return);
                else
                    QTest::keyClick(fichname, Qt::Key_Enter, Qt::KeypadModifier);
            }
            QVERIFY(!d.isVisible());
            fini = true;
        });
        ouvre_crit(e, 5);
        QVERIFY(fini);
        QCOMPARE(e.dial_ret, qint16(-1));
        // The search of "meme", not of the list's first file "autre".
        QCOMPARE(e.nomencl, qint16(1));
        QCOMPARE(b_->marques(), QList<int>{1});
        QVERIFY(boites_.messages.isEmpty());
    }

    // The arrow keys move through the list and preview each file they
    // reach, the first Down the first file; a click previews, a click on
    // the file already chosen too.
    void fleches_et_clics() {
        Etat& e = b_->etat;
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* Fichier1 = enfant<QListWidget>(d, "Fichier1");
            auto* Liste1 = enfant<QListWidget>(d, "Liste1");
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QTest::keyClick(fichname, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Fichier1);
            QCOMPARE(fichname->text(), QString());
            struct Pas {
                Qt::Key touche;
                const char* nom;
                QStringList description;
                int hauteur;
            };
            const QList<Pas> pas{
                {Qt::Key_Down, "autre", {"Genre commence par Sal"}, HAUTEUR_OPE_SAV_ALERTE},
                {Qt::Key_Down, "Casse", {"En capitales"}, HAUTEUR_OPE_SAV},
                {Qt::Key_Up, "autre", {"Genre commence par Sal"}, HAUTEUR_OPE_SAV_ALERTE},
                {Qt::Key_End, "meme", {"Vigueur = Forte", "Emploi = Massif"}, HAUTEUR_OPE_SAV},
            };
            for (const Pas& p : pas) {
                QTest::keyClick(Fichier1, p.touche);
                QCOMPARE(fichname->text(), QString(p.nom));
                QCOMPARE(lignes(Liste1), p.description);
                QCOMPARE(d.hauteur_twips(), p.hauteur);
            }
            cliquer_fichier(d, "autre.crt");
            QCOMPARE(fichname->text(), QString("autre"));
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV_ALERTE);
            // The name edited, then the chosen file clicked again.
            fichname->selectAll();
            QTest::keyClicks(fichname, "zz");
            QCOMPARE(Fichier1->currentRow(), 0);
            cliquer_fichier(d, "autre.crt");
            QCOMPARE(fichname->text(), QString("autre"));
            QCOMPARE(etat_rech(e).ope_sav.fichname, QString("autre"));
            QCOMPARE(lignes(Liste1), QStringList{"Genre commence par Sal"});
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            fini = true;
        });
        ouvre_crit(e, 5);
        QVERIFY(fini);
        QCOMPARE(e.dial_ret, qint16(0));
        QCOMPARE(e.nomencl, qint16(1));
    }

    // A letter typed in the list, entered by Tab from a typed name, picks
    // the first file whose name starts with it, whatever its case, and
    // previews it as a click does; the same letter again goes on to the
    // next such file. A letter no file starts with picks nothing and leaves
    // the typed name.
    void lettre_dans_la_liste_data() {
        QTest::addColumn<QString>("lettres");
        QTest::addColumn<QString>("nom");
        // The preview's first line, which tells the files apart.
        QTest::addColumn<QString>("apercu");
        QTest::addColumn<int>("hauteur");
        QTest::newRow("a") << "a"
                           << "autre"
                           << "Genre commence par Sal" << int(HAUTEUR_OPE_SAV_ALERTE);
        QTest::newRow("c") << "c"
                           << "Casse"
                           << "En capitales" << int(HAUTEUR_OPE_SAV);
        QTest::newRow("L") << "L"
                           << "longnom12" << QString() << int(HAUTEUR_OPE_SAV);
        QTest::newRow("m m") << "mm"
                             << "meme"
                             << "Vigueur = Forte" << int(HAUTEUR_OPE_SAV);
        QTest::newRow("m m m") << "mmm"
                               << "mauvais"
                               << "Ce fichier ne peut pas être ouvert :" << int(HAUTEUR_OPE_SAV);
        QTest::newRow("z") << "z"
                           << "zz" << QString() << int(HAUTEUR_OPE_SAV);
    }
    void lettre_dans_la_liste() {
        QFETCH(QString, lettres);
        QFETCH(QString, nom);
        QFETCH(QString, apercu);
        QFETCH(int, hauteur);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* Fichier1 = enfant<QListWidget>(d, "Fichier1");
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QTest::keyClicks(fichname, "zz");
            QTest::keyClick(fichname, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Fichier1);
            QCOMPARE(fichname->text(), QString("zz"));
            for (const QChar c : lettres)
                QTest::keyClick(Fichier1, c.toLatin1());
            QCOMPARE(fichname->text(), nom);
            QCOMPARE(etat_rech(b_->etat).ope_sav.fichname, nom);
            QCOMPARE(lignes(enfant<QListWidget>(d, "Liste1")).value(0), apercu);
            QCOMPARE(d.hauteur_twips(), hauteur);
            QCOMPARE(Fichier1->currentIndex().isValid(), nom != "zz");
            if (nom != "zz") QCOMPARE(Fichier1->currentItem()->text().section('.', 0, 0), nom);
            QTest::keyClick(&d, Qt::Key_Escape);
            fini = true;
        });
        ouvre_crit(b_->etat, 5);
        QVERIFY(fini);
    }

    // Enter, or the keypad's Enter, on a focused button presses it, as
    // Space does.
    void entree_sur_un_bouton_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("dial_ret");
        const struct {
            const char* nom;
            int touche, modificateurs;
        } touches[] = {{"Entrée", Qt::Key_Return, Qt::NoModifier},
                       {"Entrée du pavé", Qt::Key_Enter, Qt::KeypadModifier},
                       {"Espace", Qt::Key_Space, Qt::NoModifier}};
        for (const QString b : {"bout_ok", "bout_annul"})
            for (const auto& t : touches)
                QTest::newRow(qPrintable(b + ' ' + QString::fromUtf8(t.nom)))
                    << b << t.touche << t.modificateurs << (b == "bout_ok" ? -1 : 0);
    }
    void entree_sur_un_bouton() {
        QFETCH(QString, bouton);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(int, dial_ret);
        Etat& e = b_->etat;
        b_->marquer({8});
        remp_liste_sel(e);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            auto* b = enfant<QPushButton>(d, qPrintable(bouton));
            QTest::keyClicks(fichname, "meme");
            // Through the list to "Annuler", then "Ok".
            for (int i = 0; QApplication::focusWidget() != b && i < 4; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), b);
            QCOMPARE(fichname->text(), QString("meme"));
            QTest::keyClick(b, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
            QVERIFY(!d.isVisible());
            fini = true;
        });
        ouvre_crit(e, 5);
        QVERIFY(fini);
        QCOMPARE(e.dial_ret, qint16(dial_ret));
        QCOMPARE(b_->marques(), dial_ret ? QList<int>{1} : QList<int>{8});
    }

    // The name field shows a name of eight letters, the longest that can be
    // typed, whole with the cursor at its end, wide letters too.
    void nom_entier_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("abcdefgh") << QStringLiteral("abcdefgh");
        QTest::newRow("WWWWWWWW") << QStringLiteral("WWWWWWWW");
        QTest::newRow("@@@@@@@@") << QStringLiteral("@@@@@@@@");
    }
    void nom_entier() {
        QFETCH(QString, nom);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QTest::keyClicks(fichname, nom + QStringLiteral("xyz"));
            QCOMPARE(fichname->text(), nom);
            QCOMPARE(fichname->cursorPosition(), nom.size());
            const QString cache = vu::zone_cachee(fichname);
            QVERIFY2(cache.isEmpty(), qPrintable(cache));
            // Left of the extension, inside the shape that frames both.
            QVERIFY(fichname->geometry().right() < enfant<QLabel>(d, "ext_lab")->geometry().left());
            QVERIFY(enfant<QFrame>(d, "Forme1")->geometry().contains(fichname->geometry()));
            QTest::keyClick(&d, Qt::Key_Escape);
            fini = true;
        });
        ouvre_crit(b_->etat, 5);
        QVERIFY(fini);
    }

    // Escape is "Annuler": nothing opened, the marks kept.
    void echap() {
        Etat& e = b_->etat;
        b_->marquer({8});
        remp_liste_sel(e);
        pendant([&](f_ope_sav& d) {
            cliquer_fichier(d, "autre.crt");
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        ouvre_crit(e, 5);
        QCOMPARE(e.dial_ret, qint16(0));
        QCOMPARE(e.nomencl, qint16(1));
        QCOMPARE(b_->marques(), QList<int>{8});
        QCOMPARE(e.nb_sel, qint16(1));
    }

    // A typed name that leads out of the user folder: the message, the
    // dialog open with the name; a good name then saves.
    void enregistrer_nom_refuse() {
        Etat& e = b_->etat;
        QVERIFY(QDir(b_->dir.path()).mkdir("uti"));
        e.rep_uti += QStringLiteral("uti\\");
        b_->marquer({4});
        remp_liste_sel(e);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            auto* ok = enfant<QPushButton>(d, "bout_ok");
            QTest::keyClicks(fichname, "..\\zz");
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(fichname->text(), QString("..\\zz"));
            QCOMPARE(
                boites_.messages,
                QStringList{"Le nom de fichier « ..\\zz » ne convient pas : il ne peut être vide ni fait "
                            "seulement de points ou de blancs, ni contenir de caractère de contrôle ni "
                            "\\ / : * ? \" < > |"});
            fichname->selectAll();
            QTest::keyClicks(fichname, "..");
            QTest::keyClick(fichname, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(boites_.messages.size(), 2);
            QVERIFY(boites_.messages[1].startsWith("Le nom de fichier « .. » ne convient pas"));
            fichname->selectAll();
            QTest::keyClicks(fichname, "zz");
            QTest::keyClick(fichname, Qt::Key_Return);
            QVERIFY(!d.isVisible());
            fini = true;
        });
        sauve_crit(e, 5);
        QVERIFY(fini);
        QCOMPARE(boites_.messages.size(), 2);
        QCOMPARE(QDir(b_->hote("uti")).entryList(QDir::Files | QDir::Hidden), QStringList{"zz.crt"});
        QVERIFY(!QFileInfo::exists(b_->hote("zz.crt")));
        QVERIFY(!QFileInfo::exists(b_->hote("...crt")));
    }

    // A typed name that looks like markup, or of blanks only: the message
    // shows it as typed, with the whole of its text, and the dialog stays
    // open with the name.
    void nom_montre_tel_quel_data() { vu::noms_refuses(); }
    void nom_montre_tel_quel() {
        QFETCH(QString, nom);
        Etat& e = b_->etat;
        boites_.boites = true;
        b_->marquer({4});
        remp_liste_sel(e);
        bool fini = false;
        pendant([&](f_ope_sav& d) {
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QTest::keyClicks(fichname, nom);
            QCOMPARE(fichname->text(), nom);
            const QString refus =
                QStringLiteral("Le nom de fichier « ") + nom +
                QStringLiteral(" » ne convient pas : il ne peut être vide ni fait seulement de "
                               "points ou de blancs, ni contenir de caractère de contrôle ni "
                               "\\ / : * ? \" < > |");
            for (const bool entree : {false, true}) {
                vu::BoiteAttendue boite;
                if (entree)
                    QTest::keyClick(fichname, Qt::Key_Return);
                else
                    QTest::mouseClick(enfant<QPushButton>(d, "bout_ok"), Qt::LeftButton);
                QCOMPARE(boite.vues, 1);
                QCOMPARE(boite.montre, refus);
                QCOMPARE(boite.format, Qt::PlainText);
                QVERIFY(d.isVisible());
                QCOMPARE(fichname->text(), nom);
            }
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            fini = true;
        });
        sauve_crit(e, 5);
        QVERIFY(fini);
        QCOMPARE(e.dial_ret, qint16(0));
        // Nothing written.
        QCOMPARE(QDir(b_->dir.path()).entryList({"*.crt"}, QDir::Files).size(), 5);
    }

    // A listed file whose name leads out of the user folder (this host lets
    // a backslash stand in a name) is not previewed nor opened.
    void ouvrir_nom_refuse() {
        Etat& e = b_->etat;
        QVERIFY(QDir(b_->dir.path()).mkdir("uti"));
        e.rep_uti += QStringLiteral("uti\\");
        jeu::ecrire_fichier(b_->hote("uti/a\\..\\..\\zz.crt"), fichier(1, {"Dans le dossier"}, {1}));
        jeu::ecrire_fichier(b_->hote("zz.crt"), fichier(1, {"A cote du dossier"}, {7}));
        b_->marquer({8});
        remp_liste_sel(e);
        pendant([&](f_ope_sav& d) {
            auto* Liste1 = enfant<QListWidget>(d, "Liste1");
            QCOMPARE(lignes(enfant<QListWidget>(d, "Fichier1")), QStringList{"a\\..\\..\\zz.crt"});
            cliquer_fichier(d, "a\\..\\..\\zz.crt");
            QCOMPARE(enfant<QLineEdit>(d, "fichname")->text(), QString("a\\..\\..\\zz"));
            QCOMPARE(lignes(Liste1),
                     (QStringList{"Ce fichier ne peut pas être ouvert :", "son nom ne convient pas."}));
            QCOMPARE(d.hauteur_twips(), HAUTEUR_OPE_SAV);
            QTest::mouseClick(enfant<QPushButton>(d, "bout_ok"), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(boites_.messages.size(), 1);
            QVERIFY(boites_.messages[0].startsWith("Le nom de fichier « a\\..\\..\\zz » ne convient pas"));
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        ouvre_crit(e, 5);
        QCOMPARE(b_->marques(), QList<int>{8});
        QCOMPARE(e.nb_sel, qint16(1));
    }

    // Saving: the list greyed and deaf to clicks, the description about to
    // be saved, the typed name written.
    void enregistrer() {
        Etat& e = b_->etat;
        e.lib_crit[3][0] = QStringLiteral("Vigueur");
        e.lib_crit[3][2] = QStringLiteral("Forte");
        e.crit_val[3] = 2;
        e.op1[1] = 1;
        b_->marquer({4, 7});
        remp_liste_sel(e);
        pendant([&](f_ope_sav& d) {
            auto* Fichier1 = enfant<QListWidget>(d, "Fichier1");
            auto* fichname = enfant<QLineEdit>(d, "fichname");
            QCOMPARE(d.windowTitle(), QString("Enregistrer"));
            QVERIFY(!Fichier1->isEnabled());
            QCOMPARE(Fichier1->count(), 5);
            cliquer_fichier(d, "meme.crt");
            QCOMPARE(fichname->text(), QString());
            QCOMPARE(lignes(enfant<QListWidget>(d, "Liste1")), QStringList{"Vigueur = Forte"});
            QTest::keyClicks(fichname, "neuf");
            QTest::mouseClick(enfant<QPushButton>(d, "bout_ok"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        sauve_crit(e, 5);
        LecteurTexte l(e.rep_uti + "neuf.crt");
        const FichierCrit f = lit_fichier_crit(l, e.nb_esp);
        QCOMPARE(f.description, QStringList{"Vigueur = Forte"});
        QCOMPARE(f.crit_val[3], qint16(2));
        QCOMPARE(f.marques[3][0], qint16(-1));
        QCOMPARE(f.marques[6][0], qint16(-1));
        QCOMPARE(fenetres_->existante(Dialogue::f_ope_sav), nullptr);
    }
};

QTEST_MAIN(TstFOpeSav)
#include "tst_f_ope_sav.moc"
