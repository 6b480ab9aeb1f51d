/*
 * Handles the export dialog's buttons and options. Each handler changes the export choices or the
 * warning flag in the search state, then asks the window to show it again. Ok and Annuler store
 * their answer and hide the dialog.
 */
#include "export_dialogue.h"

#include "etat.h"
#include "etat_recherche.h"
#include "reglages.h"

namespace {
void rafraichir(Etat& etat) {
    etat_rech(etat).ihm->rafraichir(Dialogue::f_export);
}
} // namespace

QString legende_op3(int index) {
    static const char* const legendes[] = {".txt", ".doc", ".xls"};
    // Any index outside 0..2 gives an empty caption.
    return (index >= 0 && index <= 2) ? QLatin1String(legendes[index]) : QString();
}

void f_export_Form_Activate(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    r.Label3 = QStringLiteral("dans ") + etat.rep_uti;
    r.avertiss = false;
    rafraichir(etat);
}

void f_export_bout_ok_Click(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    // Only columns 0..4 count. With none ticked, the warning shows and dial_ret stays unchanged.
    for (int i = 0; i <= 4; ++i) {
        if (r.exp.op1[size_t(i)] == 1) {
            // A name the export would refuse keeps the dialog open to mend it.
            if (!nom_accepte(etat, r.exp.exp_name, r.exp.ext)) return;
            repondre(etat, Dialogue::f_export, -1);
            return;
        }
    }
    r.avertiss = true;
    rafraichir(etat);
}

void f_export_bout_annul_Click(Etat& etat) {
    repondre(etat, Dialogue::f_export, 0);
}

void f_export_op1_Click(Etat& etat, int index) {
    (void)index;
    etat_rech(etat).avertiss = false;
    rafraichir(etat);
}

void f_export_op3_Click(Etat& etat, int index) {
    // An out-of-range index leaves the options and the extension unchanged.
    if (index < 0 || index > 2) return;
    EtatRecherche& r = etat_rech(etat);
    for (int i = 0; i <= 2; ++i)
        r.op3[size_t(i)] = i == index;
    r.exp.ext = legende_op3(index);
    rafraichir(etat);
}
