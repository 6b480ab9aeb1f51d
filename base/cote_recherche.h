#pragma once
// What the plant base calls on the search side: the search side fills it
// in at start-up. Until then (and in tests of the base alone) nothing
// happens: a dialog shown through here answers with dial_ret unchanged.
#include <QtGlobal>

struct Etat;

// The search side's modal dialogs.
enum class Dialogue { f_nom_uti, f_phy, f_obs, f_rech, f_crit, f_imp, f_messag, f_export, f_ope_sav };
// The searches.
enum class Recherche_ { rech_nom, rech_phy, rech_obs, rech_cu, rech_cm };

class CoteRecherche {
  public:
    virtual ~CoteRecherche() = default;

    // Start-up: load the multicriteria window hidden (it reads its tab file).
    virtual void charger_f_rech(Etat&) {}
    // Start-up: load a series named on the command line.
    virtual void lance_serie(Etat&) {}
    virtual void remp_liste_serie(Etat&) {}

    // Shows a dialog modally; its buttons leave their answer in dial_ret.
    virtual void montrer(Etat&, Dialogue) {}
    // Destroys the three text search dialogs, so they open empty.
    virtual void detruire_dialogues_texte(Etat&) {}
    // Ticks or unticks a box of the "Question ..." dialog (0 "Texte",
    // 1 "Multicritère", 2 "Base entière", 3 "Inverser"), running its click handler.
    virtual void cocher_op1(Etat&, int index, qint16 valeur) { (void)index, (void)valeur; }
    // Unticks "Recherche combinée" of the multicriteria window.
    virtual void decocher_op2(Etat&) {}
    // The progress window "Recherche en cours ...": shown and painted, or hidden.
    virtual void f_mess(Etat&, bool visible) { (void)visible; }
    virtual void raz_crit(Etat&) {}
    virtual void rechercher(Etat&, Recherche_) {}

    virtual void ouvre_crit(Etat&, int index) { (void)index; }
    virtual void sauve_crit(Etat&, int index) { (void)index; }
    virtual void imp_sel(Etat&) {}
    // Writes the export file with the options of the export dialog.
    virtual void exporte_selection(Etat&) {}

    // Selection model.
    virtual void remp_liste_sel(Etat&) {}
    virtual void ajoute_sel(Etat&) {}
};
