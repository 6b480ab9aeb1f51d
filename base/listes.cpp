#include "listes.h"

#include "boutons.h"
#include "cote_recherche.h"
#include "erreur.h"
#include "etat.h"
#include "fiche.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "ihm.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString AIDE_AJOUT = QStringLiteral("Maj+Clic Ajoute à la Sélection");

void verifier_page(int page) {
    if (page < 0 || page > 2) throw Erreur(ERR_INDICE, QStringLiteral("page %1").arg(page));
}

QString fichier_liste(const Etat& etat, const char* ext, int n) {
    return etat.rep_data + etat.nom_base + QLatin1String(ext) + QString::number(n);
}

// A plant number read from a species list names a row of sel.
bool plante_valide(const Etat& etat, qint32 num) {
    return num >= 1 && num <= etat.lignes_sel();
}

// Fields of a t_liste record.
constexpr int LARGEUR_NOM = 140;
constexpr int OFFSET_NUM = 140;
constexpr int OFFSET_IDX_GENRE = 142;

// The name shown by a species list: the record's text without its padding.
QString nom_affiche(QByteArrayView enreg) {
    int n = LARGEUR_NOM;
    while (n > 0 && (enreg.at(n - 1) == ' ' || enreg.at(n - 1) == '\0'))
        --n;
    return champ::texte(enreg, 0, n);
}

void changer_messag(Etat& etat, const QString& texte) {
    if (etat.fiche.messag == texte) return;
    etat.fiche.messag = texte;
    etat.ihm->rafraichir(Zone::Fiche);
}

// The page that holds the genus to step from: the full list while it is
// shown, else the selection page.
int page_pas(const Etat& etat) {
    const int p = etat.page_liste;
    if (p >= 0 && p <= 2 && etat.panneau.liste[size_t(p)]) return p;
    return 1;
}

struct Entree {
    QString nom;
    qint32 numero;
};

// Puts the entries in the list's alphabetical order, equal texts kept in
// their order, so that adding them one by one each lands at the end (or
// before its equals, as it would have) and the list never shifts its items.
// Only an ordering hint: the list still places every entry itself.
void ordonner(std::vector<Entree>& entrees) {
    std::vector<std::pair<QString, size_t>> cles;
    cles.reserve(entrees.size());
    for (size_t i = 0; i < entrees.size(); ++i)
        cles.emplace_back(plateforme::cle_alpha(entrees[i].nom), i);
    if (std::is_sorted(cles.begin(), cles.end())) return;
    std::sort(cles.begin(), cles.end());
    std::vector<Entree> r;
    r.reserve(entrees.size());
    for (const auto& c : cles)
        r.push_back(std::move(entrees[c.second]));
    entrees = std::move(r);
}

} // namespace

void remp_liste_gen(Etat& etat, qint16 page, qint16 n) {
    verifier_page(page);
    if (n < 1 || n > 4) throw Erreur(ERR_INDICE, QStringLiteral("nomenclature %1").arg(n));
    etat.nomencl = n;
    for (int i = 1; i <= 3; ++i)
        etat.menu4_coche[size_t(i)] = (i == n);
    etat.ihm->rafraichir(Zone::Menus);

    plateforme::ListeTriee& liste = etat.panneau.liste_gen[size_t(page)];
    liste.vider();
    etat.ihm->rafraichir(Zone::Liste, page);

    // The whole file is read and checked before the list takes any genus, so
    // a bad file leaves the list empty rather than half filled.
    std::vector<Entree> genres;
    const QString chemin = fichier_liste(etat, ".gn", n);
    en_lisant(chemin, [&] {
        LecteurTexte fichier(chemin);
        const qint32 maxi = qint32(etat.nb_esp) + 1;
        while (qint32(genres.size()) < maxi && !fichier.fin()) {
            const Variant nom = fichier.lire_variant();
            // A blank line at the very end is no genus.
            if (nom.vide() && fichier.fin()) break;
            const qint64 premier = fichier.lire_variant().long_();
            const qint64 nombre = fichier.lire_variant().long_();
            const auto ligne = [&] {
                return QStringLiteral("%1, %2, %3").arg(nom.texte).arg(premier).arg(nombre);
            };
            if (nombre < 0 || nombre >= 1000 || (premier < 1 && nombre > 0))
                throw Erreur(ERR_INDICE, ligne());
            qint64 numero = premier * 1000 + nombre;
            if (nombre == 0) {
                // A genus without species never reads its first record: any
                // first number will do, one that fits nothing is kept as 0.
                if (premier < 1 || numero > std::numeric_limits<qint32>::max()) numero = 0;
            } else if (numero > std::numeric_limits<qint32>::max()) {
                throw Erreur(ERR_DEPASSEMENT, ligne());
            }
            genres.push_back({nom.texte, qint32(numero)});
        }
    });
    ordonner(genres);
    for (const Entree& g : genres)
        liste.ajouter(g.nom, g.numero);
    etat.ihm->rafraichir(Zone::Liste, page);
    if (liste.nombre() > 0) choisir_genre(etat, page, 0);
}

