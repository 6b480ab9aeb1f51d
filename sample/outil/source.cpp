/*
 * Reads the readable text source of the sample data set into a Donnees and checks it. lire_source
 * reads criteria, families, tabs, photo types and then the plant files, in that order, because
 * plante_de resolves family names and criterion labels against what was read before. Plant files
 * are cut into blocks; template blocks are gathered by name, and each plant block is merged with
 * its chain of templates by resoudre before plante_de converts it. verifier then checks the whole
 * set, and each fault throws ErreurSource, mostly prefixed with a "file:line" location.
 */
#include "source.h"

#include "encodage.h"
#include "liste_triee.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace exemple {

// For nomenclature 4 the French name is followed by the nomenclature 1 cultivar, as "Rose
// trémière" plus "'Noire'" gives "Rose trémière 'Noire'". For 1..3 the trimmed genus, species and
// cultivar are joined by single spaces, empty parts left out.
QString Plante::nom_liste(int n) const {
    if (n == 4) {
        const QString v = variete[1].trimmed();
        return v.isEmpty() ? nom_fr.trimmed() : nom_fr.trimmed() + ' ' + v;
    }
    QStringList parties;
    for (const QString& p : {genre[n], espece[n], variete[n]})
        if (!p.trimmed().isEmpty()) parties << p.trimmed();
    return parties.join(' ');
}

QString Plante::nom_genre(int n) const {
    return n == 4 ? genre_fr : genre[n];
}

// Skips leading spaces (not tabs), then reads ASCII digits. Digits stop being added once the value
// reaches 100000, so it cannot overflow: "  25 cm" gives 25, "x25" gives 0, "1234567" gives
// 123456.
int nombre_en_tete(const QString& s) {
    int i = 0, v = 0;
    while (i < s.size() && s.at(i) == ' ')
        ++i;
    for (; i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128 && v < 100000; ++i)
        v = v * 10 + (s.at(i).unicode() - '0');
    return v;
}

namespace {

// One source line and its location, "name:line" with lines counted from 1.
struct Ligne {
    QString texte;
    QString ou;
};

[[noreturn]] void faute(const QString& ou, const QString& quoi) {
    throw ErreurSource(ou + " : " + quoi);
}

// The file is read as UTF-8; a trailing '\r' is dropped so CRLF files work. A final newline yields
// a last empty line, which ignoree skips.
QList<Ligne> lire_lignes(const QString& chemin, const QString& nom) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) throw ErreurSource(QStringLiteral("impossible de lire ") + chemin);
    const QStringList lignes = QString::fromUtf8(f.readAll()).split('\n');
    QList<Ligne> l;
    for (int i = 0; i < lignes.size(); ++i) {
        QString s = lignes.at(i);
        if (s.endsWith('\r')) s.chop(1);
        l.append({s, QStringLiteral("%1:%2").arg(nom).arg(i + 1)});
    }
    return l;
}

bool ignoree(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() || t.startsWith('#');
}

// Trims, then throws with the location unless the whole text is an integer.
int entier(const QString& s, const QString& ou) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok) faute(ou, QStringLiteral("nombre attendu : « %1 »").arg(s.trimmed()));
    return v;
}

// Headers "[n] title" must come in order 1, 2, ... 30; the lines under a header are its labels,
// label k standing for value k. The c == NB_CRITERES test rejects a 31st header, and the final
// test rejects fewer than 30.
void lire_criteres(Donnees& d, const QString& dossier) {
    static const QRegularExpression entete(QStringLiteral(R"(^\[(\d+)\]\s*(.+)$)"));
    int c = 0;
    for (const Ligne& l : lire_lignes(dossier + "/criteres.txt", "criteres.txt")) {
        if (ignoree(l.texte)) continue;
        const QString t = l.texte.trimmed();
        const auto m = entete.match(t);
        if (m.hasMatch()) {
            if (m.captured(1).toInt() != c + 1 || c == NB_CRITERES)
                faute(l.ou, QStringLiteral("critère %1 attendu").arg(c + 1));
            d.criteres[++c].titre = m.captured(2).trimmed();
        } else if (c == 0) {
            faute(l.ou, QStringLiteral("libellé avant le premier critère"));
        } else {
            d.criteres[c].libelles << t;
        }
    }
    if (c != NB_CRITERES)
        throw ErreurSource(QStringLiteral("criteres.txt : %1 critères au lieu de 30").arg(c));
}

