#pragma once
// The message window "Aucune sélection  en cours ...": shown modally when
// the selection to print or export is empty; "Ok", a click on the message
// or its close box takes it away. It answers nothing.
#include "dialogue_recherche.h"

class QLabel;
class QPushButton;

class f_messag : public DialogueRecherche {
    Q_OBJECT
  public:
    f_messag(Etat& etat, QWidget* principale);

  protected:
    // The close box only closes it: dial_ret stays as it was.
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    QLabel* Label1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};