void charge_idx_genre(Etat& etat) {
    const qint32 n = etat.lignes_sel();
    // A plant that no record names has no genus (-1), so it never brings a
    // stray genus onto the selection page.
    for (qint32 i = 1; i <= n; ++i)
        etat.sel[size_t(i)][1] = -1;
    FichierRec fichier(fichier_liste(etat, ".en", etat.nomencl), t_liste::LONGUEUR);
    const qint64 dernier = qMin<qint64>(etat.nb_esp, fichier.nombre());
    // The whole records of the file, many in one read rather than a seek and
    // a read each: start-up goes through the file twice.
    constexpr qint64 PAR_BLOC = 1024;
    QByteArray bloc;
    QByteArrayView enreg;
    for (qint64 i = 1; i <= dernier; i += PAR_BLOC) {
        bloc = fichier.lire_bloc(i, qMin(PAR_BLOC, dernier - i + 1));
        for (qint64 k = 0; k < bloc.size() / t_liste::LONGUEUR; ++k) {
            enreg = QByteArrayView(bloc).sliced(k * t_liste::LONGUEUR, t_liste::LONGUEUR);
            // Records naming no plant of the base are skipped.
            const qint16 num = champ::entier(enreg, OFFSET_NUM);
            if (plante_valide(etat, num)) etat.sel[size_t(num)][1] = champ::entier(enreg, OFFSET_IDX_GENRE);
        }
    }
    if (!enreg.isEmpty()) etat.rec_liste = t_liste::lire(enreg);
}

void remp_liste_esp(Etat& etat, qint16 page, qint32 premier, qint32 nombre) {
    verifier_page(page);
    plateforme::ListeTriee& liste = etat.panneau.liste_esp[size_t(page)];
    liste.vider();
    if (nombre > 0 && premier < 1) throw Erreur(ERR_INDICE, QStringLiteral("espèce %1").arg(premier));
    std::vector<Entree> membres;
    {
        FichierRec fichier(fichier_liste(etat, ".en", etat.nomencl), t_liste::LONGUEUR);
        // Records past the end of the file are not read: they would name no
        // plant, and rec_liste keeps the last record the file holds.
        const qint64 dernier = qMin<qint64>(qint64(premier) + nombre - 1, fichier.nombre());
        const bool inverser = etat.op1[3] != 0;
        // The genus's records in one read, not a seek and a read each.
        const QByteArray bloc =
            dernier >= premier ? fichier.lire_bloc(premier, dernier - premier + 1) : QByteArray();
        QByteArrayView enreg;
        for (qint64 k = 0; k < bloc.size() / t_liste::LONGUEUR; ++k) {
            enreg = QByteArrayView(bloc).sliced(k * t_liste::LONGUEUR, t_liste::LONGUEUR);
            const qint16 num = champ::entier(enreg, OFFSET_NUM);
            if (!plante_valide(etat, num)) continue;
            bool membre = true;
            if (page == 1) {
                const qint16 marque = etat.sel[size_t(num)][0];
                membre = inverser ? marque != -1 : marque != 0;
            } else if (page == 2) {
                membre = size_t(num) < etat.serie_marq.size() && etat.serie_marq[size_t(num)] != 0;
            }
            if (membre) membres.push_back({nom_affiche(enreg), num});
        }
        if (!enreg.isEmpty()) etat.rec_liste = t_liste::lire(enreg);
    }
    ordonner(membres);
    for (const Entree& m : membres)
        liste.ajouter(m.nom, m.numero);
    etat.ihm->rafraichir(Zone::Liste, page);
    if (liste.nombre() > 0) choisir_espece(etat, page, 0);
}

