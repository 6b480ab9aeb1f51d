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

    // Export dialog f_export: the choices the export reads, the file type
    // option (".txt", ".doc", ".xls"), the folder label and the warning.
    OptionsExport exp;
    std::array<bool, 3> op3{true, false, false};
    QString Label3 = QStringLiteral("Label3");
    bool avertiss = false;

    // Criteria file dialog f_ope_sav; its list Liste1 is liste_ope_sav.
    // Unloading it after each use brings these values back.
    struct OpeSav {
        bool charge = false; // Form_Load has run
        QString caption;     // "Ouvrir" or "Enregistrer"
        QString fichname;    // the name typed or taken from a clicked file
        QString ext_lab;     // the extension shown beside the name
        QString Fichier1_dossier, Fichier1_motif;
        QStringList Fichier1; // the names the file list shows
        bool Fichier1_actif = true;
        bool Box_flore = false;
        QString lab_flore;
        int hauteur = 3915; // twips; 4755 uncovers the warning panel
        bool fond = false;  // background picture set by the load
        // The clicked file that is no criteria file: "Ok" does not take it.
        QString illisible;
    } ope_sav;
    // Criteria files: what the main window's title says of the nomenclature
    // since an opening changed it (empty until then).
    QString titre_nomencl;
};

// The search side's state of this program state.
EtatRecherche& etat_rech(Etat& etat);
// Windows that show nothing: the search side without windows.
IhmRecherche* ihm_recherche_muette();