// Lines "number | name | synonyms", synonyms optional; numbers must run 1, 2, 3 in order, so
// family n is the nth line and is referred to as number n.
void lire_familles(Donnees& d, const QString& dossier) {
    for (const Ligne& l : lire_lignes(dossier + "/familles.txt", "familles.txt")) {
        if (ignoree(l.texte)) continue;
        const QStringList p = l.texte.split('|');
        if (p.size() < 2 || p.size() > 3) faute(l.ou, QStringLiteral("« numéro | nom | synonymes » attendu"));
        if (entier(p[0], l.ou) != d.familles.size() + 1)
            faute(l.ou, QStringLiteral("famille %1 attendue").arg(d.familles.size() + 1));
        d.familles.append({p[1].trimmed(), p.size() > 2 ? p[2].trimmed() : QString()});
    }
}

// Each tab 1..10 appears exactly once, in any order; the third field holds nine criterion numbers
// separated by spaces, whose range verifier_onglets checks.
void lire_onglets(Donnees& d, const QString& dossier) {
    QSet<int> vus;
    for (const Ligne& l : lire_lignes(dossier + "/onglets.txt", "onglets.txt")) {
        if (ignoree(l.texte)) continue;
        const QStringList p = l.texte.split('|');
        if (p.size() != 3) faute(l.ou, QStringLiteral("« onglet | titre | 9 critères » attendu"));
        const int t = entier(p[0], l.ou);
        if (t < 1 || t > 10 || vus.contains(t))
            faute(l.ou, QStringLiteral("numéro d'onglet 1 à 10, une fois chacun"));
        vus.insert(t);
        d.onglets[t].titre = p[1].trimmed();
        const QStringList cadres = p[2].split(' ', Qt::SkipEmptyParts);
        if (cadres.size() != 9) faute(l.ou, QStringLiteral("9 numéros de critère attendus"));
        for (int k = 1; k <= 9; ++k)
            d.onglets[t].cadre[k] = entier(cadres[k - 1], l.ou);
    }
    if (vus.size() != 10)
        throw ErreurSource(QStringLiteral("onglets.txt : les 10 onglets doivent être décrits"));
}

// A line without exactly two fields becomes type -1 and so fails the same test; types 0..9 appear
// at most once, and an undescribed type keeps an empty title.
void lire_types_photo(Donnees& d, const QString& dossier) {
    QSet<int> vus;
    for (const Ligne& l : lire_lignes(dossier + "/types_photo.txt", "types_photo.txt")) {
        if (ignoree(l.texte)) continue;
        const QStringList p = l.texte.split('|');
        const int i = p.size() == 2 ? entier(p[0], l.ou) : -1;
        if (i < 0 || i > 9 || vus.contains(i))
            faute(l.ou, QStringLiteral("« type 0 à 9 | titre » attendu, une fois par type"));
        vus.insert(i);
        d.titres_photo[i] = p[1].trimmed();
    }
}

// A block of a plant file: a template ([modele name]) or a plant ([plante]).
struct Bloc {
    // True for a [modele name] block; nom is empty for a [plante] block.
    bool modele = false;
    QString nom;
    QString ou;
    QMap<QString, Ligne> champs;
};

// The field names a block may use, c1..c30 included; built once on first call.
const QSet<QString>& cles_connues() {
    static const QSet<QString> cles = [] {
        QSet<QString> s{"modele",  "famille", "genre", "espece", "cultivar", "nom",     "genre_fr",
                        "origine", "obs1",    "obs2",  "photos", "fiche",    "complete"};
        for (int c = 1; c <= NB_CRITERES; ++c)
            s.insert(QStringLiteral("c%1").arg(c));
        return s;
    }();
    return cles;
}

