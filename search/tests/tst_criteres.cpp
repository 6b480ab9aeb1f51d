// Criteria files: their bytes, saving and opening them again, the
// nomenclature an opening brings, series files under /CSER, and failures.
#include "../../base/tests/jeu_listes.h"
#include "../../platform/tests/ecriture_interdite.h"
#include "ihm_recherche_note.h"

#include "criteres.h"
#include "description.h"
#include "encodage.h"
#include "erreur.h"
#include "etat_recherche.h"
#include "fichier_texte.h"
#include "menus.h"
#include "onglets.h"
#include "ope_sav.h"
#include "selection.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>
#include <optional>

using jeu::numeros;
using jeu::textes;

namespace {

struct Message {
    QString texte;
    int code;
    QString titre;
};

struct IhmMessages : jeu::IhmTemoin {
    QList<Message> messages;
    void message(const QString& texte, int code, const QString& titre) override {
        messages.append({texte, code, titre});
    }
};

// The small data set with the search side's windows replaced by a note of
// the user's actions, criteria files ".crt" and a few labels.
struct Banc : jeu::Banc {
    IhmMessages boites;
    IhmRechercheNote fenetres;
    explicit Banc(int nb_esp = 8) : jeu::Banc(nb_esp) {
        etat.ihm = &boites;
        fenetres.installer(etat);
        etat.ext_sav = QStringLiteral(".crt");
        auto& l = etat.lib_crit;
        l[3][0] = QStringLiteral("Vigueur");
        l[3][2] = QStringLiteral("Forte");
        l[24][0] = QStringLiteral("Emploi");
        l[24][1] = QStringLiteral("Massif");
        l[24][5] = QStringLiteral("Bordure, talus");
        demarrer();
    }
    EtatRecherche& r() { return etat_rech(etat); }
    QByteArray octets(const QString& nom) const {
        QFile f(hote(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    // Marks for the selection and the last text search, then the selection page.
    void selection(const QList<int>& choisis, const QList<int>& trouves = {}) {
        marquer(choisis);
        for (size_t i = 1; i < etat.sel.size(); ++i)
            etat.sel[i][2] = trouves.contains(int(i)) ? -1 : 0;
        remp_liste_sel(etat);
    }
    QList<int> trouves() const {
        QList<int> t;
        for (size_t i = 1; i < etat.sel.size(); ++i)
            if (etat.sel[i][2] != 0) t << int(i);
        return t;
    }
    // The user's answer in the file dialog: a name and "Ok", or "Annuler".
    void repondre(const QString& nom) {
        fenetres.actions[Dialogue::f_ope_sav] << [nom](Etat& e) {
            if (nom.isNull()) {
                f_ope_sav_bout_annul_Click(e);
            } else {
                f_ope_sav_fichname_Change(e, nom);
                f_ope_sav_bout_ok_Click(e);
            }
        };
    }
};

// Lines of two marks in print zones: the second at character 15.
QByteArray paire(const char* a, const char* b) {
    QByteArray l = QByteArray(a) + QByteArray(14 - 3, ' ') + b + "\r\n";
    return l;
}

QByteArray lignes(const QList<QByteArray>& l) {
    QByteArray b;
    for (const QByteArray& x : l)
        b += x + "\r\n";
    return b;
}

QList<QByteArray> decoupe(const QByteArray& b) {
    QList<QByteArray> l = b.split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    for (QByteArray& x : l) {
        if (!x.endsWith('\r')) return {}; // every line must end with CR LF
        x.chop(1);
    }
    return l;
}

QByteArray fichier_manuel(int nomencl, const QList<int>& marques);

// The description of the search that the round trips save.
const QStringList DESCRIPTION{"Genre commence par Ros", "Observation N°1 contient sol, frais",
                              "--- Combiné avec .... ", "Vigueur = Forte",
                              "Emploi = Massif",        "--- ou Bordure, talus"};

} // namespace

class TstCriteres : public QObject {
    Q_OBJECT

  private slots:
    void octets_recherche();
    void octets_manuel();
    void items_texte_data();
    void items_texte();
    void aller_retour_data();
    void aller_retour();
    void textes_avec_virgules();
    void selection_vide();
    void autres_noms();
    void noms_refuses_data();
    void noms_refuses();
    void serie_cser_data();
    void serie_cser();
    void echecs_enregistrement_data();
    void echecs_enregistrement();
    void echecs_ouverture_data();
    void echecs_ouverture();
    void annulation_garde_la_selection();
    void plantes_en_plus();
    void changement_de_nomenclature();
    void nomenclature_illisible();
    void dossier_de_selection_absent();
};

// A search: "Multicritère" ticked, three description lines (one holding a
// comma), text fields, values and marks, checked line by line.
void TstCriteres::octets_recherche() {
    Banc b;
    Etat& e = b.etat;
    ChampsTexte& t = b.r().textes;
    t.vgen = QStringLiteral("Ros");
    t.vnfr = QStringLiteral("rose, blanche");
    t.lobs[2] = QStringLiteral("fin ");
    e.crit_val[3] = 2;
    e.crit_multi[24][1] = 1;
    e.crit_multi[24][5] = 1;
    e.op1[1] = 1;
    // Plant 1 selected, 3 selected and found by the text search, 6 found only.
    b.selection({1, 3}, {3, 6});
    exec_menu(e, 12, 2);

    QList<QByteArray> attendu{" 1 ", " 0 ", " 1 ", " 0 ", " 3 ", "Vigueur = Forte", "Emploi = Massif",
                              "\"--- ou Bordure, talus\"",
                              // Lines 9 to 16: the eight text fields.
                              "", "Ros", "", "", "\"rose, blanche\"", "", "", "\"fin \""};
    for (int c = 1; c <= 20; ++c)
        attendu << (c == 3 ? " 2 " : " 0 ");
    for (int c = 21; c <= 30; ++c)
        for (int k = 1; k <= 20; ++k)
            attendu << (c == 24 && (k == 1 || k == 5) ? " 1 " : " 0 ");
    QByteArray fichier = lignes(attendu);
    fichier += paire("-1 ", " 0 ") + paire(" 0 ", " 0 ") + paire("-1 ", "-1 ") + paire(" 0 ", " 0 ") +
               paire(" 0 ", " 0 ") + paire(" 0 ", "-1 ") + paire(" 0 ", " 0 ") + paire(" 0 ", " 0 ");
    const QByteArray ecrit = b.octets("2.crt");
    QCOMPARE(ecrit, fichier);

    // The same layout by line numbers: 5 + n + 228 + nb_esp lines.
    const QList<QByteArray> l = decoupe(ecrit);
    QCOMPARE(l.size(), 5 + 3 + 228 + 8);
    QCOMPARE(l[9], QByteArray("Ros"));                   // line 10: genus
    QCOMPARE(l[18], QByteArray(" 2 "));                  // line 19: crit_val(3)
    QCOMPARE(l[36 + (24 - 21) * 20], QByteArray(" 1 ")); // line 97: crit_multi(24, 1)
    QCOMPARE(l[36 + (24 - 21) * 20 + 4], QByteArray(" 1 "));
    QCOMPARE(l[236], QByteArray("-1" + QByteArray(13, ' ') + "0 "));  // line 237: plant 1
    QCOMPARE(l[241], QByteArray(" 0" + QByteArray(12, ' ') + "-1 ")); // line 242: plant 6
    QCOMPARE(l[241].size(), 17);
    QVERIFY(b.boites.messages.isEmpty());
}

// A hand-made selection: 7 + nb_esp lines, no fields, no values.
void TstCriteres::octets_manuel() {
    Banc b(3);
    Etat& e = b.etat;
    e.crit_val[3] = 2;
    b.r().textes.vgen = QStringLiteral("Ros");
    e.op1[0] = 1;
    b.selection({2, 3}, {2});
    e.sel_manu = 1;
    exec_menu(e, 12, 4);
    const QByteArray attendu = QByteArray(" 1 \r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n") +
                               "S\xe9lection complexe ou manuelle\r\n(crit\xe8res non memorisable)\r\n" +
                               paire(" 0 ", " 0 ") + paire("-1 ", "-1 ") + paire("-1 ", " 0 ");
    QCOMPARE(b.octets("4.crt"), attendu);
    QCOMPARE(decoupe(attendu).size(), 7 + 3);

    // -1 (the multicriteria window opened over it) counts as hand-made too.
    e.sel_manu = -1;
    exec_menu(e, 12, 4);
    QCOMPARE(decoupe(b.octets("4.crt")).value(3), QByteArray("-1 "));
    QCOMPARE(decoupe(b.octets("4.crt")).size(), 10);
}

void TstCriteres::items_texte_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("blancs");
    QTest::addColumn<QByteArray>("ecrit");
    QTest::addColumn<QString>("relu");
    QTest::newRow("simple") << "Ros" << true << QByteArray("Ros") << "Ros";
    QTest::newRow("vide") << "" << true << QByteArray("") << "";
    QTest::newRow("virgule") << "a, b" << false << QByteArray("\"a, b\"") << "a, b";
    QTest::newRow("guillemet au milieu") << "mi\"lieu" << true << QByteArray("mi\"lieu") << "mi\"lieu";
    QTest::newRow("guillemet au debut") << "\"x\"" << false << QByteArray("\"'x'\"") << "'x'";
    QTest::newRow("guillemet apres blancs") << "  \"x" << false << QByteArray("\"  'x\"") << "  'x";
    QTest::newRow("virgule et guillemets") << "c, \"d\"" << true << QByteArray("\"c, 'd'\"") << "c, 'd'";
    QTest::newRow("blanc final, champ") << "fin " << true << QByteArray("\"fin \"") << "fin ";
    QTest::newRow("blanc final, description")
        << "--- Combiné avec .... " << false << QByteArray("--- Combin\xe9 avec .... ")
        << "--- Combiné avec ....";
    QTest::newRow("blancs seuls") << "   " << true << QByteArray("\"   \"") << "   ";
    QTest::newRow("fin de ligne") << "a\r\nb" << true << QByteArray("a  b") << "a  b";
}

// Each text written as the criteria file writes it reads back as the
// reader of text items gives it, and the next item stays in its place.
void TstCriteres::items_texte() {
    QFETCH(QString, texte);
    QFETCH(bool, blancs);
    QFETCH(QByteArray, ecrit);
    QFETCH(QString, relu);
    QByteArray octets = encodage::vers_1252(item_texte(texte, blancs));
    QCOMPARE(octets, ecrit);
    LecteurTexte l = LecteurTexte::depuis_octets(octets + "\r\n 7 \r\n");
    QCOMPARE(l.lire_texte(), relu);
    QCOMPARE(l.lire_entier(), qint16(7));
    QVERIFY(l.fin());
}

void TstCriteres::aller_retour_data() {
    QTest::addColumn<bool>("garder");
    QTest::addColumn<int>("sel_manu");
    QTest::addColumn<QStringList>("description");
    QTest::newRow("recherche") << false << 0 << DESCRIPTION;
    QTest::newRow("garder selection") << true << 0 << QStringList{"Sélection personnalisée ..."};
    QTest::newRow("manuelle") << false << 1
                              << QStringList{"Sélection complexe ou manuelle", "(critères non memorisable)"};
}

// Save, "&Annulation", open: the same criteria, fields, options,
// description and selection.
void TstCriteres::aller_retour() {
    QFETCH(bool, garder);
    QFETCH(int, sel_manu);
    QFETCH(QStringList, description);
    Banc b;
    Etat& e = b.etat;
    EtatRecherche& r = b.r();
    r.textes.vgen = QStringLiteral("Ros");
    r.textes.lobs[1] = QStringLiteral("sol, frais");
    r.op2 = 1;
    e.crit_val[3] = 2;
    e.crit_multi[24][1] = e.crit_multi[24][5] = 1;
    e.op1[0] = e.op1[1] = 1;
    e.garder_sel = garder;
    e.sel_manu = qint16(sel_manu);
    // "Texte" ticked: the file keeps the selection as the page shows it,
    // not the last text result (column 2).
    b.selection({1, 2, 4}, {2, 4, 7});
    const QList<int> choisis{1, 2, 4};
    const ChampsTexte champs = r.textes;
    exec_menu(e, 12, 3);
    QCOMPARE(b.marques(), choisis);
    const QStringList decrit = r.liste_crit;
    QVERIFY(QFile::exists(b.hote("3.crt")));
    // Read back, a description line loses its final blanks (only the
    // preview shows these lines).
    LecteurTexte l(e.rep_uti + "3.crt");
    QStringList relu;
    for (const QString& d : description)
        relu << (d.endsWith(' ') ? d.chopped(1) : d);
    QCOMPARE(lit_fichier_crit(l, e.nb_esp).description, relu);

    exec_menu(e, 2, 9);
    QCOMPARE(b.marques(), QList<int>{});
    QCOMPARE(e.nb_sel, qint16(0));
    QCOMPARE(e.op1[0], qint16(0));
    // Other values in the meantime: the file's replace them, or a
    // hand-made selection clears them.
    r.textes = ChampsTexte();
    r.textes.vgen = QStringLiteral("zz");
    r.textes.lobs[1] = QStringLiteral("yy");
    e.crit_val[3] = 9;
    e.crit_multi[24][5] = 0;
    e.crit_multi[25][2] = 1;
    r.op2 = 1;
    e.garder_sel = true;

    exec_menu(e, 11, 3);
    QCOMPARE(b.marques(), choisis);
    QCOMPARE(b.trouves(), (QList<int>{2, 4, 7}));
    QCOMPARE(e.op1[0], qint16(1));
    QCOMPARE(e.op1[1], qint16(1));
    QCOMPARE(e.sel_manu, qint16(sel_manu));
    QVERIFY(!e.garder_sel);
    QCOMPARE(e.nb_sel, qint16(choisis.size()));
    QCOMPARE(e.panneau.aff1, QString::number(choisis.size()));
    QStringList genres;
    for (int p : choisis)
        if (!genres.contains(jeu::genre_de(p))) genres << jeu::genre_de(p);
    genres.sort();
    QCOMPARE(textes(e.panneau.liste_gen[1]), genres);
    if (sel_manu == 0) {
        QCOMPARE(r.textes.vgen, champs.vgen);
        QCOMPARE(r.textes.lobs[1], champs.lobs[1]);
        QCOMPARE(e.crit_val[3], qint16(2));
        QCOMPARE(e.crit_multi[24][5], qint16(1));
        QCOMPARE(e.crit_multi[25][2], qint16(0));
        QCOMPARE(r.op2, qint16(1));
        aff_crit(e);
        QCOMPARE(r.liste_crit, DESCRIPTION);
        if (!garder) QCOMPARE(decrit, DESCRIPTION);
    } else {
        QCOMPARE(r.textes.vgen, QString());
        QCOMPARE(r.textes.lobs[1], QString());
        QCOMPARE(e.crit_val[3], qint16(0));
        QCOMPARE(e.crit_multi[25][2], qint16(0));
        QCOMPARE(r.op2, qint16(0));
    }
    QVERIFY(b.boites.messages.isEmpty());
}

// Texts that hold commas, quotes and edge blanks read back in their place,
// and every item after them too.
void TstCriteres::textes_avec_virgules() {
    Banc b;
    Etat& e = b.etat;
    EtatRecherche& r = b.r();
    ChampsTexte& t = r.textes;
    const std::array<QString*, 8> champs{&t.vfam, &t.vgen, &t.vesp,    &t.vvar,
                                         &t.vnfr, &t.lphy, &t.lobs[1], &t.lobs[2]};
    const QStringList avant{"a,b", "\"Rosa\"", " devant", "derrière ", "x, \"y\"", "", ",", "mi\"lieu"};
    // A quoted item cannot hold a double quote: those become apostrophes.
    const QStringList apres{"a,b", "'Rosa'", " devant", "derrière ", "x, 'y'", "", ",", "mi\"lieu"};
    for (int k = 0; k < 8; ++k)
        *champs[size_t(k)] = avant[k];
    e.lib_crit[1][0] = QStringLiteral("Port");
    e.lib_crit[1][5] = QStringLiteral("Dressé, compact");
    e.lib_crit[20][0] = QStringLiteral("Hauteur");
    e.lib_crit[30][0] = QStringLiteral("Suspension");
    e.crit_val[1] = 5;
    e.crit_val[20] = 7;
    e.crit_multi[24][5] = 1;
    e.crit_multi[30][20] = 1;
    e.op1[1] = 1;
    b.selection({8});
    exec_menu(e, 12, 1);
    const QStringList decrit = r.liste_crit;
    QVERIFY(decrit.contains("Emploi = Bordure, talus"));

    r.textes = ChampsTexte();
    raz_crit(e);
    b.marquer({});
    exec_menu(e, 11, 1);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(*champs[size_t(k)], apres[k]);
    QCOMPARE(e.crit_val[1], qint16(5));
    QCOMPARE(e.crit_val[20], qint16(7));
    QCOMPARE(e.crit_multi[30][20], qint16(1));
    QCOMPARE(e.crit_multi[30][19], qint16(0));
    QCOMPARE(b.marques(), QList<int>{8});
    LecteurTexte l(e.rep_uti + "1.crt");
    QCOMPARE(lit_fichier_crit(l, e.nb_esp).description, decrit);
}

// Nothing selected: no file, no dialog, no message; the description is
// rebuilt all the same.
void TstCriteres::selection_vide() {
    Banc b;
    Etat& e = b.etat;
    e.crit_val[3] = 2;
    e.op1[1] = 1;
    for (qint16 slot = 1; slot <= 5; ++slot)
        exec_menu(e, 12, slot);
    QCOMPARE(QDir(b.dir.path()).entryList({"*.crt"}), QStringList());
    QVERIFY(b.boites.messages.isEmpty());
    QVERIFY(b.fenetres.appels.filter("montrer").isEmpty());
    QCOMPARE(b.r().liste_crit, QStringList{"Vigueur = Forte"});
    QCOMPARE(b.r().liste_ope_sav, QStringList{"Vigueur = Forte"});
    QVERIFY(!b.r().ope_sav.Fichier1_actif);
}

// "&Autres ...": the dialog's caption and file list, the typed name, "Ok"
// refused without a name, "Annuler", and opening by a clicked file.
void TstCriteres::autres_noms() {
    Banc b;
    Etat& e = b.etat;
    EtatRecherche& r = b.r();
    const int f_ope_sav = int(Dialogue::f_ope_sav);
    e.crit_val[3] = 2;
    e.op1[1] = 1;
    b.selection({4});
    QString caption;
    bool actif = true;
    QStringList lignes;
    b.fenetres.actions[Dialogue::f_ope_sav] << [&](Etat& x) {
        caption = r.ope_sav.caption;
        actif = r.ope_sav.Fichier1_actif;
        lignes = r.liste_ope_sav;
        f_ope_sav_fichname_Change(x, "essai");
        f_ope_sav_fichname_KeyDown(x, 13);
    };
    exec_menu(e, 12, 5);
    QCOMPARE(caption, QString("Enregistrer"));
    QVERIFY(!actif);
    QCOMPARE(lignes, QStringList{"Vigueur = Forte"});
    QVERIFY(QFile::exists(b.hote("essai.crt")));
    QVERIFY(b.fenetres.appels.contains(QString("detruire %1").arg(f_ope_sav)));
    // Unloaded: the next use starts from the design.
    QCOMPARE(r.ope_sav.caption, QString());
    QVERIFY(!r.ope_sav.charge);
    QVERIFY(r.liste_ope_sav.isEmpty());

    // "Ok" and Enter without a name leave the dialog open; "Annuler"
    // writes nothing.
    bool ouvert_apres_ok = false;
    b.fenetres.actions[Dialogue::f_ope_sav] << [&](Etat& x) {
        f_ope_sav_fichname_Change(x, "");
        f_ope_sav_bout_ok_Click(x);
        f_ope_sav_fichname_KeyDown(x, 13);
        ouvert_apres_ok = b.fenetres.visibles.contains(Dialogue::f_ope_sav) && x.dial_ret == 0;
        f_ope_sav_fichname_Change(x, "autre");
        f_ope_sav_bout_annul_Click(x);
    };
    exec_menu(e, 12, 5);
    QVERIFY(ouvert_apres_ok);
    QCOMPARE(QDir(b.dir.path()).entryList({"*.crt"}), QStringList{"essai.crt"});

    // Opening: the file list enabled, a click previews, Enter opens.
    exec_menu(e, 2, 9);
    QStringList fichiers;
    QString nom;
    int hauteur = 0;
    b.fenetres.actions[Dialogue::f_ope_sav] << [&](Etat& x) {
        caption = r.ope_sav.caption;
        actif = r.ope_sav.Fichier1_actif;
        fichiers = r.ope_sav.Fichier1;
        f_ope_sav_Fichier1_Click(x, "essai.crt");
        nom = r.ope_sav.fichname;
        lignes = r.liste_ope_sav;
        hauteur = r.ope_sav.hauteur;
        f_ope_sav_fichname_KeyDown(x, 13);
    };
    exec_menu(e, 11, 5);
    QCOMPARE(caption, QString("Ouvrir"));
    QVERIFY(actif);
    QCOMPARE(fichiers, QStringList{"essai.crt"});
    QCOMPARE(nom, QString("essai"));
    QCOMPARE(lignes, QStringList{"Vigueur = Forte"});
    QCOMPARE(hauteur, HAUTEUR_OPE_SAV);
    QCOMPARE(b.marques(), QList<int>{4});
    QCOMPARE(e.crit_val[3], qint16(2));
    QVERIFY(b.boites.messages.isEmpty());
}

void TstCriteres::noms_refuses_data() {
    QTest::addColumn<bool>("ouvrir");
    QTest::addColumn<QString>("nom");
    const QStringList noms{"..\\zz", "../../q", "x:y", "a*b", "a?",   "a|b", "<a>",
                           "a\"",    "a\tb",    ".",   "..",  "  ..", "  "};
    for (const bool ouvrir : {false, true})
        for (const QString& nom : noms)
            QTest::addRow("%s %s", ouvrir ? "ouvrir" : "enregistrer", qPrintable(nom)) << ouvrir << nom;
}

// A name that would lead out of the user folder or that names no file of
// it: the message, the dialog left open with the name, nothing read or
// written; "Annuler" then closes it.
void TstCriteres::noms_refuses() {
    QFETCH(bool, ouvrir);
    QFETCH(QString, nom);
    Banc b;
    Etat& e = b.etat;
    EtatRecherche& r = b.r();
    // The user folder two levels down, so that a name that climbs stays
    // in the test's folder; files where such names lead.
    QVERIFY(QDir(b.dir.path()).mkpath("a/b/uti"));
    e.rep_uti += QStringLiteral("a\\b\\uti\\");
    const QByteArray crit = fichier_manuel(1, {3});
    for (const char* f : {"a/b/zz.crt", "a/q.crt", "a/b/uti/x.crt"})
        jeu::ecrire_fichier(b.hote(f), crit);
    const auto arbre = [&] {
        QStringList l;
        QDirIterator it(b.hote("a"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            l << f + " " + QString::number(QFileInfo(f).size());
        }
        l.sort();
        return l;
    };
    const QStringList avant = arbre();
    b.selection({2, 5});
    QList<bool> ouvert;
    QStringList noms;
    b.fenetres.actions[Dialogue::f_ope_sav] << [&](Etat& x) {
        f_ope_sav_fichname_Change(x, nom);
        f_ope_sav_bout_ok_Click(x);
        ouvert << (b.fenetres.visibles.contains(Dialogue::f_ope_sav) && x.dial_ret == 0);
        noms << r.ope_sav.fichname;
        f_ope_sav_fichname_KeyDown(x, 13);
        ouvert << (b.fenetres.visibles.contains(Dialogue::f_ope_sav) && x.dial_ret == 0);
        noms << r.ope_sav.fichname;
        f_ope_sav_bout_annul_Click(x);
    };
    exec_menu(e, ouvrir ? 11 : 12, 5);
    QCOMPARE(ouvert, (QList<bool>{true, true}));
    QCOMPARE(noms, (QStringList{nom, nom}));
    const QString texte = "Le nom de fichier « " + nom +
                          " » ne convient pas : il ne peut être vide ni fait seulement de points ou de "
                          "blancs, ni contenir de caractère de contrôle ni \\ / : * ? \" < > |";
    QCOMPARE(b.boites.messages.size(), 2);
    for (const Message& m : std::as_const(b.boites.messages)) {
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.code, 16);
        QCOMPARE(m.titre, QString("Erreur"));
    }
    QCOMPARE(arbre(), avant);
    QCOMPARE(b.marques(), (QList<int>{2, 5}));
    QCOMPARE(e.sel_manu, qint16(0));
    QVERIFY(b.fenetres.appels.contains(QString("detruire %1").arg(int(Dialogue::f_ope_sav))));
}

void TstCriteres::serie_cser_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("dossier_existant");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("serie 2") << "/CSER" << 2 << false << "2/jeu.2";
    QTest::newRow("serie 4, dossier existant") << "x /CSER y" << 4 << true << "4/jeu.4";
    QTest::newRow("autres") << "/CSER" << 5 << false << "nom.crt";
    QTest::newRow("minuscules") << "/cser" << 2 << false << "2.crt";
}

// Under "/CSER" the numbered saves write the marks only, in the sub-folder
// of their number; "&Autres ..." still writes a criteria file.
void TstCriteres::serie_cser() {
    QFETCH(QString, ligne);
    QFETCH(int, slot);
    QFETCH(bool, dossier_existant);
    QFETCH(QString, fichier);
    Banc b(3);
    Etat& e = b.etat;
    e.ligne_commande = ligne;
    if (dossier_existant) QVERIFY(QDir(b.dir.path()).mkdir(QString::number(slot)));
    b.selection({1, 3}, {2});
    b.repondre("nom");
    const QString avant = e.rep_uti;
    exec_menu(e, 12, qint16(slot));
    if (fichier.contains('/')) {
        QCOMPARE(b.octets(fichier), QByteArray("-1 \r\n 0 \r\n-1 \r\n"));
        QCOMPARE(QDir(b.dir.path()).entryList({"*.crt"}), QStringList());
    } else {
        QCOMPARE(decoupe(b.octets(fichier)).size(), 5 + 0 + 228 + 3);
    }
    QCOMPARE(e.rep_uti, avant);
    QVERIFY(b.boites.messages.isEmpty());
}

void TstCriteres::echecs_enregistrement_data() {
    QTest::addColumn<int>("cas");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("dossier cree") << 0 << ""
                                  << ""
                                  << "neuf/1.crt";
    QTest::newRow("dossier impossible") << 1 << ""
                                        << "Impossible de créer le répertoire @a\\b\\\r\n"
                                           "Rien n'a été enregistré (erreur N° 76)."
                                        << "";
    QTest::newRow("fichier qui est un dossier") << 2 << ""
                                                << "Impossible d'enregistrer le fichier @1.crt\r\n"
                                                   "Rien n'a été écrit (erreur N° 75)."
                                                << "";
    QTest::newRow("sous-dossier qui est un fichier") << 3 << "/CSER"
                                                     << "Impossible d'enregistrer le fichier @1\\jeu.1\r\n"
                                                        "Rien n'a été écrit (erreur N° 76)."
                                                     << "";
    // The series sub-folder of a read-only user folder cannot be made.
    QTest::newRow("sous-dossier en lecture seule") << 4 << "/CSER"
                                                   << "Impossible de créer le répertoire @uti\\1\\\r\n"
                                                      "Rien n'a été enregistré (erreur N° 75)."
                                                   << "";
    QTest::newRow("sous-dossier sans dossier") << 5 << "/CSER"
                                               << "Impossible de créer le répertoire @a\\1\\\r\n"
                                                  "Rien n'a été enregistré (erreur N° 76)."
                                               << "";
}

// A folder made when missing; a folder or a file that cannot be made: a
// message, nothing written, and the user folder setting unchanged.
void TstCriteres::echecs_enregistrement() {
    QFETCH(int, cas);
    QFETCH(QString, ligne);
    QFETCH(QString, message);
    QFETCH(QString, fichier);
    Banc b;
    Etat& e = b.etat;
    e.ligne_commande = ligne;
    b.selection({2});
    const QString base = e.rep_uti;
    if (cas == 0) e.rep_uti = base + "neuf\\";
    if (cas == 1) e.rep_uti = base + "a\\b\\";
    if (cas == 2) QVERIFY(QDir(b.dir.path()).mkdir("1.crt"));
    if (cas == 3) jeu::ecrire_fichier(b.hote("1"), "x");
    std::optional<EcritureInterdite> interdite;
    if (cas == 4) {
        QVERIFY(QDir(b.dir.path()).mkdir("uti"));
        e.rep_uti = base + "uti\\";
        interdite.emplace(b.hote("uti"));
        QVERIFY(interdite->efficace());
    }
    if (cas == 5) e.rep_uti = base + "a\\";
    const QString rep = e.rep_uti;
    exec_menu(e, 12, 1);
    interdite.reset();
    QCOMPARE(e.rep_uti, rep);
    if (message.isEmpty()) {
        QVERIFY(b.boites.messages.isEmpty());
        QCOMPARE(decoupe(b.octets(fichier)).size(), 5 + 0 + 228 + 8);
    } else {
        QCOMPARE(b.boites.messages.size(), 1);
        QCOMPARE(b.boites.messages[0].texte, message.replace('@', base));
        QCOMPARE(b.boites.messages[0].code, 16);
        QCOMPARE(b.boites.messages[0].titre, QString("Erreur"));
        QVERIFY(!QDir(b.hote("a")).exists());
        QVERIFY(QFileInfo(b.hote("1.crt")).isDir() == (cas == 2));
        QCOMPARE(QFileInfo(b.hote("1")).size(), qint64(cas == 3 ? 1 : 0));
        QVERIFY(!QFileInfo::exists(b.hote("uti/1")));
        QCOMPARE(QDir(b.hote("uti")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

void TstCriteres::echecs_ouverture_data() {
    const QByteArray marques = " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n";
    const QByteArray manuel = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\na\r\nb\r\n";
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("numero"); // 0: no message
    QTest::newRow("absent") << QByteArray() << 0;
    QTest::newRow("vide") << QByteArray("") << 62;
    QTest::newRow("plantes en moins") << manuel + " 0 \r\n 0 \r\n-1 \r\n" << 62;
    QTest::newRow("option 2") << " 1 \r\n 2 \r\n 0 \r\n 1 \r\n 2 \r\na\r\nb\r\n" + marques << 380;
    QTest::newRow("option texte") << " 1 \r\n 0 \r\noui\r\n 1 \r\n 2 \r\na\r\nb\r\n" + marques << 13;
    QTest::newRow("nomenclature texte") << "abc\r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\na\r\nb\r\n" + marques << 13;
    QTest::newRow("nomenclature 7") << " 7 \r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\na\r\nb\r\n" + marques << 9;
    QTest::newRow("nomenclature hors 16 bits") << " 99999 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n" + marques << 6;
    QTest::newRow("lignes texte") << " 1 \r\n 0 \r\n 0 \r\n 1 \r\ndeux\r\na\r\nb\r\n" + marques << 13;
    QTest::newRow("lignes negatives") << " 1 \r\n 0 \r\n 0 \r\n 1 \r\n-2 \r\n" + marques << 9;
    QTest::newRow("description trop longue")
        << " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 50 \r\na\r\nb\r\n" + marques << 62;
    QTest::newRow("recherche sans valeurs") << " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n" + marques << 62;
}

// A file that cannot be read: no message when it is missing, the numbered
// message otherwise; in both cases nothing of the state changes.
void TstCriteres::echecs_ouverture() {
    QFETCH(QByteArray, contenu);
    QFETCH(int, numero);
    Banc b;
    Etat& e = b.etat;
    EtatRecherche& r = b.r();
    if (!contenu.isNull()) jeu::ecrire_fichier(b.hote("1.crt"), contenu);
    e.op1[0] = 1;
    b.selection({1, 4}, {1, 4, 6});
    e.garder_sel = true;
    e.sel_manu = 1;
    e.crit_val[3] = 2;
    r.textes.vgen = QStringLiteral("Ros");
    r.op2 = 1;
    const qint32 courante = e.esp_cour;
    const QStringList genres = textes(e.panneau.liste_gen[1]);
    exec_menu(e, 11, 1);
    if (numero == 0) {
        QVERIFY(b.boites.messages.isEmpty());
    } else {
        QCOMPARE(b.boites.messages.size(), 1);
        QCOMPARE(b.boites.messages[0].texte, QString("Une erreur N° %1 s'est produite").arg(numero));
        QCOMPARE(b.boites.messages[0].code, 16);
        QCOMPARE(b.boites.messages[0].titre, QString("Erreur"));
    }
    QCOMPARE(b.marques(), (QList<int>{1, 4}));
    QCOMPARE(b.trouves(), (QList<int>{1, 4, 6}));
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(textes(e.panneau.liste_gen[1]), genres);
    QCOMPARE(e.esp_cour, courante);
    QVERIFY(e.garder_sel);
    QCOMPARE(e.sel_manu, qint16(1));
    QCOMPARE(e.op1[0], qint16(1));
    QCOMPARE(e.crit_val[3], qint16(2));
    QCOMPARE(r.textes.vgen, QString("Ros"));
    QCOMPARE(r.op2, qint16(1));
    QCOMPARE(e.nomencl, qint16(1));
}

// A cancelled or closed dialog opens nothing and keeps the marks, even when
// an older answer said "Ok".
void TstCriteres::annulation_garde_la_selection() {
    Banc b;
    Etat& e = b.etat;
    jeu::ecrire_fichier(b.hote("x.crt"),
                        " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n" + QByteArray(" 0 \r\n").repeated(8));
    b.selection({2, 5});
    b.repondre(QString());
    exec_menu(e, 11, 5);
    QCOMPARE(b.marques(), (QList<int>{2, 5}));
    // Closed by its close box: no handler runs.
    e.dial_ret = -1;
    b.r().ope_sav.fichname = QStringLiteral("x");
    exec_menu(e, 11, 5);
    QCOMPARE(b.marques(), (QList<int>{2, 5}));
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(b.fenetres.appels.filter("detruire").size(), 2);
    QVERIFY(b.boites.messages.isEmpty());
}

// A file of a base with more plants: the lines past nb_esp are not read.
void TstCriteres::plantes_en_plus() {
    Banc b;
    Etat& e = b.etat;
    QByteArray f = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 1; i <= 10; ++i)
        f += paire(i == 3 || i == 9 ? "-1 " : " 0 ", i == 10 ? "-1 " : " 0 ");
    jeu::ecrire_fichier(b.hote("2.crt"), f);
    exec_menu(e, 11, 2);
    QVERIFY(b.boites.messages.isEmpty());
    QCOMPARE(b.marques(), QList<int>{3});
    QCOMPARE(b.trouves(), QList<int>{});
    QCOMPARE(e.sel_manu, qint16(1));
}

namespace {

// Nomenclature 2 of the data set: two genera, Salvia (plants 4 to 8) and
// Tagetes (plants 1 to 3).
void ecrire_nomenclature_2(Banc& b) {
    jeu::ecrire_fichier(b.hote("jeu.gn2"), "\"Tagetes\",6,3\r\n\"Salvia\",1,5\r\n");
    QList<jeu::Espece> en2;
    for (int i = 4; i <= 8; ++i)
        en2.append({i % 2 ? "Salvia splendens" : "Salvia farinacea", qint16(i), 0});
    for (int i = 1; i <= 3; ++i)
        en2.append({"Tagetes patula", qint16(i), 1});
    jeu::ecrire_fichier(b.hote("jeu.en2"), jeu::en_octets(en2));
}

QByteArray fichier_manuel(int nomencl, const QList<int>& marques) {
    QByteArray f = " " + QByteArray::number(nomencl) + " \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 1; i <= 8; ++i)
        f += paire(marques.contains(i) ? "-1 " : " 0 ", " 0 ");
    return f;
}

} // namespace

// A file of another nomenclature: the full list under it, the genus
// positions and the selection page after them, and its name in the title.
void TstCriteres::changement_de_nomenclature() {
    Banc b;
    Etat& e = b.etat;
    ecrire_nomenclature_2(b);
    e.titre = QStringLiteral("Cédé de création TAVELO  x");
    jeu::ecrire_fichier(b.hote("1.crt"), fichier_manuel(2, {1, 4}));
    jeu::ecrire_fichier(b.hote("2.crt"), fichier_manuel(1, {6}));
    exec_menu(e, 11, 1);
    QVERIFY(b.boites.messages.isEmpty());
    QCOMPARE(e.nomencl, qint16(2));
    QVERIFY(e.menu4_coche[2] && !e.menu4_coche[1]);
    QCOMPARE(textes(e.panneau.liste_gen[0]), (QStringList{"Salvia", "Tagetes"}));
    QCOMPARE(numeros(e.panneau.liste_gen[0]), (QList<qint32>{1005, 6003}));
    QCOMPARE(e.sel[1][1], qint16(1));
    QCOMPARE(e.sel[4][1], qint16(0));
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Salvia", "Tagetes"}));
    QCOMPARE(numeros(e.panneau.liste_esp[1]), QList<qint32>{4});
    QCOMPARE(e.titre, QString("Cédé de création TAVELO  x   Nomenclature 'Vuvuzevivaz'"));
    QVERIFY(b.boites.rafraichis.contains(qMakePair(Zone::Titre, -1)));

    // Back to the first: the title names it in place of the other.
    exec_menu(e, 11, 2);
    QCOMPARE(e.nomencl, qint16(1));
    QCOMPARE(textes(e.panneau.liste_gen[0]).size(), 5);
    QCOMPARE(textes(e.panneau.liste_gen[1]), QStringList{"Zinnia"});
    QCOMPARE(e.titre, QString("Cédé de création TAVELO  x   Nomenclature 'Vezivod'"));
}

// A file of a nomenclature whose genus list is missing: the message, and
// the lists, the nomenclature and the selection as they were.
void TstCriteres::nomenclature_illisible() {
    Banc b;
    Etat& e = b.etat;
    e.titre = QStringLiteral("T");
    jeu::ecrire_fichier(b.hote("1.crt"), fichier_manuel(3, {1, 4}));
    b.selection({6});
    exec_menu(e, 11, 1);
    QCOMPARE(b.boites.messages.size(), 1);
    QCOMPARE(b.boites.messages[0].texte, QString("Une erreur N° 53 s'est produite"));
    QCOMPARE(e.nomencl, qint16(1));
    QVERIFY(e.menu4_coche[1]);
    QCOMPARE(textes(e.panneau.liste_gen[0]).size(), 5);
    QCOMPARE(b.marques(), QList<int>{6});
    QCOMPARE(e.sel_manu, qint16(0));
    QCOMPARE(e.titre, QString("T"));
}

// The dialog's load over a user folder that does not exist: its message,
// and no file list nor background.
void TstCriteres::dossier_de_selection_absent() {
    Banc b;
    Etat& e = b.etat;
    e.rep_uti += "absent\\";
    bool fond = true;
    QStringList fichiers{"?"};
    b.fenetres.actions[Dialogue::f_ope_sav] << [&](Etat& x) {
        fond = b.r().ope_sav.fond;
        fichiers = b.r().ope_sav.Fichier1;
        f_ope_sav_bout_annul_Click(x);
    };
    exec_menu(e, 11, 5);
    QCOMPARE(b.boites.messages.size(), 1);
    QCOMPARE(b.boites.messages[0].texte,
             QString("Le repértoire de sélection n'existe pas. \n\rVous devez les créer !"));
    QCOMPARE(b.boites.messages[0].code, 16);
    QCOMPARE(b.boites.messages[0].titre, QString("Lumbra Ovra"));
    QVERIFY(!fond);
    QCOMPARE(fichiers, QStringList());
}

QTEST_GUILESS_MAIN(TstCriteres)
#include "tst_criteres.moc"