void nav_liste(Etat& etat, qint16 page, int touche) {
    verifier_page(page);
    etat.cpt_auto = 0;
    const plateforme::ListeTriee& liste = etat.panneau.liste_esp[size_t(page)];
    if (touche == TOUCHE_HAUT && liste.index() == 0)
        etat.prec_timer.start();
    else if (touche == TOUCHE_BAS && liste.index() == liste.nombre() - 1)
        etat.suiv_timer.start();
}

void choisir_genre(Etat& etat, int page, int index) {
    verifier_page(page);
    etat.panneau.liste_gen[size_t(page)].fixer_index(index);
    etat.ihm->rafraichir(Zone::Liste, page);
    liste_gen_Click(etat, page);
}

void choisir_espece(Etat& etat, int page, int index) {
    verifier_page(page);
    etat.panneau.liste_esp[size_t(page)].fixer_index(index);
    etat.ihm->rafraichir(Zone::Liste, page);
    liste_esp_Click(etat, page);
}

void liste_gen_Click(Etat& etat, int page) {
    verifier_page(page);
    const plateforme::ListeTriee& liste = etat.panneau.liste_gen[size_t(page)];
    if (etat.maj_auto || liste.index() < 0) return;
    const qint32 code = liste.numero(liste.index());
    remp_liste_esp(etat, qint16(page), code / 1000, code % 1000);
}

void liste_esp_Click(Etat& etat, int page) {
    verifier_page(page);
    const plateforme::ListeTriee& liste = etat.panneau.liste_esp[size_t(page)];
    if (etat.maj_auto || liste.index() < 0) return;
    etat.esp_cour = liste.numero(liste.index());
    charge_fiche(etat);
}

void liste_esp_MouseDown(Etat& etat, int page, int bouton, int shift) {
    (void)bouton;
    verifier_page(page);
    const plateforme::ListeTriee& liste = etat.panneau.liste_esp[size_t(page)];
    if (liste.index() < 0) return;
    etat.esp_cour = liste.numero(liste.index());
    if (shift == 1) {
        exec_bout_fich(etat, 4, 0);
    } else if (shift == 2) {
        etat.panneau.aff1 = QString::number(etat.esp_cour);
        etat.panneau.aff2 = QString::number(etat.rec_esp.num_fiche);
        etat.ihm->rafraichir(Zone::Panneau);
    }
}

void liste_esp_KeyDown(Etat& etat, int page, int touche) {
    nav_liste(etat, qint16(page), touche);
    // Then the list moves its selection as a list box does.
    const plateforme::ListeTriee& liste = etat.panneau.liste_esp[size_t(page)];
    const int i = liste.index();
    if (liste.nombre() == 0) return;
    if (touche == TOUCHE_HAUT && i != 0)
        choisir_espece(etat, page, i < 0 ? 0 : i - 1);
    else if (touche == TOUCHE_BAS && i < liste.nombre() - 1)
        choisir_espece(etat, page, i + 1);
}

void liste_esp_MouseMove(Etat& etat, int page) {
    verifier_page(page);
    changer_messag(etat, page == 0 ? AIDE_AJOUT : QString());
}

void liste_gen_MouseMove(Etat& etat, int page) {
    verifier_page(page);
    changer_messag(etat, QString());
}

void prec_timer_Timer(Etat& etat) {
    etat.prec_timer.stop();
    const int p = page_pas(etat);
    const int g = etat.panneau.liste_gen[size_t(p)].index();
    if (g > 0) {
        choisir_genre(etat, p, g - 1);
        choisir_espece(etat, p, 0);
    }
}

void suiv_timer_Timer(Etat& etat) {
    const int p = page_pas(etat);
    etat.suiv_timer.stop();
    const plateforme::ListeTriee& genres = etat.panneau.liste_gen[size_t(p)];
    const int g = genres.index();
    if (g != genres.nombre() - 1) {
        choisir_genre(etat, p, g + 1);
        choisir_espece(etat, p, 0);
    }
}
