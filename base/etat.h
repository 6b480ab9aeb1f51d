#pragma once
// The program's shared state, under the names the rest of the code uses.
// Main owns one; every procedure takes it by reference. Values that a
// window shows (captions, check marks, list items) live here and the
// windows mirror them.
#include "aide.h"
#include "fichier_texte.h"
#include "liste_triee.h"
#include "records.h"

#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class Ihm;
class CoteRecherche;
struct EtatRecherche;

// Colours are 24-bit values with blue in the high byte.
using Couleur = quint32;
constexpr Couleur BLANC = 0xFFFFFF;
constexpr Couleur ROUGE = 0x0000FF;
constexpr Couleur NOIR = 0x000000;
constexpr Couleur GRIS = 0xC0C0C0;
constexpr Couleur BLEU_FICHE = 0xD94D00;
constexpr Couleur ORANGE_FICHE = 0x006CFF;

// Captions of the plant sheet f_spe_fich, named like its labels. Loading a
// plant writes them; the sheet shows them and the sheet printing reads them.
struct Fiche {
    std::array<QString, 21> cu_val; // 0 is the fixed caption "Plantation :"
    QString genre, espec, Varie, nom_f, origi;
    QString CM10, CM10_bulle, cm2, CM6, cm4, cm5, cm11, cm12, cm13, cm15, CM8, obs2;
    std::array<QString, 9> Lab_CM; // 7 and 8 used
    // 1..12: month letters, the design captions until init_fiche runs.
    std::array<QString, 13> cm1{"", "J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    std::array<QString, 13> cm9 = cm1;
    std::array<Couleur, 13> cm1_couleur{}, cm9_couleur{}; // letter colours
    // 1..5: abbreviations; a label beyond the criterion's values keeps "CM7".
    std::array<QString, 6> cm7{"", "CM7", "CM7", "CM7", "CM7", "CM7"};
    std::array<Couleur, 6> cm7_couleur{};
    std::array<bool, 13> port_ico{};                  // 1..12: habit picture shown
    std::array<bool, 5> cm3{}, cm14{};                // 1..4: icons shown
    std::array<QString, 3> ong_ong;                   // tab titles
    std::array<bool, 3> ong_flle{false, true, false}; // tab page shown
    QString messag;                                   // status line
    std::array<bool, 8> bout1_actif{true, true, true, true, true, false, true, true};
};

// The side panel f_com_fich and its photo box.
struct Panneau {
    QString famil;
    Couleur famil_couleur = BLANC;
    QString origi;
    QString aff1 = QStringLiteral("0");
    QString aff2 = QStringLiteral("0");
    std::array<QString, 3> l_obs; // 1, 2
    QString lab_serie = QStringLiteral("Serie 1");
    std::array<bool, 3> liste{true, false, false}; // pages shown
    bool Box_photo = false;
    bool box_obs = false;
    std::array<plateforme::ListeTriee, 3> liste_gen, liste_esp;
    // Photo box.
    QString aff3 = QStringLiteral("1/4");
    QString legend;
    QString photo; // host path of the picture shown, empty when cleared
    QString bout3_2 = QStringLiteral(">");
};

// The names pop-up f_nom_tri.
struct NomTri {
    QString fam, syn;
    std::array<QString, 4> genre; // 1..3
    bool visible = false;
};

struct Etat {
    Etat();
    Etat(const Etat&) = delete;
    Etat& operator=(const Etat&) = delete;

    // Services filled in at start-up; never null.
    Ihm* ihm;
    CoteRecherche* recherche;

    // Start-up and settings.
    QString g_ver;
    QString ligne_commande;
    QString rep_data, rep_ima_cd, rep_ima2, rep_uti, rep_uti2, nom_base, ext_sav;
    qint16 ini_inutil = 0;
    Variant photos_par_rep;
    bool mode_creation = false;
    std::array<QString, 10> titre_photo;
    QString titre; // caption of the main window

    // Data set.
    qint16 nb_esp = 0;
    std::array<std::array<QString, 21>, 31> lib_crit; // criterion 1..30, value 0..20
    std::array<qint16, 31> nb_val_crit{};
    std::array<qint16, 31> ndx_deb{};
    t_fiche rec_esp;
    t_obs rec_obs;
    t_famille rec_famille;
    t_liste rec_liste;
    t_tph rec_tph;

    // Lists, current plant, photographs.
    qint16 nomencl = 1;
    qint32 esp_cour = 0;
    qint16 page_liste = 0;
    qint16 page_fich = 0;
    qint16 maj_auto = 0;
    qint16 cpt_auto = 0;
    int photo_cour = 1;
    QString lecteur_cd;

    // Selection and series.
    std::vector<std::array<qint16, 3>> sel; // rows 0..nb_esp
    qint16 nb_sel = 0;
    qint16 sel_manu = 0;
    std::vector<qint16> serie_marq; // rows 0..nb_esp

    // Criteria choices and tab layout of the multicriteria window.
    std::array<qint16, 21> crit_val{};
    std::array<std::array<qint16, 21>, 31> crit_multi{}; // criterion 21..30, value 0..20
    std::array<std::array<qint16, 10>, 11> ongl_crit{};  // tab 1..10, frame 0..9
    std::array<QString, 11> lab_ongl;                    // tab captions
    qint16 ongl_cour = 0;
    Couleur coul_crit_simple = 0, coul_crit_multi = 0, coul_ongl = 0, coul_ongl_act = 0;
    double coul_ongl_sel = 0;

    // Dialogs and the main window.
    qint16 dial_ret = 0;
    QString cmd_diff;
    qint16 fen_suiv = 0;
    bool garder_sel = false;           // check mark of "&Garder sélection"
    bool fond = false;                 // check mark of "&Fond"
    std::array<bool, 5> menu4_coche{}; // nomenclature check marks 1..4
    std::array<qint16, 4> op1{};       // "Texte", "Multicritère", "Base entière", "Inverser"
    bool base_entiere_visible = false; // op1(2) shown in the authoring mode
    std::array<bool, 8> export_visible{true, true, true, true, true, false, false, false};

    // What the windows show.
    Fiche fiche;
    Panneau panneau;
    NomTri nom_tri;

    // The help layer: its file names and glossary record.
    Aide aide;

    // Timers: the deferred command, the photo auto mode and the steps to
    // the previous and next genus.
    QTimer ztimer, photo_timer, prec_timer, suiv_timer;

    // The search side's own state (dialog fields, descriptions, window
    // models), made and destroyed by the search side itself.
    std::unique_ptr<EtatRecherche, void (*)(EtatRecherche*)> etat_rech{nullptr, nullptr};

    // Row access with the record number checked against the table.
    std::array<qint16, 3>& ligne_sel(qint32 plante);
    // Plants 1..nb_esp that sel holds rows for, whatever nb_esp says.
    qint32 lignes_sel() const { return qMax<qint32>(0, qMin<qint32>(nb_esp, qint32(sel.size()) - 1)); }
};

// Sets maj_auto while code fills lists or sets boxes, so that their click
// handlers do nothing, and clears it however the filling ends.
struct MajAuto {
    Etat& etat;
    explicit MajAuto(Etat& e) : etat(e) { etat.maj_auto = -1; }
    ~MajAuto() { etat.maj_auto = 0; }
    MajAuto(const MajAuto&) = delete;
    MajAuto& operator=(const MajAuto&) = delete;
};
