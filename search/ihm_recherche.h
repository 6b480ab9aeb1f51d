#pragma once
// What the search side's logic asks of its windows. The logic changes the
// state, then asks a window to show it again; showing a dialog modally,
// hiding and unloading it come through here too. The default does nothing,
// for tests without windows.
#include "cote_recherche.h"

struct Etat;

class IhmRecherche {
  public:
    virtual ~IhmRecherche() = default;
    // Shows a dialog modally (its activate handler runs first); returns once
    // one of its handlers has hidden it.
    virtual void montrer_modal(Etat& etat, Dialogue d) { (void)etat, (void)d; }
    // Hides a dialog: ends its modal showing.
    virtual void cacher(Dialogue d) { (void)d; }
    // Unloads a dialog: its next use starts again from its design.
    virtual void detruire(Dialogue d) { (void)d; }
    // Shows a window's state again.
    virtual void rafraichir(Dialogue d) { (void)d; }
    // The progress window "Recherche en cours ...": shown and painted at
    // once, or hidden.
    virtual void f_mess(bool visible) { (void)visible; }
};
