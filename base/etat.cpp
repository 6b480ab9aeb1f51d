/*
 * Builds the shared state with do-nothing interface and search services, so the pointers are never
 * null before start-up, and gives checked access to selection rows.
 */
#include "etat.h"

#include "cote_recherche.h"
#include "erreur.h"
#include "ihm.h"

namespace {
Ihm ihm_muette;
CoteRecherche recherche_muette;
} // namespace

Etat::Etat() : ihm(&ihm_muette), recherche(&recherche_muette) {
    ztimer.setInterval(10);
    ztimer.setSingleShot(true);
    prec_timer.setInterval(10);
    prec_timer.setSingleShot(true);
    suiv_timer.setInterval(10);
    suiv_timer.setSingleShot(true);
    photo_timer.setInterval(1000);
    fiche.cu_val[0] = QStringLiteral("Plantation :");
}

std::array<qint16, 3>& Etat::ligne_sel(qint32 plante) {
    // With sel holding rows 0..3, plant 5 throws ERR_INDICE.
    if (plante < 0 || plante >= qint64(sel.size()))
        throw Erreur(ERR_INDICE, QStringLiteral("plante %1").arg(plante));
    return sel[size_t(plante)];
}
