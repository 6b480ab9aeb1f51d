/*
 * Declares Recherche's sixteen overrides of CoteRecherche, each taking the shared Etat. The plant
 * base reaches the search side only through these calls, and each one hands its work on to the
 * search code.
 */
#pragma once
// The search side as the plant base sees it.
#include "cote_recherche.h"

class Recherche : public CoteRecherche {
  public:
    void charger_f_rech(Etat& etat) override;
    void montrer(Etat& etat, Dialogue d) override;
    void cocher_op1(Etat& etat, int index, qint16 valeur) override;
    void decocher_op2(Etat& etat) override;
    void f_mess(Etat& etat, bool visible) override;
    void rechercher(Etat& etat, Recherche_ r) override;
    void raz_crit(Etat& etat) override;
    void remp_liste_sel(Etat& etat) override;
    void ajoute_sel(Etat& etat) override;
    void lance_serie(Etat& etat) override;
    void remp_liste_serie(Etat& etat) override;
    void ouvre_crit(Etat& etat, int index) override;
    void sauve_crit(Etat& etat, int index) override;
    void imp_sel(Etat& etat) override;
    void exporte_selection(Etat& etat) override;
    void detruire_dialogues_texte(Etat& etat) override;
};
