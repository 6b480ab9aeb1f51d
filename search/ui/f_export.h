#pragma once
// "Exporte sélection": the columns, separator, file type and file name of
// the export. Hidden, never unloaded, so the choices last the whole run.
#include "dialogue_recherche.h"

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class f_export : public DialogueRecherche {
    Q_OBJECT
  public:
    f_export(Etat& etat, QWidget* principale);
    void rafraichir() override;

  protected:
    void sur_activation() override;

  private:
    QLabel* Label1_;
    QFrame* Picture1_;
    QLineEdit* exp_name_;
    QLabel* ext_;
    QLabel* Label3_;
    QLabel* avertiss_;
    QGroupBox* Frame3_;
    QGroupBox* Frame2_;
    QGroupBox* Frame1_;
    std::array<QCheckBox*, 8> op1_{};
    std::array<QRadioButton*, 3> op2_{};
    std::array<QRadioButton*, 3> op3_{};
    QPushButton* bout_annul_;
    QPushButton* bout_ok_;
};
