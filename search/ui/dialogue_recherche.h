#pragma once
// What the search side's dialogs share: white, fixed size in twips, the
// data set's background picture, centred on the main window at each
// activation, and closed by the title-bar close box (or Escape) as by their
// cancel button, so that no command acts on a stale answer.
#include "cote_recherche.h"

#include <QDialog>
#include <QPixmap>

struct Etat;

class DialogueRecherche : public QDialog {
    Q_OBJECT
  public:
    // annule: the value the cancel button leaves in dial_ret.
    DialogueRecherche(Etat& etat, Dialogue id, qint16 annule, QWidget* principale);

    Dialogue id() const { return id_; }
    // The data set's picture rep_data & "fd_bt.jpg"; empty when it is missing.
    static QPixmap fond_fd_bt(const Etat& etat);
    // Centres a window on the main window, in twips as the designs compute it.
    static void centrer_sur(QWidget* fenetre, QWidget* principale);
    // Shows the state again.
    virtual void rafraichir() {}
    // The activate handler: centring first, then the window's own step.
    void activer();

  protected:
    virtual void sur_activation() {}
    // Client area in twips, fixed.
    void taille_twips(int largeur, int hauteur);
    // rep_data & "fd_bt.jpg" as background; white when the picture is missing.
    void fond_donnees();
    // Centres the window on the main window, in twips as the designs compute it.
    void centrer();
    void reject() override;
    void paintEvent(QPaintEvent* e) override;

    Etat& etat_;

  private:
    Dialogue id_;
    qint16 annule_;
    QWidget* principale_;
    QPixmap fond_;
};
