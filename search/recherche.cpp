#include "recherche.h"

#include "etat.h"
#include "onglets.h"
#include "selection.h"

// The multicriteria window itself comes later; loading it reads its tab file.
void Recherche::charger_f_rech(Etat& etat) {
    lit_onglets(etat);
    etat.ongl_cour = 1;
}
void Recherche::raz_crit(Etat& etat) { ::raz_crit(etat); }
void Recherche::remp_liste_sel(Etat& etat) { ::remp_liste_sel(etat); }
void Recherche::ajoute_sel(Etat& etat) { ::ajoute_sel(etat); }
