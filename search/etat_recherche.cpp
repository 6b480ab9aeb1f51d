/*
 * Holds the search side's state inside the program state, made on first request, and records a
 * dialog's answer before hiding it.
 */
#include "etat_recherche.h"

#include "etat.h"

namespace {
IhmRecherche ihm_muette;
void detruire(EtatRecherche* e) {
    delete e;
}
} // namespace

EtatRecherche::EtatRecherche() : ihm(&ihm_muette) {}

IhmRecherche* ihm_recherche_muette() {
    return &ihm_muette;
}

void repondre(Etat& etat, Dialogue d, qint16 reponse) {
    etat.dial_ret = reponse;
    etat_rech(etat).ihm->cacher(d);
}

EtatRecherche& etat_rech(Etat& etat) {
    // Owned with detruire as its deleter.
    if (!etat.etat_rech) etat.etat_rech = {new EtatRecherche, &detruire};
    return *etat.etat_rech;
}
