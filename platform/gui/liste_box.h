#pragma once
// A list box that shows a ListeTriee. The model owns the items and the
// selected index; the box mirrors it and reports the user's actions, in the
// order of the window designs: the selection moves to the clicked item and
// its click is reported before the mouse-down report, and a key is reported
// before the list moves its selection for it. A list box moves its own
// selection on every key, Up and Down included, unless its handler takes
// those two over.
#include "liste_triee.h"

#include <QListWidget>

namespace plateforme {

class ListeBox : public QListWidget {
    Q_OBJECT
  public:
    ListeBox(ListeTriee& modele, QWidget* parent = nullptr);
    ListeTriee& modele() { return modele_; }
    // Shows the model again when it changed.
    void synchroniser();
    // When true, Up and Down are only reported: the handler of touche()
    // moves the selection itself (the species lists step to the next genus
    // at their ends).
    void fleches_au_gestionnaire(bool oui) { fleches_au_gestionnaire_ = oui; }
    // When true, a click on the item already selected is reported as a
    // click too, not only a click that moves the selection.
    void clic_sur_la_ligne_choisie(bool oui) { clic_sur_la_ligne_choisie_ = oui; }

  signals:
    // The selection changed by a click or a key (the model already holds
    // it), or a click on the selected item where that is reported.
    void clic();
    // A mouse button went down over the list (button 1 left, 2 right; shift 1, 2, 4).
    void appui(int bouton, int shift);
    // A key went down (Windows key codes: 38 Up, 40 Down, 13 Enter).
    void touche(int code, int shift);
    void survol();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void montrer_index();
    ListeTriee& modele_;
    quint64 version_ = ~quint64(0);
    bool en_synchro_ = false;
    bool fleches_au_gestionnaire_ = false;
    bool clic_sur_la_ligne_choisie_ = false;
};

} // namespace plateforme