// Headers must be exactly "[plante]" or "[modele name]" once trimmed. derniere is cleared at each
// header, so an indented first line of a block is read as a field, not a continuation. Lines
// skipped by ignoree are never empty here, so at(0) has a character.
QList<Bloc> lire_blocs(const QString& chemin, const QString& nom) {
    static const QRegularExpression entete(QStringLiteral(R"(^\[(modele\s+(\S+)|plante)\]$)"));
    QList<Bloc> blocs;
    QString derniere;
    for (const Ligne& l : lire_lignes(chemin, nom)) {
        if (ignoree(l.texte)) continue;
        const QString t = l.texte.trimmed();
        const auto m = entete.match(t);
        if (m.hasMatch()) {
            Bloc b;
            b.modele = !m.captured(2).isEmpty();
            b.nom = m.captured(2);
            b.ou = l.ou;
            blocs.append(b);
            derniere.clear();
            continue;
        }
        if (blocs.isEmpty()) faute(l.ou, QStringLiteral("[plante] ou [modele nom] attendu"));
        Bloc& b = blocs.last();
        // An indented line continues the previous field's text.
        if (l.texte.at(0).isSpace() && !derniere.isEmpty()) {
            b.champs[derniere].texte += ' ' + t;
            continue;
        }
        const int deux_points = t.indexOf(':');
        // deux_points > 0 demands a non-empty key: a line without ':' or starting with ':' gets an
        // empty key and is reported as unknown with its whole text.
        const QString cle = deux_points > 0 ? t.left(deux_points).trimmed() : QString();
        if (!cles_connues().contains(cle))
            faute(l.ou, QStringLiteral("champ inconnu « %1 »").arg(cle.isEmpty() ? t : cle));
        if (b.champs.contains(cle)) faute(l.ou, QStringLiteral("champ « %1 » répété").arg(cle));
        // Only the first ':' splits, so values may themselves contain colons.
        b.champs.insert(cle, {t.mid(deux_points + 1).trimmed(), l.ou});
        derniere = cle;
    }
    return blocs;
}

using Champs = QMap<QString, Ligne>;

// The template's fields are resolved first and the block's own fields then replace them, so a
// plant overrides its template and a template overrides its own. The "modele" key is not copied. A
// depth above 16 stops loops such as A using B using A, and also chains longer than 16.
Champs resoudre(const Bloc& b, const QHash<QString, Bloc>& modeles, int profondeur = 0) {
    if (profondeur > 16) faute(b.ou, QStringLiteral("modèles en boucle"));
    Champs r;
    if (b.champs.contains("modele")) {
        const Ligne& m = b.champs["modele"];
        if (!modeles.contains(m.texte)) faute(m.ou, QStringLiteral("modèle inconnu « %1 »").arg(m.texte));
        r = resoudre(modeles[m.texte], modeles, profondeur + 1);
    }
    for (auto it = b.champs.cbegin(); it != b.champs.cend(); ++it)
        if (it.key() != "modele") r.insert(it.key(), it.value());
    return r;
}

// Values of a criterion from labels separated by ";", "a..b" for a range.
QList<int> valeurs(const Critere& cr, int c, const Ligne& l) {
    QList<int> v;
    // "-" or an empty value gives no values.
    if (l.texte == "-" || l.texte.isEmpty()) return v;
    auto indice = [&](const QString& libelle) {
        const int i = int(cr.libelles.indexOf(libelle.trimmed()));
        if (i < 0)
            faute(l.ou, QStringLiteral("critère %1 (%2) : pas de valeur « %3 » ; valeurs : %4")
                            .arg(c)
                            .arg(cr.titre, libelle.trimmed(), cr.libelles.join(QStringLiteral(" ; "))));
        return i + 1;
    };
    // Each label must equal, after trimming, one label of the criterion; its value is its position
    // from 1. A range is inclusive: with month labels, "mars..mai" gives 3, 4, 5. Empty parts from
    // ";;" are skipped, and a repeated label is listed twice.
    for (const QString& partie : l.texte.split(';', Qt::SkipEmptyParts)) {
        const int deux = int(partie.indexOf(QStringLiteral("..")));
        if (deux >= 0) {
            const int a = indice(partie.left(deux)), b = indice(partie.mid(deux + 2));
            if (a > b) faute(l.ou, QStringLiteral("intervalle à l'envers : %1").arg(partie.trimmed()));
            for (int k = a; k <= b; ++k)
                v << k;
        } else {
            v << indice(partie);
        }
    }
    return v;
}

// "a | b | c": nomenclatures 1, 2, 3; a missing one repeats the one before.
std::array<QString, 4> par_nomenclature(const Champs& ch, const QString& cle) {
    std::array<QString, 4> r;
    if (!ch.contains(cle)) return r;
    const QStringList p = ch[cle].texte.split('|');
    if (p.size() > 3) faute(ch[cle].ou, QStringLiteral("trois nomenclatures au plus"));
    for (int n = 1; n <= 3; ++n) {
        const QString v = n <= p.size() ? p[n - 1].trimmed() : r[n - 1];
        r[n] = v == "-" ? QString() : v;
    }
    return r;
}

