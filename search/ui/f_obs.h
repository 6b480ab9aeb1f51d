#pragma once
// The observation dialog "Observations": a text for each of the plant's two
// observation texts; either one found is enough.
#include "dialogue_recherche.h"

#include <array>

class QPushButton;
namespace controles_texte {
class ZoneTexte;
}

class f_obs : public DialogueRecherche {
    Q_OBJECT
  public:
    f_obs(Etat& etat, QWidget* principale);
    void rafraichir() override;

  private:
    std::array<controles_texte::ZoneTexte*, 3> lobs_{}; // 1, 2
    QPushButton *cherch_, *annul_;
};
