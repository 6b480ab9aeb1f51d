#pragma once
// The search side's own state, held inside the program state: the fields of
// its dialogs, the description of the search and the models its windows
// mirror. Made at its first use; a fresh program state has a fresh one.
#include "export_selection.h"
#include "ihm_recherche.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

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

// A check box of the multicriteria window as it stands.
struct CaseRech {
    bool visible = true;
    QString caption;
    qint16 valeur = 0;
    int haut = 0; // Top in its frame, twips
};

// The controls of the multicriteria window f_rech that its logic sets; the
// window mirrors them. Colours are 24-bit values with blue in the high byte.
struct FenetreRech {
    FenetreRech();
    // Tab t = 1..10: its label lab_ongl(t) and its body Onglet(t).
    std::array<bool, 11> ongl_visible{};
    std::array<quint32, 11> lab_ongl_fond{}, Onglet_fond{};
    std::array<bool, 11> lab_ongl_gras{};
    std::array<int, 11> lab_ongl_hauteur{}; // twips
    // Second-row tabs 6..10: the mask and its label, shown together.
    std::array<bool, 11> masque_visible{};
    std::array<QString, 11> lab_masq;
    // Frames 1..9 and their boxes Coche1..Coche9: 1..20 in frames 1..3,
    // 1..9 in frames 4..9.
    std::array<bool, 10> cadre_visible{};
    std::array<QString, 10> cadre_titre;
    std::array<quint32, 10> cadre_couleur{};
    std::array<std::array<CaseRech, 21>, 10> Coche;
    // Hover text at the bottom left.
    QString mess;
    // Busy flags of the nine box handlers, set while one rewrites its group.
    std::array<bool, 10> occupe{};
};

// A record of the criteria index as a search sees it: the flag of plant i
// (1..3000) at esp[i], 1 when the plant has the value, else 0.
struct t_ndx {
    static constexpr int LONGUEUR = 6000;
    static constexpr int NB_ESP = 3000;
    std::array<qint16, NB_ESP + 1> esp{};
};

// A record of the criteria index as read: the flags of plants 1..nb_esp,
// and whether each of them is 0 or 1.
struct EnregNdx {
    t_ndx ndx;
    bool sain = true;
};

// The records of the criteria index read so far. They are kept from one
// search to the next while the file stays as it was (same place, size and
// status change time, not changed in the last moments) and the plant count
// too.
struct CacheNdx {
    // A file written less than this many milliseconds ago is read afresh at
    // each search, since it may be written again within the same
    // millisecond, unseen; tests shorten it.
    qint64 delai = 2000;
    // Records read from the file in the run.
    qint64 lectures = 0;
    QString chemin, hote;
    qint64 taille = -1, change = 0;
    qint32 nb_esp = -1;
    std::vector<std::unique_ptr<EnregNdx>> enreg; // record r at r - 1
};

struct EtatRecherche {
    EtatRecherche();
    // The windows; never null.
    IhmRecherche* ihm;

    // Multicriteria window f_rech.
    // "Recherche combinée" (op2), below the visible area: no search reads it.
    qint16 op2 = 0;
    FenetreRech f_rech;

    // Criteria index search: the record read last, the records of the
    // chosen single-choice values (1..20), and what a refused or broken
    // search needs to leave the selection as it was.
    t_ndx ndx_buf;
    std::array<t_ndx, 21> ndx_cu;
    std::vector<qint16> marques_avant; // marks before the single-choice step, rows 1..nb_esp
    bool avant_valide = false;         // marques_avant belongs to the search under way
    bool rech_refusee = false;         // the single-choice step refused: the multi-choice step too
    CacheNdx cache_ndx;

    // The kept selection while its file cannot be written: the marks of
    // plants 1..nb_esp that the last save could not write, and that file.
    // The rebuild of the selection page merges them instead of the file's.
    struct MemoSel {
        bool en_memoire = false;
        QString chemin;
        std::vector<qint16> marques;
    } memo;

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
// A dialog's button: its answer in dial_ret, then the dialog hidden, which
// ends its modal showing.
void repondre(Etat& etat, Dialogue d, qint16 reponse);
