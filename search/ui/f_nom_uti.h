#pragma once
// The name dialog "Nomenclature": family, genus, species and cultivar, each
// searched by its beginning, and a French-name row that stays hidden.
#include "dialogue_recherche.h"

#include <array>

class QLabel;
class QPushButton;
namespace controles_texte {
class ZoneTexte;
}

class f_nom_uti : public DialogueRecherche {
    Q_OBJECT
  public:
    f_nom_uti(Etat& etat, QWidget* principale);
    void rafraichir() override;

  protected:
    // Form_Activate after the centring: the nomenclature rule.
    void sur_activation() override;

  private:
    controles_texte::ZoneTexte *vfam_, *vgen_, *vesp_, *vvar_, *vnfr_;
    QPushButton *cherch_, *annul_;
};
