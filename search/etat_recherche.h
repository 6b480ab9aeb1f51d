#pragma once
// The search side's own state, held inside the program state: the fields of
// its dialogs, the description of the search and the models its windows
// mirror. Made at its first use; a fresh program state has a fresh one.
#include "export_selection.h"
#include "ihm_recherche.h"

#include <QString>
#include <QStringList>
#include <array>

struct Etat;

// The fields of the three text search dialogs. Unloading a dialog empties
// its fields; they last while it is loaded, also hidden.
struct ChampsTexte {
    // f_nom_uti: family, genus, species, cultivar, French name.
    QString vfam, vgen, vesp, vvar, vnfr;
    // f_phy: origin text.
    QString lphy;
    // f_obs: the two observation texts, 1 and 2.
    std::array<QString, 3> lobs;
};

struct EtatRecherche {
    EtatRecherche();
    // The windows; never null.
    IhmRecherche* ihm;

    // Multicriteria window f_rech.
    // "Recherche combinée" (op2), below the visible area: no search reads it.
    qint16 op2 = 0;

    // Description of the search: the lists Liste1 of the "Question ..."
    // dialog f_crit and of the criteria file dialog f_ope_sav.
    QStringList liste_crit;
    QStringList liste_ope_sav;

    // Text search dialogs f_nom_uti, f_phy, f_obs.
    ChampsTexte textes;

    // Selection printing dialog f_imp: its editable text Text1.
    QString Text1;

    // Export dialog f_export.
    OptionsExport exp;

    // Criteria file dialog f_ope_sav.
};

// The search side's state of this program state.
EtatRecherche& etat_rech(Etat& etat);
// Windows that show nothing: the search side without windows.
IhmRecherche* ihm_recherche_muette();
