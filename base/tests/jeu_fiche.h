/*
 * Builds a plant sheet test bench: records are assembled byte for byte, written through FichierRec
 * into annu.dat, annu.obs and famill.dat, and Etat is pointed at that folder. A test fills Plante
 * with chained setters, then calls plante, obs and fam, and only then charge, which reads the
 * files back through charge_fiche. The IhmTemoin held in Jeu is wired to etat.ihm, so the refresh
 * zones, messages and print journals the logic sends can be checked afterwards.
 */
#pragma once
// A small data set for the plant sheet tests: plant, family and observation
// records laid out byte by byte at their offsets in a temporary data folder,
// and the criteria labels set by hand.
#include "disques.h"
#include "etat.h"
#include "fiche.h"
#include "fichier_rec.h"
#include "ihm.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace jeu {

// Windows-1252 text cut or padded with blanks (the tests use Latin-1 letters
// and the few 1252 extras written as bytes).
inline void texte(QByteArray& r, int offset, int largeur, const QByteArray& s) {
    // left cuts text longer than the field, and append pads text that is shorter, so the field
    // always covers exactly largeur bytes: "abc" in a width of 5 becomes "abc  ".
    QByteArray b = s.left(largeur);
    b.append(largeur - b.size(), ' ');
    r.replace(offset, largeur, b);
}

// Two bytes, low byte first, written in place at the offset; the record's size is unchanged.
inline void entier(QByteArray& r, int offset, qint16 v) {
    qToLittleEndian<qint16>(v, r.data() + offset);
}

// A plant record of 1224 bytes.
struct Plante {
    // Starts zero-filled; the constructor blanks only the text fields, so criteria, multi values,
    // num_fiche and nb_photo (bytes 780 to 1223) stay 0 until set.
    QByteArray r = QByteArray(1224, '\0');
    Plante() {
        texte(r, 0, 40, "");
        for (int o : {40, 80, 120})
            texte(r, o, 40, "");
        for (int o : {160, 230, 300, 370, 440, 510})
            texte(r, o, 70, "");
        texte(r, 580, 50, "");
        texte(r, 630, 150, "");
    }
    // Each setter returns *this through the comma expression, so calls chain: Plante().genre(1,
    // "Tagetes").crit(2, 3).
    Plante& famille(const QByteArray& s) { return texte(r, 0, 40, s), *this; }
    // Genus slots sit at 40 * n, so n runs 1 to 3 (offsets 40, 80, 120) right after the family
    // field.
    Plante& genre(int n, const QByteArray& s) { return texte(r, 40 * n, 40, s), *this; }
    Plante& espece(int n, const QByteArray& s) { return texte(r, 160 + 70 * (n - 1), 70, s), *this; }
    Plante& variete(int n, const QByteArray& s) { return texte(r, 370 + 70 * (n - 1), 70, s), *this; }
    Plante& nom_fr(const QByteArray& s) { return texte(r, 580, 50, s), *this; }
    Plante& origine(const QByteArray& s) { return texte(r, 630, 150, s), *this; }
    // Criteria 1 to 20 take one qint16 each: c = 1 is byte 780, c = 20 is byte 818.
    Plante& crit(int c, qint16 v) { return entier(r, 780 + 2 * (c - 1), v), *this; }
    Plante& multi(int c, int k, qint16 v = 1) {
        // Criteria 21 to 30 keep up to 20 values each, grouped by value index k: c = 23, k = 6
        // gives 820 + 2 * (2 + 50) = 924; c = 30, k = 20 ends just before num_fiche at 1220.
        return entier(r, 820 + 2 * ((c - 21) + 10 * (k - 1)), v), *this;
    }
    Plante& num_fiche(qint16 v) { return entier(r, 1220, v), *this; }
    Plante& nb_photo(qint16 v) { return entier(r, 1222, v), *this; }
};

// An observation record of 1560 bytes.
inline QByteArray observation(const QByteArray& obs1, const QByteArray& obs2,
                              const QByteArray& legende1 = "") {
    QByteArray r(1560, '\0');
    texte(r, 0, 600, obs1);
    texte(r, 600, 600, obs2);
    for (int k = 1; k <= 9; ++k)
        texte(r, 1200 + 40 * (k - 1), 40, k == 1 ? legende1 : "");
    return r;
}

// A family record of 210 bytes.
inline QByteArray famille(const QByteArray& nom, const QByteArray& syn) {
    QByteArray r(210, '\0');
    texte(r, 0, 70, nom);
    texte(r, 70, 140, syn);
    return r;
}

// Records the refresh requests and messages the logic sends.
class IhmTemoin : public Ihm {
  public:
    QList<Zone> zones;
    QStringList messages;
    int retour_impression = 0;
    int impressions = 0;
    QStringList dernier_journal;
    // The page argument is dropped; only the zone is kept, in call order.
    void rafraichir(Zone z, int page) override {
        (void)page;
        zones << z;
    }
    void message(const QString& texte, int code, const QString& titre) override {
        messages << QStringLiteral("%1|%2|%3").arg(texte).arg(code).arg(titre);
    }
    // Returns whatever the test put in retour_impression, so a test can act out a failed or a
    // refused print.
    int imprimer(const plateforme::Impression& doc) override {
        ++impressions;
        dernier_journal = doc.journal();
        return retour_impression;
    }
};

