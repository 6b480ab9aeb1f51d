/*
 * Recherche answers each call of the CoteRecherche interface by passing it on to the search
 * function of the same name, or to the interface held by etat_rech(etat). rechercher picks one
 * search from the Recherche_ value.
 */
#include "recherche.h"

#include "criteres.h"
#include "description.h"
#include "dialogues_texte.h"
#include "etat.h"
#include "etat_recherche.h"
#include "export_selection.h"
#include "impression_sel.h"
#include "index_crit.h"
#include "messages.h"
#include "multicritere.h"
#include "onglets.h"
#include "selection.h"
#include "serie.h"
#include "textes.h"

void Recherche::charger_f_rech(Etat& etat) {
    f_rech_Form_Load(etat);
}
void Recherche::montrer(Etat& etat, Dialogue d) {
    etat_rech(etat).ihm->montrer_modal(etat, d);
}
// The leading :: is needed here: without it, the name would find this member itself and call it
// again.
void Recherche::cocher_op1(Etat& etat, int index, qint16 valeur) {
    ::cocher_op1(etat, index, valeur);
}
void Recherche::decocher_op2(Etat& etat) {
    ::decocher_op2(etat);
}
// Shown and drawn at once; drawing it is the start of the search.
void Recherche::f_mess(Etat& etat, bool visible) {
    etat_rech(etat).ihm->f_mess(visible);
    // Only showing runs the paint handler, so hiding the window saves no selection.
    if (visible) f_mess_Form_Paint(etat);
}
void Recherche::raz_crit(Etat& etat) {
    ::raz_crit(etat);
}
void Recherche::remp_liste_sel(Etat& etat) {
    ::remp_liste_sel(etat);
}
void Recherche::ajoute_sel(Etat& etat) {
    ::ajoute_sel(etat);
}
void Recherche::lance_serie(Etat& etat) {
    ::lance_serie(etat);
}
void Recherche::remp_liste_serie(Etat& etat) {
    ::remp_liste_serie(etat);
}
void Recherche::ouvre_crit(Etat& etat, int index) {
    ::ouvre_crit(etat, qint16(index));
}
void Recherche::sauve_crit(Etat& etat, int index) {
    ::sauve_crit(etat, qint16(index));
}
void Recherche::imp_sel(Etat& etat) {
    ::imp_sel(etat);
}
// The export settings come from etat_rech(etat).exp.
void Recherche::exporte_selection(Etat& etat) {
    ::exporte_selection(etat, etat_rech(etat).exp);
}
void Recherche::detruire_dialogues_texte(Etat& etat) {
    ::detruire_dialogues_texte(etat);
}
void Recherche::rechercher(Etat& etat, Recherche_ r) {
    switch (r) {
    case Recherche_::rech_nom:
        rech_nom(etat);
        break;
    case Recherche_::rech_phy:
        rech_phy(etat);
        break;
    case Recherche_::rech_obs:
        rech_obs(etat);
        break;
    case Recherche_::rech_cu:
        rech_cu(etat);
        break;
    // rech_cm works on the marks that rech_cu has just left, so callers run rech_cu first.
    case Recherche_::rech_cm:
        rech_cm(etat);
        break;
    // Any other value does nothing.
    default:
        break;
    }
}
