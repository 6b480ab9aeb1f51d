// The plant sheet window driven through its real widgets, on a small data
// set written in a temporary folder, and on plants of the sample data set:
// what it shows, where, and what the user's mouse and keys do.
#include "../../platform/tests/texte_vu.h"

#include "cote_recherche.h"
#include "demarrage.h"
#include "disques.h"
#include "etat.h"
#include "exemple.h"
#include "f_MDI.h"
#include "f_nom_tri.h"
#include "f_spe_fich.h"
#include "fiche.h"
#include "fichier_rec.h"
#include "ihm.h"
#include "records.h"
#include "twips.h"
#include "typographie.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Selection side that counts what the button bar asks of it.
struct RechercheTest : CoteRecherche {
    // Counts of calls from the button bar. Nothing is selected for real; the tests read only these
    // numbers and the state.
    int ajouts = 0, remplissages = 0;
    void ajoute_sel(Etat&) override { ++ajouts; }
    void remp_liste_sel(Etat&) override { ++remplissages; }
};

// The main window's part: each zone's refresh goes to its window.
struct Banc : Ihm {
    QTemporaryDir dossier;
    Etat etat;
    RechercheTest recherche;
    QWidget principale;
    f_spe_fich* fiche = nullptr;

    // Drops every refresh until init stores the sheet, and forwards NomTri only once the sheet has
    // built its pop-up.
    void rafraichir(Zone z, int) override {
        if (!fiche) return;
        if (z == Zone::Fiche) fiche->rafraichir();
        if (z == Zone::NomTri && fiche->nom_tri()) fiche->nom_tri()->rafraichir();
    }
};

// Slot 0 of l is the criterion's title and slots 1 onward are its values, so nb_val_crit is the
// count less one: the Hauteur list of four gives 3.
void libelles(Etat& e, int c, const QStringList& l) {
    for (int k = 0; k < l.size(); ++k)
        e.lib_crit[c][k] = l[k];
    e.nb_val_crit[c] = qint16(l.size() - 1);
}

