#pragma once
// The search side's windows: each is made at its first use and kept, hidden,
// until the logic unloads it.
#include "dialogue_recherche.h"
#include "f_mess.h"
#include "ihm_recherche.h"

#include <QMap>
#include <QPointer>

struct Etat;
class QWidget;

class FenetresRecherche : public IhmRecherche {
  public:
    FenetresRecherche(Etat& etat, QWidget* principale);
    ~FenetresRecherche() override;

    void montrer_modal(Etat& etat, Dialogue d) override;
    void cacher(Dialogue d) override;
    void detruire(Dialogue d) override;
    void rafraichir(Dialogue d) override;
    void f_mess(bool visible) override;

    // The window of a dialog, made when it does not exist yet.
    DialogueRecherche* fenetre(Dialogue d);
    // The window when it exists, else null.
    DialogueRecherche* existante(Dialogue d) const { return fenetres_.value(d); }
    // The progress window once it has been shown, else null.
    ::f_mess* fenetre_mess() const { return mess_; }

  private:
    DialogueRecherche* creer(Dialogue d);

    Etat& etat_;
    QWidget* principale_;
    QMap<Dialogue, QPointer<DialogueRecherche>> fenetres_;
    QPointer<::f_mess> mess_;
};