class Jeu {
  public:
    QTemporaryDir dir;
    Etat etat;
    IhmTemoin ihm;

    Jeu() {
        QDir(dir.path()).mkdir(QStringLiteral("data"));
        // Windows form with a trailing backslash, because file names are appended to rep_data
        // directly; nom_base "annu" matches the file names plante and obs write.
        etat.rep_data = plateforme::Disques::courant().windows(dir.path() + QStringLiteral("/data")) + '\\';
        etat.nom_base = QStringLiteral("annu");
        etat.ihm = &ihm;
        etat.nomencl = 1;
        criteres();
    }

    void plante(int n, const Plante& p) {
        // nb_esp is raised to the record count the file reports and never lowered, so plants may
        // be written in any order.
        FichierRec f(etat.rep_data + QStringLiteral("annu.dat"), 1224);
        f.ecrire(n, p.r);
        etat.nb_esp = qint16(qMax<qint64>(etat.nb_esp, f.nombre()));
    }
    void obs(int n, const QByteArray& r) {
        FichierRec(etat.rep_data + QStringLiteral("annu.obs"), 1560).ecrire(n, r);
    }
    void fam(int n, const QByteArray& r) {
        FichierRec(etat.rep_data + QStringLiteral("famill.dat"), 210).ecrire(n, r);
    }

    // Loads plant n as the sheet of the current plant.
    void charge(int n);

    // Slot 0 takes a default title and slots 1 to 20 take the values, blank past the list;
    // nb_val_crit is capped at 20.
    void valeurs(int c, const QStringList& l) {
        etat.lib_crit[c][0] = QStringLiteral("Critère %1").arg(c);
        for (int k = 1; k <= 20; ++k)
            etat.lib_crit[c][k] = k <= l.size() ? l[k - 1] : QString();
        etat.nb_val_crit[c] = qint16(qMin(20, int(l.size())));
    }

  private:
    void criteres() {
        const QStringList mois{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                               "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
        // Every criterion first gets six placeholder values; the ones not set again below (8, 11,
        // 15, 17 to 20) keep them.
        for (int c = 1; c <= 30; ++c) {
            QStringList l;
            for (int k = 1; k <= 6; ++k)
                l << QStringLiteral("c%1v%2").arg(c).arg(k);
            valeurs(c, l);
        }
        valeurs(1, {"10 à 20 cm", "20 à 30 cm", "30 à 50 cm"});
        valeurs(2, {"dressé", "étalé", "buissonnant", "rampant", "en boule", "retombant", "p7", "p8", "p9",
                    "p10", "p11", "p12"});
        valeurs(3, {"compacte", "vigoureuse"});
        valeurs(4, {"moyenne", "forte"});
        valeurs(5, {"touffu", "léger"});
        valeurs(6, {"Port buissonnant", "Port étalé"});
        valeurs(7, {"persistant", "caduc"});
        valeurs(9, {"tout sol", "sol frais"});
        // Titles are set after valeurs, because valeurs rewrites slot 0 and would undo an earlier
        // title.
        etat.lib_crit[9][0] = QStringLiteral("Sol");
        valeurs(10, {"25 cm", "15 cm", "30 cm", "40 cm", "60 cm", "variable", "0 cm", "12,5 cm", " 1 2.5cm"});
        valeurs(12, {"jaune", "orange"});
        valeurs(13, {"remontante", "non remontante"});
        valeurs(14, {"modéré", "abondant"});
        etat.lib_crit[14][0] = QStringLiteral("Arrosage");
        valeurs(16, {"avril", "mai"});
        valeurs(21, {"Soleil", "Mi-ombre", "Ombre", "Abri"});
        etat.lib_crit[21][0] = QStringLiteral("Exposition");
        valeurs(22, mois);
        valeurs(23, mois);
        valeurs(24, {"simples", "doubles", "parfumées"});
        valeurs(25, {"jardinières", "suspensions", "vasques", "bacs", "bordures", "massifs", "rocailles"});
        valeurs(26, {"Feuillage", "Fleurs", "Fruits", "Parfum"});
        etat.lib_crit[26][0] = QStringLiteral("Attrait");
        valeurs(27, {"rouge", "orange", "jaune", "blanc", "rose", "bleu", "violet", "bicolore"});
        valeurs(28, {"pincer", "tuteurer", "supprimer les fleurs fanées"});
        valeurs(29, {"printemps", "été", "automne"});
        valeurs(30, {"jaune", "orange", "rouge"});
    }
};

inline void Jeu::charge(int n) {
    // charge_fiche reads the plant at esp_cour, so it has to be set first.
    etat.esp_cour = n;
    charge_fiche(etat);
}

} // namespace jeu