// A missing key and "-" both give an empty text.
QString texte(const Champs& ch, const QString& cle) {
    const QString t = ch.value(cle).texte;
    return t == "-" ? QString() : t;
}

// famille, genre and nom are required. The family is first looked up by exact name, the last equal
// name winning, and only then read as a number; a number 0 or out of range is caught by
// verifier_plante.
Plante plante_de(const Donnees& d, const Champs& ch, const QString& ou) {
    Plante p;
    p.ou = ou;
    for (const char* cle : {"famille", "genre", "nom"})
        if (!ch.contains(cle)) faute(ou, QStringLiteral("champ « %1 » manquant").arg(cle));
    const Ligne& fam = ch["famille"];
    for (int i = 0; i < d.familles.size(); ++i)
        if (d.familles[i].nom == fam.texte) p.famille = i + 1;
    if (p.famille == 0) p.famille = entier(fam.texte, fam.ou);
    p.genre = par_nomenclature(ch, "genre");
    p.espece = par_nomenclature(ch, "espece");
    p.variete = par_nomenclature(ch, "cultivar");
    p.nom_fr = texte(ch, "nom");
    // Without genre_fr the genus is the first word of the French name: "Rose trémière" gives
    // "Rose".
    p.genre_fr = ch.contains("genre_fr") ? texte(ch, "genre_fr") : p.nom_fr.section(' ', 0, 0);
    p.origine = texte(ch, "origine");
    p.obs1 = texte(ch, "obs1");
    p.obs2 = texte(ch, "obs2");
    // Captions are separated by '|'; "-" means no photographs, while "a||b" keeps an empty middle
    // caption.
    if (ch.contains("photos") && texte(ch, "photos") != QString())
        for (const QString& l : ch["photos"].texte.split('|'))
            p.legendes << l.trimmed();
    // Photo types in the order a publisher shoots them.
    static const int types[] = {0, 3, 1, 4, 2, 8, 6, 7, 5};
    // Photograph k always gets types[k-1], whatever the source says: the first photo is type 0,
    // the second type 3, and so on.
    for (int k = 1; k <= MAX_PHOTOS; ++k)
        p.type_photo[k] = types[k - 1];
    if (ch.contains("fiche")) p.num_fiche = entier(ch["fiche"].texte, ch["fiche"].ou);
    if (ch.contains("complete")) {
        const QString c = ch["complete"].texte;
        if (c != "oui" && c != "non") faute(ch["complete"].ou, QStringLiteral("oui ou non"));
        p.complete = c == "oui";
    }
    for (int c = 1; c <= NB_CRITERES; ++c) {
        const QString cle = QStringLiteral("c%1").arg(c);
        if (!ch.contains(cle)) continue;
        const QList<int> v = valeurs(d.criteres[c], c, ch[cle]);
        // Criteria 1..20 take one value, 0 for "-"; criteria 21..30 set one flag per value.
        if (c <= NB_SIMPLES) {
            if (v.size() > 1) faute(ch[cle].ou, QStringLiteral("critère à choix unique : une seule valeur"));
            p.crit[c] = v.isEmpty() ? 0 : v.first();
        } else {
            for (int k : v)
                p.multi[c][k] = true;
        }
    }
    // The effect period defaults to the flowering months, the season of
    // interest to the seasons of the effect period.
    if (!ch.contains("c22")) p.multi[22] = p.multi[23];
    if (!ch.contains("c29")) {
        static const char* saisons[] = {"hiver", "hiver", "printemps", "printemps", "printemps", "été",
                                        "été",   "été",   "automne",   "automne",   "automne",   "hiver"};
        for (int m = 1; m <= 12; ++m)
            if (p.multi[22][m]) {
                const int v = int(d.criteres[29].libelles.indexOf(QString::fromUtf8(saisons[m - 1])));
                if (v < 0) faute(ou, QStringLiteral("le critère 29 doit nommer les saisons"));
                p.multi[29][v + 1] = true;
            }
    }
    return p;
}

