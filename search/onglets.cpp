/*
 * Loads the tab layout from the data file and clears the criteria choices, both kept in Etat:
 * captions in lab_ongl, frame criteria in ongl_crit, choices in crit_val and crit_multi.
 */
#include "onglets.h"

#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_texte.h"

void lit_onglets(Etat& etat) {
    const QString chemin = fichier_donnees(etat, QStringLiteral(".mnu"));
    LecteurTexte l(chemin);
    // The first item of the file is read and not kept.
    l.lire_texte();
    for (int t = 1; t <= 10; ++t) {
        // Each tab's record opens with an item that is skipped.
        l.lire_variant();
        etat.lab_ongl[t] = l.lire_texte();
        for (int k = 1; k <= 9; ++k) {
            const qint16 c = l.lire_entier();
            // A frame shows one of the thirty criteria, or nothing.
            if (c < 0 || c > 30)
                throw Erreur::de_fichier(ERR_INDICE, chemin, QStringLiteral("onglet %1, cadre %2").arg(t).arg(k));
            etat.ongl_crit[t][k] = c;
        }
    }
}

void raz_crit(Etat& etat) {
    for (int c = 1; c <= 20; ++c)
        etat.crit_val[c] = 0;
    for (int c = 21; c <= 30; ++c)
        for (int k = 1; k <= 20; ++k)
            etat.crit_multi[c][k] = 0;
    for (int t = 1; t <= 10; ++t)
        etat.ongl_crit[t][0] = 0;
}
