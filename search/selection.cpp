#include "selection.h"

#include "boutons.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "fichier_texte.h"
#include "ihm.h"
#include "listes.h"

#include <vector>

namespace {

// The same genus on a page once: a new entry equal to the one after it goes.
void sans_doublon(plateforme::ListeTriee& liste, int k) {
    if (k >= 0 && k < liste.nombre() - 1 && liste.texte(k + 1) == liste.texte(k)) liste.retirer(k);
}

} // namespace

void ajoute_genre_page(Etat& etat, int page, int g) {
    if (page < 0 || page > 2) throw Erreur(ERR_INDICE, QStringLiteral("page %1").arg(page));
    const plateforme::ListeTriee& complete = etat.panneau.liste_gen[0];
    // A genus position that the full list does not hold brings no entry.
    if (g < 0 || g >= complete.nombre()) return;
    plateforme::ListeTriee& liste = etat.panneau.liste_gen[size_t(page)];
    // Copies: adding to the page's list may not touch the full list, but
    // page may be 0 itself.
    const QString texte = complete.texte(g);
    const qint32 numero = complete.numero(g);
    sans_doublon(liste, liste.ajouter(texte, numero));
}

void remp_liste_sel(Etat& etat) {
    memo_sel(etat, QStringLiteral("rt"));
    etat.panneau.liste[1] = true;
    if (etat.page_liste >= 0 && etat.page_liste <= 2 && etat.page_liste != 1)
        etat.panneau.liste[size_t(etat.page_liste)] = false;
    etat.ihm->rafraichir(Zone::Panneau);
    etat.panneau.liste_esp[1].vider();
    etat.nb_sel = 0;
    {
        MajAuto garde(etat);
        etat.panneau.liste_gen[1].vider();
        const qint32 n = etat.lignes_sel();
        const bool serie = etat.page_liste == 2;
        const bool inverser = etat.op1[3] != 0;
        // A genus position met again would only add an entry and remove it.
        std::vector<bool> vu(size_t(etat.panneau.liste_gen[0].nombre()), false);
        for (qint32 i = 1; i <= n; ++i) {
            std::array<qint16, 3>& ligne = etat.sel[size_t(i)];
            bool sur_page;
            if (serie) {
                // Plants outside the series leave the selection.
                const bool dans_serie =
                    size_t(i) < etat.serie_marq.size() && etat.serie_marq[size_t(i)] == -1;
                if (!dans_serie) ligne[0] = 0;
                sur_page = ligne[0] != 0;
            } else {
                sur_page = inverser ? ligne[0] != -1 : ligne[0] != 0;
            }
            if (sur_page) {
                ++etat.nb_sel;
                const qint16 g = ligne[1];
                if (g >= 0 && size_t(g) < vu.size() && !vu[size_t(g)]) {
                    vu[size_t(g)] = true;
                    ajoute_genre_page(etat, 1, g);
                }
            }
        }
    }
    etat.ihm->rafraichir(Zone::Liste, 1);
    if (etat.panneau.liste_gen[1].nombre() > 0) choisir_genre(etat, 1, 0);
    exec_bout_fich(etat, 3, 0);
    etat.panneau.aff1 = QString::number(etat.nb_sel);
    etat.ihm->rafraichir(Zone::Panneau);
}

void ajoute_sel(Etat& etat) {
    const qint32 plante = etat.esp_cour;
    if (plante < 1 || plante > etat.lignes_sel()) return;
    std::array<qint16, 3>& ligne = etat.sel[size_t(plante)];
    if (ligne[0] != 0) return;
    const int p = etat.page_liste;
    if (p >= 0 && p <= 2) {
        const plateforme::ListeTriee& complete = etat.panneau.liste_gen[size_t(p)];
        const int g = complete.index();
        // The genus selected on the full-list page; none selected, no entry.
        if (g >= 0) {
            const QString texte = complete.texte(g);
            const qint32 numero = complete.numero(g);
            plateforme::ListeTriee& liste = etat.panneau.liste_gen[1];
            sans_doublon(liste, liste.ajouter(texte, numero));
            etat.ihm->rafraichir(Zone::Liste, 1);
        }
    }
    ligne[0] = -1;
    ++etat.nb_sel;
    etat.panneau.aff1 = QString::number(etat.nb_sel);
    etat.ihm->rafraichir(Zone::Panneau);
}

void memo_sel(Etat& etat, const QString& mode) {
    if (!etat.garder_sel) return;
    const QString chemin = etat.rep_uti + QStringLiteral("memo1.tmp");
    const qint32 n = etat.lignes_sel();
    EtatRecherche::MemoSel& memo = etat_rech(etat).memo;
    if (mode == QLatin1String("sv")) {
        std::vector<qint16> marques(size_t(qMax<qint32>(n, 0)));
        for (qint32 i = 1; i <= n; ++i)
            marques[size_t(i - 1)] = etat.sel[size_t(i)][0];
        // Marks already kept in memory for want of their file: nothing new
        // to save, nor to tell again within the same search.
        if (memo.en_memoire && memo.chemin == chemin && memo.marques == marques) return;
        try {
            EcrivainTexte fichier(chemin);
            for (const qint16 m : marques)
                fichier.ligne(int(m));
            fichier.fermer();
            memo = {};
        } catch (const Erreur& e) {
            // A user folder that cannot be written loses nothing: the marks
            // stay in memory for the search under way, and the user is told.
            memo = {true, chemin, std::move(marques)};
            etat.ihm->message(QStringLiteral("La sélection à garder n'a pas pu être enregistrée dans le "
                                             "fichier\r\n") +
                                  chemin_lisible(chemin) + QStringLiteral("\r\n") + Erreur::signification(e.numero()) +
                                  QStringLiteral(" (N° %1).\r\n").arg(e.numero()) +
                                  QStringLiteral("Elle est gardée en mémoire : le résultat de la recherche "
                                                 "s'y ajoute."),
                              MB_CRITIQUE, QStringLiteral("Erreur"));
        }
    } else if (mode == QLatin1String("rt")) {
        if (memo.en_memoire && memo.chemin == chemin) {
            const qint32 m = qMin(n, qint32(memo.marques.size()));
            for (qint32 i = 1; i <= m; ++i)
                etat.sel[size_t(i)][0] = qint16(etat.sel[size_t(i)][0] | memo.marques[size_t(i - 1)]);
            return;
        }
        // A missing, unreadable or short file merges what it holds; the
        // marks it lacks count as 0.
        try {
            LecteurTexte fichier(chemin);
            for (qint32 i = 1; i <= n && !fichier.fin(); ++i) {
                const Variant v = fichier.lire_variant();
                qint16 marque = 0;
                try {
                    marque = v.entier();
                } catch (const Erreur&) {
                    // A number beyond 16 bits is no mark.
                }
                etat.sel[size_t(i)][0] = qint16(etat.sel[size_t(i)][0] | marque);
            }
        } catch (const Erreur&) {
        }
    }
}