// Every *.txt of plantes/ is read in name order and all blocks are pooled, so a template defined
// in one file can be used from any other; plants are numbered in file then block order.
void lire_plantes(Donnees& d, const QString& dossier) {
    const QDir dir(dossier + "/plantes");
    const QStringList fichiers = dir.entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (fichiers.isEmpty()) throw ErreurSource(QStringLiteral("aucun fichier dans ") + dir.path());
    QList<Bloc> blocs;
    for (const QString& f : fichiers)
        blocs += lire_blocs(dir.filePath(f), "plantes/" + f);
    QHash<QString, Bloc> modeles;
    for (const Bloc& b : blocs)
        if (b.modele) {
            if (modeles.contains(b.nom))
                faute(b.ou, QStringLiteral("modèle « %1 » défini deux fois").arg(b.nom));
            modeles.insert(b.nom, b);
        }
    for (const Bloc& b : blocs)
        if (!b.modele) d.plantes.append(plante_de(d, resoudre(b, modeles), b.ou));
    // Observation numbers not given take the free numbers in plant order.
    QSet<int> pris;
    for (const Plante& p : d.plantes)
        if (p.num_fiche != 0) pris.insert(p.num_fiche);
    // Free numbers go to unnumbered plants in order: with 2 and 3 given, three unnumbered plants
    // get 1, 4 and 5. Repeated given numbers are left to verifier.
    int libre = 1;
    for (Plante& p : d.plantes)
        if (p.num_fiche == 0) {
            while (pris.contains(libre))
                ++libre;
            p.num_fiche = libre++;
        }
}

// A text passes when it survives a round trip through Windows-1252 unchanged.
bool en_1252(const QString& s) {
    return encodage::depuis_1252(encodage::vers_1252(s)) == s;
}

// The width counts QString characters (UTF-16 units), and the message quotes the whole text.
void texte_valide(const QString& s, int largeur, const QString& ou, const QString& quoi) {
    if (s.size() > largeur)
        faute(ou, QStringLiteral("%1 de %2 caractères, %3 au plus : %4")
                      .arg(quoi)
                      .arg(s.size())
                      .arg(largeur)
                      .arg(s));
    if (!en_1252(s)) faute(ou, QStringLiteral("%1 hors de Windows-1252 : %2").arg(quoi, s));
}

void verifier_criteres(const Donnees& d) {
    for (int c = 1; c <= NB_CRITERES; ++c) {
        const Critere& cr = d.criteres[c];
        const QString ou = QStringLiteral("critère %1").arg(c);
        int max = MAX_VALEURS;
        // Every criterion needs a title and 1 to 20 labels, 1 to 12 for criteria 2, 22 and 23, 1
        // to 4 for 21 and 26; labels are distinct and free of '"'.
        if (c == 2 || c == 22 || c == 23) max = 12; // habit pictures, month letters
        if (c == 21 || c == 26) max = 4;            // rows of four icons
        if (cr.titre.isEmpty() || cr.libelles.isEmpty() || cr.libelles.size() > max)
            faute(ou, QStringLiteral("un titre et 1 à %1 valeurs").arg(max));
        for (const QString& l : cr.libelles + QStringList{cr.titre}) {
            texte_valide(l, 200, ou, QStringLiteral("libellé"));
            if (l.contains('"')) faute(ou, QStringLiteral("guillemet dans « %1 »").arg(l));
        }
        if (QSet<QString>(cr.libelles.begin(), cr.libelles.end()).size() != cr.libelles.size())
            faute(ou, QStringLiteral("libellé répété"));
        // Labels of criterion 10 must begin with a positive number, as in "30 cm"; nombre_en_tete
        // gives 0 otherwise.
        if (c == 10)
            for (const QString& l : cr.libelles)
                if (nombre_en_tete(l) <= 0)
                    faute(ou, QStringLiteral("l'espacement doit commencer par des centimètres : ") + l);
    }
}

// Frame values must be 0..30, and frames 4..9 only take criteria of at most 9 values. Every
// criterion 1..30 must sit in some frame, tabs with an empty title counting too.
void verifier_onglets(const Donnees& d) {
    QSet<int> places;
    for (int t = 1; t <= 10; ++t) {
        const Onglet& o = d.onglets[t];
        const QString ou = QStringLiteral("onglet %1").arg(t);
        if (o.titre.contains('"') || !en_1252(o.titre)) faute(ou, QStringLiteral("titre invalide"));
        for (int k = 1; k <= 9; ++k) {
            const int c = o.cadre[k];
            if (c < 0 || c > NB_CRITERES) faute(ou, QStringLiteral("critère hors de 0..30"));
            if (c > 0 && k > 3 && d.criteres[c].libelles.size() > 9)
                faute(ou, QStringLiteral("le critère %1 a plus de 9 valeurs : cadre 1 à 3").arg(c));
            if (c > 0) places.insert(c);
        }
        // A tall frame takes the place of the two short frames of its column.
        static const int sous[4][2] = {{0, 0}, {4, 6}, {5, 7}, {8, 9}};
        for (int k = 1; k <= 3; ++k)
            if (o.cadre[k] && (o.cadre[sous[k][0]] || o.cadre[sous[k][1]]))
                faute(ou, QStringLiteral("le cadre %1 recouvre les cadres %2 et %3")
                              .arg(k)
                              .arg(sous[k][0])
                              .arg(sous[k][1]));
    }
    for (int c = 1; c <= NB_CRITERES; ++c)
        if (!places.contains(c))
            faute(QStringLiteral("onglets"), QStringLiteral("le critère %1 n'est sur aucun onglet").arg(c));
}

