#pragma once
// The origin dialog "Origine": one text that the plant's origin contains.
#include "dialogue_recherche.h"

class QPushButton;
namespace controles_texte {
class ZoneTexte;
}

class f_phy : public DialogueRecherche {
    Q_OBJECT
  public:
    f_phy(Etat& etat, QWidget* principale);
    void rafraichir() override;

  private:
    controles_texte::ZoneTexte* lphy_;
    QPushButton *cherch_, *annul_;
};