// The title comes first, then months 1 to 12, so a value's number is its month; criteria 22 and 23
// both use this list.
const QStringList MOIS = {"Période", "Janvier", "Février",   "Mars",    "Avril",    "Mai",     "Juin",
                          "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

// Only these criteria get labels; every other criterion keeps the values the state starts with.
void criteres(Etat& e) {
    libelles(e, 1, {"Hauteur", "10 à 20 cm", "20 à 30 cm", "30 à 50 cm"});
    libelles(e, 2,
             {"Port", "érigé", "en boule", "en coussin", "rampant", "retombant", "étalé", "en colonne",
              "en touffe", "grimpant", "buissonnant", "pyramidal", "tapissant"});
    libelles(e, 3, {"Cycle", "annuelle", "bisannuelle"});
    libelles(e, 4, {"Vigueur", "faible", "moyenne", "forte"});
    libelles(e, 5, {"Aspect", "compact", "léger"});
    libelles(e, 6, {"Fleur", "Fleurs simples", "Fleurs doubles"});
    libelles(e, 9, {"Sol", "ordinaire", "humifère"});
    libelles(e, 10, {"Espacement", "25 cm", "30 cm"});
    libelles(e, 13, {"Parfum", "Plante parfumée"});
    libelles(e, 14, {"Arrosage", "modéré", "régulier"});
    libelles(e, 16, {"Plantation", "mai", "avril"});
    libelles(e, 21, {"Exposition", "Plein soleil", "Mi-ombre", "Ombre", "Toutes expositions"});
    libelles(e, 22, MOIS);
    libelles(e, 23, MOIS);
    libelles(e, 24, {"Fleurs", "solitaires", "en grappes"});
    libelles(
        e, 25,
        {"Emploi", "Jardinières", "Suspensions", "Vasques", "Balcons", "Massifs", "Bordures", "Rocailles"});
    libelles(e, 26, {"Attraits", "Fleurs", "Feuillage", "Parfum", "Fruits"});
    libelles(e, 27, {"Couleurs", "Rouge", "Rose", "Blanc", "Jaune", "Orange", "Violet"});
    libelles(e, 28, {"Interventions", "Pincer", "Tuteurer", "Supprimer les fleurs fanées"});
    libelles(e, 29, {"Saison", "printemps", "été", "automne"});
    libelles(e, 30, {"Couleur dominante", "Rouge", "Rose", "Blanc", "Jaune"});
}

// Copies one name into all three name slots.
t_fiche plante(const QString& famille, const QString& genre, const QString& espece, const QString& variete) {
    t_fiche f;
    f.famille = famille;
    for (int n = 1; n <= 3; ++n) {
        f.genre[n] = genre;
        f.espece[n] = espece;
        f.variete[n] = variete;
    }
    return f;
}

// Flags each listed value of the multi-valued criterion c with 1.
void multi(t_fiche& f, int c, std::initializer_list<int> valeurs) {
    for (int v : valeurs)
        f.multi(c, v) = 1;
}

// Three plants: a French marigold with every kind of value, a trailing
// petunia, and a plant whose family field holds a name.
void donnees(Banc& b) {
    Etat& e = b.etat;
    e.rep_data = plateforme::Disques::courant().windows(b.dossier.path()) + QStringLiteral("\\");
    e.nom_base = QStringLiteral("ann");
    criteres(e);

    t_fiche p1 = plante(QStringLiteral("2"), QStringLiteral("Tagetes"), QStringLiteral("patula"),
                        QStringLiteral("Bonanza"));
    p1.genre[2] = QStringLiteral("Tagetes");
    p1.espece[2] = QStringLiteral("nana");
    p1.nom_fr = QStringLiteral("Œillet d'Inde");
    // Single-valued criteria hold a value's number in lib_crit. crit[1] = 2 is "20 à 30 cm" and
    // crit[4] = 2 is "moyenne", which cu_val_1 joins. crit[2] = 10 is "buissonnant", and it also
    // selects the habit picture port_ico_10.
    p1.crit[1] = 2, p1.crit[2] = 10, p1.crit[3] = 1, p1.crit[4] = 2, p1.crit[5] = 1, p1.crit[6] = 1;
    // crit[10] = 1 is "25 cm", which cu_val_11 turns into 16 plants a square metre, 4 rows of 4
    // over 100 cm. crit[16] = 1 gives "à partir de mai", and crit[14] = 2 gives "régulier".
    p1.crit[9] = 1, p1.crit[10] = 1, p1.crit[13] = 1, p1.crit[14] = 2, p1.crit[16] = 1;
    // Multi-valued criteria: 21 {1, 4} shows the exposure pictures cm3_1 and cm3_4. 23 {3, 6, 7}
    // colours months 3, 6 and 7 blue. 25 {1, 3, 5, 6} splits into "Jardinières, Vasques." on cm2
    // and "Massifs, Bordures." on CM6. 26 {1, 3} gives "Fleurs\nParfum\n" on CM8.
    multi(p1, 21, {1, 4});
    multi(p1, 22, {6, 7, 8, 9});
    multi(p1, 23, {3, 6, 7});
    multi(p1, 24, {1});
    multi(p1, 25, {1, 3, 5, 6});
    multi(p1, 26, {1, 3});
    multi(p1, 27, {4, 5});
    multi(p1, 28, {1, 3});
    multi(p1, 29, {2});
    multi(p1, 30, {4});
    p1.num_fiche = 1;

    t_fiche p2 = plante(QStringLiteral("1"), QStringLiteral("Petunia"), QStringLiteral("x hybrida"),
                        QStringLiteral("Surfinia"));
    // crit[2] = 5 makes port_ico_5 the only habit picture shown for this plant. 21 {2} and 26 {2}
    // show cm3_2 and cm14_2, and 28 {2} gives "Tuteurer".
    p2.crit[2] = 5;
    multi(p2, 21, {2});
    multi(p2, 26, {2});
    multi(p2, 28, {2});
    p2.num_fiche = 2;

    // This plant has no criteria at all, so it shows no habit picture and an empty cm11, and its
    // family field holds a name.
    t_fiche p3 =
        plante(QStringLiteral("Lamiaceae"), QStringLiteral("Salvia"), QStringLiteral("splendens"), QString());
    p3.num_fiche = 3;

    FichierRec dat(e.rep_data + QStringLiteral("ann.dat"), t_fiche::LONGUEUR);
    // Records go to numbers 1 to 3 in order. sel gets n + 1 entries, one more than the plants; the
    // four-plant case below uses 5 the same way.
    int n = 0;
    for (const t_fiche& p : {p1, p2, p3})
        dat.ecrire(++n, p.ecrire());
    e.nb_esp = qint16(n);
    e.sel.assign(size_t(n + 1), {0, 0, 0});

    FichierRec fam(e.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
    t_famille f1{QStringLiteral("Solanaceae"), QString()};
    // Family 2 is the one that plant 1's "2" names; its synonym comes out as "(Compositae)" in the
    // pop-up.
    t_famille f2{QStringLiteral("Asteraceae"), QStringLiteral("Compositae")};
    fam.ecrire(1, f1.ecrire());
    fam.ecrire(2, f2.ecrire());

    FichierRec obs(e.rep_data + QStringLiteral("ann.obs"), t_obs::LONGUEUR);
    // One observation per plant, numbered in the text so the obs2 label shows which plant's record
    // it reads; plant 1 gives "(1)".
    for (int k = 1; k <= 3; ++k) {
        t_obs o;
        o.obs1 = QStringLiteral("Observation %1").arg(k);
        o.obs2 = QStringLiteral("Arroser sans excès, en évitant de mouiller le feuillage (%1).").arg(k);
        obs.ecrire(k, o.ecrire());
    }
}

// Centre of w in its top-level window's coordinates, which is where the window-level mouse events
// below are aimed.
QPoint dans_fenetre(QWidget* w) {
    return w->mapTo(w->window(), w->rect().center());
}

// Mouse events go through the window, so the control under the pointer is
// the one that gets them, as for the user.
void survoler(QWidget* w) {
    QTest::mouseMove(w->window()->windowHandle(), dans_fenetre(w));
}
// Press and release are sent as two calls, with the same button and modifiers, at the control's
// centre.
void appuyer(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(w->window()->windowHandle(), b, m, dans_fenetre(w));
    QTest::mouseRelease(w->window()->windowHandle(), b, m, dans_fenetre(w));
}

} // namespace

// Each test gets a fresh bench from init with plant 1 loaded. The sample folder in exemple_ is the
// only thing kept between tests, and it is quit once in cleanupTestCase.
class TestFSpeFich : public QObject {
    Q_OBJECT
    std::unique_ptr<Banc> b;
    // The sample data set, written when a test first needs it.
    std::unique_ptr<exemple::Dossier> exemple_;

    // Looks up a control anywhere below the sheet by object name and type; a missing one ends the
    // run with its name.
    template <typename T = QWidget> T* ctrl(const QString& nom) {
        T* w = b->fiche->findChild<T*>(nom);
        if (!w) qFatal("control %s missing", qPrintable(nom));
        return w;
    }
    // Only for controls that are QLabel.
    QString texte(const QString& nom) { return ctrl<QLabel>(nom)->text(); }
    void charger(int plante) {
        b->etat.esp_cour = plante;
        charge_fiche(b->etat);
    }
    // Seen by the user: shown, and inside the sheet's surface and its
    // container, not under the tab block.
    bool visible_a_l_ecran(QWidget* w) {
        if (!w->isVisible()) return false;
        QWidget* surface = ctrl("feuille");
        const QRect r(w->mapTo(surface, QPoint(0, 0)), w->size());
        // A control lying wholly outside the surface's rectangle is cut off by it.
        if (!surface->rect().intersects(r)) return false;
        // Each container between the control and the surface must overlap it as well, or that
        // container clips it away.
        for (QWidget* p = w->parentWidget(); p && p != surface; p = p->parentWidget())
            if (!p->rect().intersects(QRect(w->mapTo(p, QPoint(0, 0)), w->size()))) return false;
        QWidget* bloc = ctrl("ong_box");
        // A control outside the tab block counts as hidden only when its whole rectangle falls
        // within the block's; a partial overlap still counts as seen.
        if (!bloc->isAncestorOf(w) && QRect(bloc->pos(), bloc->size()).contains(r)) return false;
        return true;
    }

    // With the sheet scrolled to its foot: each value of criterion 26 on its
    // lines of CM8, the status line, the box's title and the habit picture
    // are shown in the view, and the user finds them at their place, with no
    // other box over them nor a container that cuts them.
    void verifier_bas(f_spe_fich* fiche, const QStringList& valeurs) {
        auto* cm8 = fiche->findChild<QLabel*>(QStringLiteral("CM8"));
        QVERIFY(cm8);
        // Whole, each value on its own line.
        QCOMPARE(cm8->text(), plateforme::avec_blancs_insecables(valeurs.join(QChar(u'\n')) + QChar(u'\n')));
        QScrollBar* barre = fiche->defilement()->verticalScrollBar();
        // Scrolling to the maximum brings the foot of the sheet, status line included, into the
        // viewport.
        barre->setValue(barre->maximum());
        QWidget* vue = fiche->defilement()->viewport();
        // Builds a diagnostic naming the deepest widget at p once mapped into the viewport, or
        // "out of the view" when p falls outside it.
        auto trouve = [&](QWidget* w, QPoint p) {
            const QPoint v = w->mapTo(vue, p);
            QWidget* la = vue->rect().contains(v) ? vue->childAt(v) : nullptr;
            return QStringLiteral("%1 at %2,%3: %4")
                .arg(w->objectName())
                .arg(p.x())
                .arg(p.y())
                .arg(la ? la->objectName() : QStringLiteral("out of the view"));
        };
        // True only when that widget is w itself, so a box drawn over w, or a child of w, fails
        // it.
        auto la = [&](QWidget* w, QPoint p) {
            return trouve(w, p).endsWith(QStringLiteral(": ") + w->objectName());
        };

        // Where the label's lines stand: the height of the text up to each value.
        const QFontMetrics m(cm8->font());
        const QRect boite = cm8->contentsRect();
        // Splitting on the trailing line break leaves an empty last piece, which the loop below
        // never reads because it stops at valeurs.size().
        const QStringList vues = cm8->text().split(QChar(u'\n'));
        // Height of the first n displayed lines once wrapped to the label's width, 0 for none.
        // Value i covers the band from hauteur(i) to hauteur(i + 1).
        auto hauteur = [&](qsizetype n) {
            if (n == 0) return 0;
            const QString debut = vues.first(n).join(QChar(u'\n'));
            return m.boundingRect(QRect(0, 0, boite.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap, debut)
                .height();
        };
        for (qsizetype i = 0; i < valeurs.size(); ++i) {
            const int largeur = qMin(boite.width(), m.horizontalAdvance(vues[i]));
            // Samples one row per line spacing, starting half a line into the band, so a long
            // value wrapped over two lines is checked on both. Each row is probed near its start,
            // in the middle and near its end, with the width capped at the box.
            for (int y = hauteur(i) + m.lineSpacing() / 2; y < hauteur(i + 1); y += m.lineSpacing())
                for (int x : {2, largeur / 2, largeur - 2}) {
                    const QPoint p = boite.topLeft() + QPoint(x, y);
                    QVERIFY2(la(cm8, p), qPrintable(valeurs[i] + QStringLiteral(": ") + trouve(cm8, p)));
                }
        }
        QWidget* messag = fiche->findChild<QWidget*>(QStringLiteral("messag"));
        QWidget* titre = fiche->findChild<QWidget*>(QStringLiteral("Lab_CM_8"));
        QList<QWidget*> vus{messag, titre};
        // Only the habit pictures shown for this plant are checked.
        for (int j = 1; j <= 12; ++j) {
            QWidget* port = fiche->findChild<QWidget*>(QStringLiteral("port_ico_%1").arg(j));
            if (port->isVisible()) vus << port;
        }
        for (QWidget* w : vus) {
            // Each rectangle is probed 1 pixel inside its edges, at the four corners and the
            // centre.
            const QRect r = w->rect().adjusted(1, 1, -2, -2);
            for (const QPoint& p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft(), r.bottomRight()})
                QVERIFY2(la(w, p), qPrintable(trouve(w, p)));
        }
        // The labels that only hold texts stay below the sheet's surface.
        QWidget* feuille = fiche->findChild<QWidget*>(QStringLiteral("feuille"));
        for (const char* nom : {"Lab_CM_7", "cm7_1", "cm7_5", "Varie"}) {
            QWidget* w = fiche->findChild<QWidget*>(QLatin1String(nom));
            // These labels must start at or below the surface's bottom edge, out of the user's
            // sight.
            QVERIFY2(w->mapTo(feuille, QPoint()).y() >= feuille->height(), nom);
        }
    }

  private slots:
    void init() {
        b = std::make_unique<Banc>();
        QVERIFY(b->dossier.isValid());
        b->etat.ihm = b.get();
        // Bar actions that reach the selection side land on the counting object.
        b->etat.recherche = &b->recherche;
        donnees(*b);
        b->principale.resize(plateforme::px(12000), plateforme::px(7300));
        // 60, 40 pixels.
        b->principale.move(60, 40);
        b->fiche = new f_spe_fich(b->etat, &b->principale);
        // The tab block is placed and init_fiche run before the window is shown, and only then is
        // plant 1 loaded, so every test sees the sheet in its started-up state.
        b->fiche->placer_onglets();
        init_fiche(b->etat);
        b->principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b->principale));
        charger(1);
    }
    void cleanup() { b.reset(); }
    void cleanupTestCase() {
        // Runs once, after the last test, and only if some test created the sample folder.
        if (exemple_) exemple_->quitter();
    }

    // Expected texts for plant 1 and for the fixed labels. The values follow from the crit numbers
    // written above: "buissonnant" is value 10 of criterion 2, "été" is value 2 of 29, and "Jaune,
    // Orange." is values 4 and 5 of 27.
    void legendes_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("genre") << "genre" << QStringLiteral("Tagetes").leftJustified(40);
        QTest::newRow("espec") << "espec"
                               << "patula Bonanza";
        // A unit stays with its number, a colon with its word: the label
        // holds those blanks as no-break spaces.
        QTest::newRow("hauteur") << "cu_val_1" << QStringLiteral("20 à 30\u00A0cm, vigueur moyenne.");
        QTest::newRow("aspect") << "cu_val_3"
                                << "Plante annuelle aspect compact.";
        QTest::newRow("fleur et port") << "cu_val_6"
                                       << "Fleurs simples de buissonnant.";
        QTest::newRow("densite") << "cu_val_11"
                                 << QStringLiteral("Tous les 25\u00A0cm, soit 16 plante(s) par m²");
        QTest::newRow("parfum") << "cu_val_13"
                                << "Plante parfumée";
        QTest::newRow("sol titre") << "cu_val_9"
                                   << "Sol: ordinaire";
        QTest::newRow("arrosage") << "cu_val_14"
                                  << "Arrosage: régulier";
        QTest::newRow("plantation") << "cu_val_0" << QStringLiteral("Plantation\u00A0:");
        QTest::newRow("a partir") << "cu_val_16"
                                  << "à partir de mai";
        QTest::newRow("couleurs") << "CM10"
                                  << "Jaune, Orange.";
        QTest::newRow("aerien") << "cm2"
                                << "Jardinières, Vasques.";
        QTest::newRow("massif") << "CM6"
                                << "Massifs, Bordures.";
        QTest::newRow("dominante") << "cm12"
                                   << "Jaune.";
        // Two blanks follow the colon here; the two values listed are values 1 and 3 of criterion
        // 28.
        QTest::newRow("interventions") << "cm4"
                                       << "Interventions:  Pincer, Supprimer les fleurs fanées.";
        QTest::newRow("saison") << "cm11"
                                << "Intérêt: été saison.";
        QTest::newRow("saison aerien") << "cm15"
                                       << "Intérêt: été saison.";
        QTest::newRow("attraits") << "CM8"
                                  << "Fleurs\nParfum\n";
        QTest::newRow("attraits titre") << "Lab_CM_8"
                                        << "carac. attractifs: ";
        // obs2 is padded with blanks to 600 characters.
        QTest::newRow("obs2") << "obs2"
                              << QStringLiteral(
                                     "Arroser sans excès, en évitant de mouiller le feuillage (1).")
                                     .leftJustified(600);
        QTest::newRow("onglet 0") << "ong_ong_0"
                                  << "Aerien";
        QTest::newRow("onglet 1") << "ong_ong_1"
                                  << "Massif";
        QTest::newRow("onglet 2") << "ong_ong_2"
                                  << "Reussite";
        QTest::newRow("lettre") << "cm1_3"
                                << "M";
        QTest::newRow("abreviation") << "cm7_2"
                                     << "Feu.";
        QTest::newRow("titre exposition") << "Label3_0"
                                          << "EXPOSITION";
        QTest::newRow("titre couleur") << "Label3_4"
                                       << "COULEUR DOMINANTE";
        QTest::newRow("bouton") << "bout1_3"
                                << "Sélec.";
    }
    // Compares the text of a label, or, for the bar's controls, the text of a button.
    void legendes() {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QWidget* w = ctrl(nom);
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), attendu);
        else
            QCOMPARE(qobject_cast<QPushButton*>(w)->text(), attendu);
    }

    // Where the user sees the controls, in pixels of 15 twips, relative to
    // their container; the tab block once start-up has placed it.
    void places_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("attendu");
        // 353 by 434 pixels.
        QTest::newRow("fenetre") << "f_spe_fich" << QRect(0, 0, 353, 434);
        QTest::newRow("genre") << "genre" << QRect(4, 0, 209, 23);
        QTest::newRow("clav1") << "clav1" << QRect(252, 52, 92, 107);
        QTest::newRow("Ajout.") << "bout1_4" << QRect(0, 54, 44, 25);
        QTest::newRow("Suiv.") << "bout1_1" << QRect(48, 0, 43, 25);
        QTest::newRow("lettre 4") << "cm1_4" << QRect(88, 248, 17, 17);
        QTest::newRow("effet 12") << "cm9_12" << QRect(280, 212, 17, 17);
        QTest::newRow("exposition 2") << "cm3_2" << QRect(57, 131, 31, 32);
        QTest::newRow("attrait 1") << "cm14_1" << QRect(57, 77, 31, 32);
        QTest::newRow("bloc d'onglets") << "ong_box" << QRect(18, 304, 321, 118);
        QTest::newRow("page 2") << "ong_flle_2" << QRect(0, 21, 322, 97);
        QTest::newRow("onglet 1") << "ong_ong_1" << QRect(112, 4, 96, 21);
        // The labels the design runs on past the sheet's edge end where its
        // view ends, beside the scroll bar (344).
        QTest::newRow("espece") << "espec" << QRect(4, 24, 340, 19);
        // cu_val_1 ends at 96 + 248 = 344, and cm12 at 16 + 328 = 344, the same right edge as
        // espec at 4 + 340.
        QTest::newRow("hauteur") << "cu_val_1" << QRect(96, 168, 248, 17);
        QTest::newRow("couleur dominante") << "cm12" << QRect(16, 283, 328, 17);
        QTest::newRow("ligne d'etat") << "messag" << QRect(8, 3, 308, 13);
        QTest::newRow("port") << "port_ico_10" << QRect(9, 0, 85, 80);
    }
    void places() {
        QFETCH(QString, nom);
        QFETCH(QRect, attendu);
        // findChild searches below the sheet and never returns the sheet itself, so the sheet's
        // own row is read from the bench.
        QWidget* w = nom == "f_spe_fich" ? b->fiche : ctrl(nom);
        QCOMPARE(w->geometry(), attendu);
    }

    void polices_et_couleurs() {
        auto coul = [&](const QString& nom) { return ctrl(nom)->palette().color(QPalette::WindowText); };
        QCOMPARE(coul("genre"), QColor(255, 255, 255));
        QCOMPARE(ctrl("genre")->font().pointSizeF(), 15.75);
        QCOMPARE(ctrl("genre")->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(coul("cu_val_1"), QColor(0, 0x4D, 0xD9));
        QCOMPARE(coul("cm12"), QColor(0, 0x4D, 0xD9));
        QCOMPARE(ctrl("cm2")->font().pointSizeF(), 8.25);
        QCOMPARE(coul("Label3_2"), QColor(0xFF, 0x6C, 0));
        QVERIFY(ctrl("Label3_2")->font().bold());
        QCOMPARE(ctrl("ong_ong_0")->font().pointSizeF(), 11.25);
        QCOMPARE(ctrl("cm1_1")->font().pointSizeF(), 9.0);
        QVERIFY(ctrl("cm1_1")->font().bold());
        QCOMPARE(ctrl<QLabel>("cm1_1")->alignment(), Qt::AlignCenter);
        QCOMPARE(ctrl("bout1_0")->palette().color(QPalette::Button), QColor(0xE7, 0xE7, 0xFF));
        QCOMPARE(b->fiche->palette().color(QPalette::Window), QColor(Qt::white));
        // Flowering months 3, 6 and 7 in blue, the others in orange.
        for (int j = 1; j <= 12; ++j) {
            // Months 3, 6 and 7 are the values flagged for criterion 23 on plant 1.
            const bool fleurit = j == 3 || j == 6 || j == 7;
            QCOMPARE(coul(QStringLiteral("cm1_%1").arg(j)),
                     fleurit ? QColor(0, 0x4D, 0xD9) : QColor(255, 0x6C, 0));
        }
        QCOMPARE(coul("cm7_3"), QColor(0, 0, 0));
        QCOMPARE(coul("cm7_2"), QColor(0xC0, 0xC0, 0xC0));
    }

    // What the user sees of the sheet, and what only holds texts.
    void vu_et_cache_data() {
        // Rows marked true must pass visible_a_l_ecran for plant 1. Rows marked false must fail
        // it: hidden, outside the surface, cut by a container or covered by the tab block.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("vu");
        for (const char* n :
             {"genre",   "espec",   "CM10",      "cu_val_1",  "cm12",        "cm9_1",     "cm1_12",
              "bout1_0", "bout1_7", "ong_ong_0", "ong_ong_2", "CM6",         "cu_val_11", "Label3_3",
              "cm3_1",   "cm3_4",   "cm14_1",    "cm14_3",    "port_ico_10", "messag",    "CM8"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char* n :
             {"nom_f",    "origi", "Varie",  "cu_val_2",   "cu_val_4",   "cu_val_10",  "cm7_1",
              "Lab_CM_7", "cm13",  "cm5",    "cu_val_8",   "Label1",     "Label2",     "top_marque",
              "Command1", "cm3_2", "cm14_2", "port_ico_5", "ong_flle_0", "ong_flle_2", "cm2"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }
    void vu_et_cache() {
        QFETCH(QString, nom);
        QFETCH(bool, vu);
        QCOMPARE(visible_a_l_ecran(ctrl(nom)), vu);
    }

    void defilement_jusqu_a_la_ligne_d_etat() {
        QScrollArea* zone = b->fiche->defilement();
        QWidget* vue = zone->viewport();
        // The button bar is whole beside the scroll bar.
        QVERIFY(vue->width() >= 344);
        // The viewport is 434 high, the same as the window, so the sheet's foot lies below it
        // until scrolled.
        QCOMPARE(vue->height(), 434);
        QWidget* ligne = ctrl("messag");
        // Whole top to bottom, and its start on the left (long labels run on
        // past the sheet's right edge).
        auto dans_vue = [&](QWidget* w) {
            const QRect r(w->mapTo(vue, QPoint(0, 0)), w->size());
            return r.top() >= 0 && r.bottom() < vue->height() && r.left() >= 0 && r.left() < vue->width();
        };
        // Before scrolling, the status line lies below the view while the bar's last button is in
        // it.
        QVERIFY(!dans_vue(ligne));
        QVERIFY(dans_vue(ctrl("bout1_7")));
        QVERIFY(zone->verticalScrollBar()->isVisible());
        zone->verticalScrollBar()->setValue(zone->verticalScrollBar()->maximum());
        QVERIFY(dans_vue(ligne));
        // After scrolling to the maximum, the point 42, 40 of the habit picture is inside the view
        // as well.
        QVERIFY(vue->rect().contains(ctrl("port_ico_10")->mapTo(vue, QPoint(42, 40))));
    }

    // Every value of criterion 26 a plant has, and the status line, can be
    // read: on the two plants of the sample whose third value lay under the
    // status line, and on a plant with every value the data set gives,
    // four, or eight with a long one.
    void attraits_et_ligne_d_etat_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("cultivar");     // of the sample; none: the fixture's plant
        QTest::addColumn<QStringList>("attraits"); // the fixture's values of criterion 26
        // An empty value list marks the rows read from the sample.
        const QStringList exemple;
        QTest::newRow("Heliotropium 'Marine'")
            << QStringLiteral("Heliotropium") << QStringLiteral("'Marine'") << exemple;
        QTest::newRow("Tagetes 'Lemon Gem'")
            << QStringLiteral("Tagetes") << QStringLiteral("'Lemon Gem'") << exemple;
        QTest::newRow("toutes les valeurs")
            << QString() << QString() << QStringList{"Fleurs", "Feuillage", "Parfum", "Fruits"};
        const QStringList huit = {"Fleurs", "Feuillage persistant et décoratif en hiver",
                                  "Parfum", "Fruits",
                                  "Écorce", "Graines",
                                  "Tiges",  "Mellifère"};
        QTest::newRow("huit valeurs, une longue") << QString() << QString() << huit;
    }
    void attraits_et_ligne_d_etat() {
        QFETCH(QString, genre);
        QFETCH(QString, cultivar);
        QFETCH(QStringList, attraits);
        // An empty cultivar selects the fixture. Criterion 26 is relabelled with exactly the row's
        // values, and a fourth plant with every one of them flagged is written and loaded.
        if (cultivar.isEmpty()) {
            Etat& e = b->etat;
            libelles(e, 26, QStringList{QStringLiteral("Attraits")} + attraits);
            t_fiche p4 = plante(QStringLiteral("2"), QStringLiteral("Tagetes"), QStringLiteral("tenuifolia"),
                                QStringLiteral("Attraits"));
            // crit[2] = 10 keeps the habit picture port_ico_10 at the foot, among the boxes
            // verifier_bas checks.
            p4.crit[2] = 10;
            for (int j = 1; j <= attraits.size(); ++j)
                p4.multi(26, j) = 1;
            p4.num_fiche = 1;
            // Record 4 is added to the fixture's file; nb_esp and sel grow to match, with sel at 5
            // entries.
            FichierRec(e.rep_data + QStringLiteral("ann.dat"), t_fiche::LONGUEUR).ecrire(4, p4.ecrire());
            e.nb_esp = 4;
            e.sel.assign(5, {0, 0, 0});
            charger(4);
            verifier_bas(b->fiche, attraits);
            return;
        }
        // The sample folder is prepared only by the first row that needs it and is reused by the
        // rows after.
        if (!exemple_) {
            exemple_ = std::make_unique<exemple::Dossier>();
            const QString echec = exemple_->preparer();
            QVERIFY2(echec.isEmpty(), qPrintable(echec));
        }
        Programme p;
        // Main runs the program's start-up on the prepared sample into p, which then holds its own
        // state and sheet; the test stops if Main fails.
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        bool trouve = false;
        // Scans the sample's plants for a match on the trimmed genus and variety of name 1. The
        // loop stops on the match, leaving esp_cour and rec_esp on that plant.
        for (qint16 i = 1; i <= e.nb_esp && !trouve; ++i) {
            e.esp_cour = i;
            charge_fiche(e);
            trouve = e.rec_esp.genre[1].trimmed() == genre && e.rec_esp.variete[1].trimmed() == cultivar;
        }
        QVERIFY(trouve);
        QStringList valeurs;
        // Collects the values flagged for criterion 26, in the sample's own labels.
        for (int j = 1; j <= e.nb_val_crit[26]; ++j)
            if (e.rec_esp.multi(26, j) == 1) valeurs << e.lib_crit[26][j];
        // The value the status line hid.
        QVERIFY2(valeurs.size() >= 3 && valeurs.contains(QStringLiteral("parfum")),
                 qPrintable(valeurs.join(QLatin1Char(','))));
        // Checks the sample program's own sheet, not the bench's.
        verifier_bas(p.mdi->fiche(), valeurs);
    }

    // Page 1 shows first. The visible page follows left clicks on a tab and stays put when another
    // plant loads.
    void onglets_et_pages() {
        auto pages = [&] {
            return QList<bool>{ctrl("ong_flle_0")->isVisible(), ctrl("ong_flle_1")->isVisible(),
                               ctrl("ong_flle_2")->isVisible()};
        };
        QCOMPARE(pages(), (QList<bool>{false, true, false}));
        QTest::mouseClick(b->principale.windowHandle(), Qt::LeftButton, {}, dans_fenetre(ctrl("ong_ong_2")));
        QCOMPARE(pages(), (QList<bool>{false, false, true}));
        QVERIFY(visible_a_l_ecran(ctrl("cm4")));
        QVERIFY(visible_a_l_ecran(ctrl("obs2")));
        charger(2);
        QCOMPARE(pages(), (QList<bool>{false, false, true}));
        // Plant 2's interventions, value 2 of criterion 28, replace plant 1's on the page that
        // stayed shown.
        QCOMPARE(texte("cm4"), QStringLiteral("Interventions:  Tuteurer."));
        QTest::mouseClick(b->principale.windowHandle(), Qt::LeftButton, {}, dans_fenetre(ctrl("ong_ong_1")));
        QCOMPARE(pages(), (QList<bool>{false, true, false}));
        // A right click is no click.
        QTest::mouseClick(b->principale.windowHandle(), Qt::RightButton, {}, dans_fenetre(ctrl("ong_ong_0")));
        QCOMPARE(pages(), (QList<bool>{false, true, false}));
    }

    // Hover hints go both to etat.fiche.messag and to the messag label, and both are checked.
    void indications_de_la_ligne_d_etat() {
        survoler(ctrl("ong_ong_1"));
        QCOMPARE(b->etat.fiche.messag, QStringLiteral("Massif"));
        QCOMPARE(texte("messag"), QStringLiteral("Massif"));
        // Off the tab, over the background picture: the hint stays.
        survoler(ctrl("Label3_2"));
        QTest::mouseMove(b->principale.windowHandle(),
                         ctrl("decor")->mapTo(&b->principale, QPoint(200, 190)));
        QCOMPARE(texte("messag"), QStringLiteral("Massif"));
        survoler(ctrl("cm1_3"));
        QCOMPARE(texte("messag"), QStringLiteral("Ombre"));
        survoler(ctrl("ong_ong_2"));
        QCOMPARE(texte("messag"), QStringLiteral("Reussite"));
        // The window's own surface, below the background picture, clears it.
        QScrollBar* barre = b->fiche->defilement()->verticalScrollBar();
        barre->setValue(barre->maximum());
        QTest::mouseMove(
            b->principale.windowHandle(),
            ctrl("feuille")->mapTo(&b->principale, QPoint(plateforme::px(2000), plateforme::px(6600))));
        QCOMPARE(texte("messag"), QString());
        QCOMPARE(b->etat.fiche.messag, QString());
    }

    void appui_sur_un_bouton_de_la_barre_data() {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("souris");
        QTest::newRow("Obs. droit") << 7 << int(Qt::RightButton);
        QTest::newRow("Obs. gauche") << 7 << int(Qt::LeftButton);
        QTest::newRow("Obs. milieu") << 7 << int(Qt::MiddleButton);
    }
    void appui_sur_un_bouton_de_la_barre() {
        QFETCH(int, bouton);
        QFETCH(int, souris);
        // Values are preset so the press visibly changes them: cpt_auto goes to 0, Box_photo is
        // cleared and box_obs is set.
        b->etat.cpt_auto = 3;
        b->etat.panneau.Box_photo = true;
        QWidget* w = ctrl(QStringLiteral("bout1_%1").arg(bouton));
        QSignalSpy clics(qobject_cast<QPushButton*>(w), &QPushButton::clicked);
        // The action runs on the press, before any release.
        QTest::mousePress(b->principale.windowHandle(), Qt::MouseButton(souris), {}, dans_fenetre(w));
        QVERIFY(b->etat.panneau.box_obs);
        QVERIFY(!b->etat.panneau.Box_photo);
        QCOMPARE(b->etat.cpt_auto, qint16(0));
        // Released only after the checks, so those checks see the effect of the press alone.
        QTest::mouseRelease(b->principale.windowHandle(), Qt::MouseButton(souris), {}, dans_fenetre(w));
    }

    // In each state checked, exactly one of buttons 4 and 5 is enabled. A right press on button 3
    // switches page_fich to 1 and swaps them, and a left press on button 2 swaps them back.
    void selection_et_liste_basculent_ajout_et_effac() {
        QVERIFY(ctrl("bout1_4")->isEnabled());
        QVERIFY(!ctrl("bout1_5")->isEnabled());
        appuyer(ctrl("bout1_3"), Qt::RightButton);
        QCOMPARE(b->etat.page_fich, qint16(1));
        QVERIFY(!ctrl("bout1_4")->isEnabled());
        QVERIFY(ctrl("bout1_5")->isEnabled());
        appuyer(ctrl("bout1_2"), Qt::LeftButton);
        QVERIFY(ctrl("bout1_4")->isEnabled());
        QVERIFY(!ctrl("bout1_5")->isEnabled());
    }

    // Shift and Ctrl together make button 4 take every plant: nb_sel becomes nb_esp and the list
    // is filled once, without ajoute_sel. Shift alone calls ajoute_sel once.
    void ajout_avec_maj_et_ctrl_prend_toute_la_base() {
        appuyer(ctrl("bout1_4"), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(b->etat.nb_sel, b->etat.nb_esp);
        QCOMPARE(b->recherche.ajouts, 0);
        QCOMPARE(b->recherche.remplissages, 1);
        appuyer(ctrl("bout1_4"), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(b->recherche.ajouts, 1);
    }

    // Expected ajoute_sel calls per key on a focused button 4: space, Return and even a letter
    // count once, and an arrow counts none.
    void touche_sur_un_bouton_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("ajouts");
        QTest::newRow("espace") << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("maj+ctrl+espace")
            << int(Qt::Key_Space) << int(Qt::ShiftModifier | Qt::ControlModifier) << 1;
        QTest::newRow("lettre") << int(Qt::Key_A) << 0 << 1;
        QTest::newRow("entree") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("fleche") << int(Qt::Key_Down) << 0 << 0;
    }
    // Whatever the key, the list is never refilled, nb_sel is unchanged and clicked is never
    // emitted. So Shift and Ctrl from the keyboard do not take the whole base the way the mouse
    // does.
    void touche_sur_un_bouton() {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(int, ajouts);
        auto* ajout = ctrl<QPushButton>("bout1_4");
        QSignalSpy clics(ajout, &QPushButton::clicked);
        ajout->setFocus();
        const qint16 nb_sel = b->etat.nb_sel;
        QTest::keyClick(ajout, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(b->recherche.ajouts, ajouts);
        QCOMPARE(b->recherche.remplissages, 0);
        QCOMPARE(b->etat.nb_sel, nb_sel);
        QCOMPARE(clics.count(), 0);
    }

    // Right presses on text labels and on the habit picture must leave the sheet pixel-for-pixel
    // as before, and must leave the hint from hovering tab 0 unchanged.
    void clic_droit_d_aide_ne_change_rien() {
        b->fiche->defilement()->verticalScrollBar()->setValue(0);
        survoler(ctrl("ong_ong_0"));
        const QImage avant = b->fiche->grab().toImage();
        for (const char* n : {"cu_val_6", "cu_val_3", "CM6", "cm12"}) {
            QWidget* w = ctrl(n);
            // Only controls shown on the current page are pressed, since a hidden one would not be
            // under the pointer.
            if (w->isVisible()) appuyer(w, Qt::RightButton);
        }
        // The habit picture sits at the foot, so the sheet is scrolled there to press it, then
        // back to the top before the images are compared.
        b->fiche->defilement()->verticalScrollBar()->setValue(
            b->fiche->defilement()->verticalScrollBar()->maximum());
        appuyer(ctrl("port_ico_10"), Qt::RightButton);
        b->fiche->defilement()->verticalScrollBar()->setValue(0);
        QCOMPARE(b->etat.fiche.messag, QStringLiteral("Aerien"));
        QCOMPARE(b->fiche->grab().toImage(), avant);
    }

    void icones_et_bulle_suivent_la_plante() {
        QVERIFY(ctrl("port_ico_10")->isVisible());
        QVERIFY(ctrl("cm3_1")->isVisible() && ctrl("cm3_4")->isVisible() && !ctrl("cm3_2")->isVisible());
        QCOMPARE(ctrl("CM10")->toolTip(), QString());
        charger(2);
        for (int j = 1; j <= 12; ++j)
            QCOMPARE(ctrl(QStringLiteral("port_ico_%1").arg(j))->isVisible(), j == 5);
        QVERIFY(!ctrl("cm3_1")->isVisible() && ctrl("cm3_2")->isVisible());
        QVERIFY(ctrl("cm14_2")->isVisible() && !ctrl("cm14_1")->isVisible());
        // Plant 3 has no criteria, so it shows no habit picture and an empty season line.
        charger(3);
        for (int j = 1; j <= 12; ++j)
            QVERIFY(!ctrl(QStringLiteral("port_ico_%1").arg(j))->isVisible());
        QCOMPARE(texte("cm11"), QString());
        // The tip shows the colours as the criteria file writes them.
        for (const char* bulle :
             {"Rouge, Rose, Blanc, Jaune, Orange.", "<b>Rouge</b>, Rose, a<b, Jaune, Orange."}) {
            b->etat.fiche.CM10_bulle = QString::fromUtf8(bulle);
            b->fiche->rafraichir();
            QCOMPARE(vu::texte(ctrl("CM10")->toolTip()), b->etat.fiche.CM10_bulle);
        }
    }

    // The control exists with its text but is not shown on the sheet.
    void commande_cachee_de_maintenance() {
        auto* c = ctrl<QPushButton>("Command1");
        QCOMPARE(c->text(), QStringLiteral("trans-crit"));
        QVERIFY(!c->isVisible());
    }

    // Clicking the genre label opens the pop-up at the main window's frame plus 500 and 2000
    // twips. It must still be open after a short wait and must show plant 1's family synonym.
    void le_genre_ouvre_les_nomenclatures() {
        f_nom_tri* pop = b->fiche->nom_tri();
        QVERIFY(pop);
        QVERIFY(!pop->isVisible());
        QTest::mouseClick(b->principale.windowHandle(), Qt::LeftButton, {}, dans_fenetre(ctrl("genre")));
        QVERIFY(pop->isVisible());
        QTest::qWait(50);
        QVERIFY(pop->isVisible());
        QVERIFY(b->etat.nom_tri.visible);
        const QRect m = b->principale.frameGeometry();
        QCOMPARE(pop->pos(), QPoint(plateforme::px(plateforme::twips(m.x()) + 500),
                                    plateforme::px(plateforme::twips(m.y()) + 2000)));
        QCOMPARE(pop->findChild<QLabel*>("syn")->text(), QStringLiteral("(Compositae)"));
    }

    // The sheet as the user sees it, with a plant loaded: the pictures
    // shipped with the program are there.
    void image_de_la_fiche() {
        const QImage im = b->fiche->grab().toImage();
        // The grab has the sheet's size, 353 by 434. The pixel at 300, 10 must be clearly green,
        // and each listed label must carry a loaded picture.
        QCOMPARE(im.size(), QSize(353, 434));
        const QColor bande = im.pixelColor(300, 10);
        QVERIFY2(bande.green() > bande.red() + 30 && bande.green() > bande.blue() + 30, "banner missing");
        QVERIFY(!ctrl<QLabel>("port_ico_10")->pixmap().isNull());
        QVERIFY(!ctrl<QLabel>("cm3_4")->pixmap().isNull());
        QVERIFY(!ctrl<QLabel>("cm14_3")->pixmap().isNull());
        QVERIFY(!ctrl<QLabel>("ong_flle_1")->pixmap().isNull());
        const QString sortie = qEnvironmentVariable("TAVELO_CAPTURE");
        // Screenshots are written only when TAVELO_CAPTURE names a folder. They cover the top, the
        // foot with tab 1 hovered, the pages of tabs 2 and 0, and the pop-up; the last three are
        // reached by calling the handlers directly.
        if (!sortie.isEmpty()) {
            im.save(sortie + "/fiche_haut.png");
            QScrollBar* barre = b->fiche->defilement()->verticalScrollBar();
            barre->setValue(barre->maximum());
            survoler(ctrl("ong_ong_1"));
            b->fiche->grab().save(sortie + "/fiche_bas.png");
            barre->setValue(0);
            b->fiche->ong_ong_Click(2);
            b->fiche->grab().save(sortie + "/fiche_reussite.png");
            b->fiche->ong_ong_Click(0);
            b->fiche->grab().save(sortie + "/fiche_aerien.png");
            b->fiche->genre_Click();
            b->fiche->nom_tri()->grab().save(sortie + "/nom_tri.png");
        }
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_MAIN(TestFSpeFich)
#include "tst_f_spe_fich.moc"
