#pragma once
// The search side as the plant base sees it.
#include "cote_recherche.h"

class Recherche : public CoteRecherche {
  public:
    void remp_liste_sel(Etat& etat) override;
    void ajoute_sel(Etat& etat) override;
};
