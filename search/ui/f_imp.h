#pragma once
// "Imprime sélection": the description of the search, editable before the
// selection list is printed.
#include "dialogue_recherche.h"

class QPlainTextEdit;
class QPushButton;

class f_imp : public DialogueRecherche {
    Q_OBJECT
  public:
    f_imp(Etat& etat, QWidget* principale);
    void rafraichir() override;

  protected:
    void sur_activation() override;

  private:
    QPlainTextEdit* Text1_;
    QPushButton* Command1_[2];
    bool maj_ = false;
};