// True when criterion c has any flag in de..a; false when de > a.
bool un_de(const Plante& p, int c, int de, int a) {
    for (int k = de; k <= a; ++k)
        if (p.multi[c][k]) return true;
    return false;
}

// Checks stop at the first fault: family range, genus presence, field widths, Windows-1252 texts,
// value ranges, then the coherence rules.
void verifier_plante(const Donnees& d, const Plante& p) {
    const QString& ou = p.ou;
    if (p.famille < 1 || p.famille > d.familles.size())
        faute(ou, QStringLiteral("famille %1 inconnue").arg(p.famille));
    for (int n = 1; n <= 3; ++n) {
        if (p.genre[n].isEmpty()) faute(ou, QStringLiteral("genre vide en nomenclature %1").arg(n));
        texte_valide(p.genre[n], 40, ou, QStringLiteral("genre"));
        texte_valide(p.espece[n], 70, ou, QStringLiteral("espèce"));
        texte_valide(p.variete[n], 70, ou, QStringLiteral("cultivar"));
    }
    if (p.nom_fr.isEmpty() || p.genre_fr.isEmpty()) faute(ou, QStringLiteral("nom français vide"));
    // Under the French names the genus is the beginning of the name.
    if (!p.nom_fr.startsWith(p.genre_fr))
        faute(ou,
              QStringLiteral("le nom « %1 » ne commence pas par son genre « %2 »").arg(p.nom_fr, p.genre_fr));
    texte_valide(p.nom_fr, 50, ou, QStringLiteral("nom français"));
    texte_valide(p.origine, 150, ou, QStringLiteral("origine"));
    texte_valide(p.obs1, 600, ou, QStringLiteral("observation 1"));
    texte_valide(p.obs2, 600, ou, QStringLiteral("observation 2"));
    for (int n = 1; n <= 4; ++n) {
        texte_valide(p.nom_liste(n), 140, ou, QStringLiteral("nom de liste"));
        if (p.nom_genre(n).contains('"')) faute(ou, QStringLiteral("guillemet dans un genre"));
    }
    if (p.legendes.size() > MAX_PHOTOS) faute(ou, QStringLiteral("9 photographies au plus"));
    for (const QString& l : p.legendes)
        texte_valide(l, 40, ou, QStringLiteral("légende"));
    for (int c = 1; c <= NB_CRITERES; ++c) {
        const int n = int(d.criteres[c].libelles.size());
        if (c <= NB_SIMPLES && (p.crit[c] < 0 || p.crit[c] > n))
            faute(ou, QStringLiteral("critère %1 : valeur %2 hors de 0..%3").arg(c).arg(p.crit[c]).arg(n));
        // A multiple value beyond the label count is any flag from n+1 to 20.
        if (c > NB_SIMPLES && un_de(p, c, n + 1, MAX_VALEURS))
            faute(ou, QStringLiteral("critère %1 : valeur au-delà de %2").arg(c).arg(n));
    }
    // Coherence: the aerial effect goes with an aerial use (values 1..4 of
    // criterion 25), the massed-bed role and aspect with a bed use (5..7).
    const bool aerien = un_de(p, 25, 1, 4), massif = un_de(p, 25, 5, 7);
    if ((p.crit[6] != 0) != aerien)
        faute(ou, QStringLiteral("effet en aérien (c6) sans utilisation en aérien (c25), ou l'inverse"));
    if ((p.crit[3] != 0) != massif || (p.crit[5] != 0) != massif)
        faute(ou, QStringLiteral(
                      "rôle et aspect en massif (c3, c5) sans utilisation en massif (c25), ou l'inverse"));
    // Every other single-choice criterion needs a value, and criteria 21, 22, 25, 26, 29 and 30 at
    // least one flag.
    for (int c = 1; c <= NB_SIMPLES; ++c)
        if (c != 3 && c != 5 && c != 6 && p.crit[c] == 0)
            faute(ou, QStringLiteral("critère %1 sans valeur").arg(c));
    for (int c : {21, 22, 25, 26, 29, 30})
        if (!un_de(p, c, 1, MAX_VALEURS)) faute(ou, QStringLiteral("critère %1 sans valeur").arg(c));
    // When label 1 of criterion 26 is "fleurs" and the plant has it, flowering months (c23) and
    // flower features (c24) are both required.
    if (d.criteres[26].libelles.value(0) == QStringLiteral("fleurs") && p.multi[26][1] &&
        (!un_de(p, 23, 1, 12) || !un_de(p, 24, 1, MAX_VALEURS)))
        faute(ou, QStringLiteral(
                      "attrait « fleurs » sans mois de floraison (c23) ni caractère des fleurs (c24)"));
}

} // namespace

