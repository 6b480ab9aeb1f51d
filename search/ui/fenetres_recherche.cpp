/*
 * Serves as the search logic's IhmRecherche: the constructor registers it in etat_rech(etat).ihm,
 * and it turns the logic's requests to show, hide, destroy or refresh a dialog into calls on
 * windows. Windows are made by creer at first use, kept in fenetres_ by Dialogue, and reused until
 * detruire. The QPointer entries turn null when a window is deleted, so fenetre then makes a new
 * one. The progress window f_mess is held apart in mess_.
 */
#include "fenetres_recherche.h"

#include "dialogue_recherche.h"
#include "etat.h"
#include "etat_recherche.h"
#include "f_crit.h"
#include "f_export.h"
#include "f_imp.h"
#include "f_mess.h"
#include "f_messag.h"
#include "f_nom_uti.h"
#include "f_obs.h"
#include "f_ope_sav.h"
#include "f_phy.h"
#include "f_rech.h"

FenetresRecherche::FenetresRecherche(Etat& etat, QWidget* principale) : etat_(etat), principale_(principale) {
    etat_rech(etat_).ihm = this;
}

FenetresRecherche::~FenetresRecherche() {
    EtatRecherche& r = etat_rech(etat_);
    // The registration is reset only if it still points here, so a later registered IHM is not
    // overwritten.
    if (r.ihm == this) r.ihm = ihm_recherche_muette();
    for (const QPointer<DialogueRecherche>& f : std::as_const(fenetres_))
        delete f.data();
    delete mess_.data();
}

DialogueRecherche* FenetresRecherche::creer(Dialogue d) {
    switch (d) {
    case Dialogue::f_ope_sav:
        return new f_ope_sav(etat_, principale_);
    case Dialogue::f_imp:
        return new f_imp(etat_, principale_);
    case Dialogue::f_export:
        return new f_export(etat_, principale_);
    case Dialogue::f_nom_uti:
        return new f_nom_uti(etat_, principale_);
    case Dialogue::f_phy:
        return new f_phy(etat_, principale_);
    case Dialogue::f_obs:
        return new f_obs(etat_, principale_);
    case Dialogue::f_rech:
        return new f_rech(etat_, principale_);
    case Dialogue::f_crit:
        return new f_crit(etat_, principale_);
    case Dialogue::f_messag:
        return new f_messag(etat_, principale_);
    // Dialogs without a case get no window, so montrer_modal returns at once for them.
    default:
        return nullptr;
    }
}

DialogueRecherche* FenetresRecherche::fenetre(Dialogue d) {
    DialogueRecherche* f = fenetres_.value(d);
    if (!f) {
        f = creer(d);
        if (f) fenetres_.insert(d, f);
    }
    return f;
}

void FenetresRecherche::montrer_modal(Etat&, Dialogue d) {
    DialogueRecherche* f = fenetre(d);
    if (!f) return;
    // The refresh comes before activation and exec so that the window opens showing the current
    // state. exec then blocks until the dialog closes.
    f->rafraichir();
    f->activer();
    f->exec();
}

void FenetresRecherche::cacher(Dialogue d) {
    if (DialogueRecherche* f = existante(d)) f->hide();
}

void FenetresRecherche::detruire(Dialogue d) {
    if (DialogueRecherche* f = existante(d)) {
        f->hide();
        delete f;
    }
    // The entry is removed even when no window exists, which also clears a key whose pointer has
    // gone null.
    fenetres_.remove(d);
}

void FenetresRecherche::rafraichir(Dialogue d) {
    if (DialogueRecherche* f = existante(d)) f->rafraichir();
}

void FenetresRecherche::f_mess(bool visible) {
    if (visible) {
        // Created at its first showing and afterwards only hidden, never deleted, until the
        // destructor.
        if (!mess_) mess_ = new ::f_mess(etat_, principale_);
        mess_->montrer();
    } else if (mess_) {
        mess_->hide();
    }
}
