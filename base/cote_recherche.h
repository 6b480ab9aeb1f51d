#pragma once
// What the plant base calls on the search side: the search side fills it
// in at start-up. Until then (and in tests of the base alone) nothing
// happens, except that loading a series still restores the main window.
struct Etat;

class CoteRecherche {
  public:
    virtual ~CoteRecherche() = default;

    // Start-up: load the multicriteria window hidden (it reads its tab file).
    virtual void charger_f_rech(Etat&) {}
    // Start-up: load a series named on the command line.
    virtual void lance_serie(Etat&) {}
    virtual void remp_liste_serie(Etat&) {}

    // Commands of the menus.
    virtual void ouvre_crit(Etat&, int index) { (void)index; }
    virtual void sauve_crit(Etat&, int index) { (void)index; }
    // "&Nomenclature ...", "&Origine ...", "O&bservations ..." (1, 2, 3).
    virtual void commande_texte(Etat&, int index) { (void)index; }
    virtual void multicritere(Etat&) {}
    virtual void question(Etat&) {}
    virtual void annulation(Etat&) {}
    virtual void imprime_selection(Etat&) {}
    virtual void exporte_selection(Etat&) {}

    // Selection model.
    virtual void remp_liste_sel(Etat&) {}
    virtual void ajoute_sel(Etat&) {}
};