// Also run by synthetique on the generated set.
void verifier(const Donnees& d) {
    verifier_criteres(d);
    verifier_onglets(d);
    for (const Famille& f : d.familles) {
        texte_valide(f.nom, 70, QStringLiteral("familles"), QStringLiteral("nom"));
        texte_valide(f.syn, 140, QStringLiteral("familles"), QStringLiteral("synonymes"));
    }
    for (const QString& t : d.titres_photo)
        if (t.contains('"') || !en_1252(t))
            faute(QStringLiteral("types_photo"), QStringLiteral("titre invalide : ") + t);
    const int nb = int(d.plantes.size());
    if (nb < 1 || nb > MAX_PLANTES)
        throw ErreurSource(QStringLiteral("%1 plantes : 1 à 3000 attendues").arg(nb));
    // Counts per number; the range test comes first and || stops before fiches[] is indexed, so
    // numbers must form a permutation of 1..nb.
    QList<int> fiches(nb + 1, 0);
    for (const Plante& p : d.plantes) {
        verifier_plante(d, p);
        if (p.num_fiche < 1 || p.num_fiche > nb || fiches[p.num_fiche]++)
            faute(p.ou,
                  QStringLiteral("numéro de fiche %1 hors de 1..%2 ou déjà pris").arg(p.num_fiche).arg(nb));
    }
    // For each nomenclature, list names must differ between plants, and a genus may hold at most
    // 999 species.
    for (int n = 1; n <= 4; ++n) {
        QHash<QString, QString> noms;
        QMap<QString, int> genres;
        for (const Plante& p : d.plantes) {
            const QString nom = p.nom_liste(n);
            if (noms.contains(nom))
                faute(
                    p.ou,
                    QStringLiteral("nom « %1 » déjà pris (%2), nomenclature %3").arg(nom, noms[nom]).arg(n));
            noms.insert(nom, p.ou);
            ++genres[p.nom_genre(n)];
        }
        QStringList tries;
        for (auto it = genres.cbegin(); it != genres.cend(); ++it) {
            if (it.value() >= 1000)
                faute(QStringLiteral("nomenclature %1").arg(n),
                      QStringLiteral("plus de 999 espèces dans ") + it.key());
            tries << it.key();
        }
        // Two genera that the sorted list cannot tell apart would share a place.
        std::sort(tries.begin(), tries.end(),
                  [](const QString& a, const QString& b) { return plateforme::comparer_alpha(a, b) < 0; });
        // After sorting, any two neighbours that comparer_alpha ranks equal, though distinct as
        // QMap keys, are rejected.
        for (qsizetype i = 1; i < tries.size(); ++i)
            if (plateforme::comparer_alpha(tries[i - 1], tries[i]) == 0)
                faute(QStringLiteral("nomenclature %1").arg(n),
                      QStringLiteral("genres confondus par le tri : %1, %2").arg(tries[i - 1], tries[i]));
    }
}

// Plants come last since they refer to criteria labels and family names; nothing is returned until
// verifier passes.
Donnees lire_source(const QString& dossier) {
    Donnees d;
    lire_criteres(d, dossier);
    lire_familles(d, dossier);
    lire_onglets(d, dossier);
    lire_types_photo(d, dossier);
    lire_plantes(d, dossier);
    verifier(d);
    return d;
}

} // namespace exemple
