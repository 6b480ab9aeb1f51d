/*
 * Brings the program from its command line to its starting state: Main reads the settings and the
 * user folder, builds the main window and the search windows, then loads the data in a fixed
 * order, with init_base and init_tab as steps of it. Until Main returns, messages go through
 * IhmDemarrage with no parent window. An Erreur thrown on the way shows its message, ends the main
 * window if it was built, and makes Main return false.
 */
#include "demarrage.h"

#include "aide.h"
#include "boites.h"
#include "donnees.h"
#include "erreur.h"
#include "f_MDI.h"
#include "f_spe_fich.h"
#include "fenetres_recherche.h"
#include "fiche.h"
#include "listes.h"
#include "maintenance.h"
#include "reglages.h"

namespace {

// Until the main window is loaded, messages have no window to sit on.
struct IhmDemarrage : Ihm {
    void message(const QString& texte, int code, const QString& titre) override {
        plateforme::boite_message(nullptr, texte, code, titre);
    }
};

void init_base(Programme& p) {
    Etat& e = p.etat;
    e.titre = QStringLiteral("Cédé de création TAVELO  ") + e.g_ver;
    e.ihm->rafraichir(Zone::Titre);
    e.nb_esp = calcule_nb_esp(e);
    // One entry more than nb_esp, each zeroed: 3000 gives 3001 entries.
    e.sel.assign(size_t(e.nb_esp) + 1, {0, 0, 0});
    e.nomencl = 1;
    p.mdi->cacher_nomenclature();
    charge_idx_genre(e);
}

void init_tab(Programme& p) {
    Etat& e = p.etat;
    // Computed again, after the reads that follow init_base.
    e.nb_esp = calcule_nb_esp(e);
    dimensionne_sel(e);
    charge_idx_genre(e);
    cree_rep_uti(e);
}

} // namespace

Programme::Programme() {
    etat.recherche = &recherche;
}

Programme::~Programme() = default;

bool Main(Programme& p, const QString& ligne_commande) {
    Etat& e = p.etat;
    IhmDemarrage demarrage;
    Ihm* const avant = e.ihm;
    e.ihm = &demarrage;
    // Whatever happens, the state never keeps this short-lived Ihm.
    struct Retour {
        Etat& e;
        IhmDemarrage* d;
        Ihm* avant;
        ~Retour() {
            // Restored only while the start-up Ihm is still in place, so an Ihm set during
            // start-up stays.
            if (e.ihm == d) e.ihm = avant;
        }
    } retour{e, &demarrage, avant};
    e.ligne_commande = ligne_commande;
    try {
        e.g_ver = g_ver_programme;
        lit_tavelo_ini(e);
        complete_lecteurs(e);
        // Returns false before the main window exists, so no window needs ending.
        if (!lit_rep_uti(e)) return false;
        p.mdi = std::make_unique<f_MDI>(e);
        p.fenetres = std::make_unique<FenetresRecherche>(e, p.mdi.get());
        e.recherche->charger_f_rech(e);
        init_base(p);
        lit_phcoll(e);
        complete_obs(e);
        // "/CSER" anywhere in the joined arguments marks a series creation in the title.
        if (e.ligne_commande.contains(QStringLiteral("/CSER"))) {
            e.titre += QStringLiteral("   (Création de série)");
            e.ihm->rafraichir(Zone::Titre);
        }
        init_aide(e);
        e.coul_crit_simple = 0x6CFF;
        e.coul_crit_multi = 0x6CFF;
        e.coul_ongl = 0xFFE7E7;
        e.coul_ongl_act = 0xFFFFFF;
        e.coul_ongl_sel = double(0xE7B58C);
        p.mdi->fiche()->placer_onglets();
        lit_lib_crit(e);
        lit_ndx_deb(e);
        init_tab(p);
        remp_liste_gen(e, 0, 1);
        e.recherche->lance_serie(e);
        p.mdi->etat_normal();
        init_fiche(e);
        p.mdi->etat_normal();
        return true;
    } catch (const Erreur& err) {
        // A failure at start-up ends the program after its message.
        e.ihm->message(err.message(), MB_CRITIQUE, QStringLiteral("Erreur"));
        // Null when the failure came before the main window was built.
        if (p.mdi) p.mdi->terminer();
        return false;
    }
}
