/*
 * Handlers of the progress and message windows: the paint decides what happens to the current
 * selection, and either click hides the message window.
 */
#include "messages.h"

#include "etat.h"
#include "etat_recherche.h"
#include "selection.h"

void f_mess_Form_Paint(Etat& etat) {
    if (etat.garder_sel)
        memo_sel(etat, QStringLiteral("sv"));
    else
        etat.sel_manu = 0;
}

void f_messag_Command1_Click(Etat& etat) {
    etat_rech(etat).ihm->cacher(Dialogue::f_messag);
}

void f_messag_Label1_Click(Etat& etat) {
    etat_rech(etat).ihm->cacher(Dialogue::f_messag);
}
