#pragma once
// The "Question ..." dialog: the search described in words, its four
// options "Texte", "Multicritère", "Base entière" (authoring mode only) and
// "Inverser", and the buttons "Multicritère ...", "Annule" and "Cherche".
// It mirrors the description and etat.op1; its logic is search/description.
#include "dialogue_recherche.h"

#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

class f_crit : public DialogueRecherche {
    Q_OBJECT
  public:
    f_crit(Etat& etat, QWidget* principale);

    void rafraichir() override;

  protected:
    void sur_activation() override;

  private:
    QListWidget* Liste1_ = nullptr;
    std::array<QCheckBox*, 4> op1_{};
    std::array<QPushButton*, 3> bout_{};
};
