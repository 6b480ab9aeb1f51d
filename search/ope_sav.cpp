#include "ope_sav.h"

#include "criteres.h"
#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "fichier_texte.h"
#include "ihm.h"
#include "listes.h"
#include "reglages.h"

namespace {

EtatRecherche::OpeSav& modele(Etat& etat) {
    return etat_rech(etat).ope_sav;
}

void montrer(Etat& etat) {
    etat_rech(etat).ihm->rafraichir(Dialogue::f_ope_sav);
}

} // namespace

void f_ope_sav_Form_Load(Etat& etat) {
    EtatRecherche::OpeSav& o = modele(etat);
    o.charge = true;
    o.ext_lab = etat.ext_sav;
    o.Fichier1_motif = QStringLiteral("*") + etat.ext_sav;
    if (!plateforme::dossier_existe(etat.rep_uti)) {
        // The rest of the load is skipped: no folder, no background.
        etat.ihm->message(
            QStringLiteral("Le repértoire de sélection n'existe pas. \n\rVous devez les créer !"),
            MB_CRITIQUE, QStringLiteral("Lumbra Ovra"));
        return;
    }
    o.Fichier1_dossier = etat.rep_uti;
    // "Flore" shows only while the main window's nomenclature menu does,
    // and start-up hides that menu for good.
    o.Box_flore = false;
    o.fond = true;
}

void f_ope_sav_Form_Activate(Etat& etat) {
    EtatRecherche::OpeSav& o = modele(etat);
    o.lab_flore = nom_nomenclature(etat.nomencl);
    o.hauteur = HAUTEUR_OPE_SAV;
    o.Fichier1 = o.Fichier1_dossier.isEmpty()
                     ? QStringList()
                     : plateforme::lister_fichiers(o.Fichier1_dossier, o.Fichier1_motif);
    montrer(etat);
}

void f_ope_sav_Fichier1_Click(Etat& etat, const QString& nom) {
    EtatRecherche& r = etat_rech(etat);
    EtatRecherche::OpeSav& o = r.ope_sav;
    // The list shows only names that end with the extension, whatever its length.
    o.fichname =
        nom.endsWith(etat.ext_sav, Qt::CaseInsensitive) ? nom.left(nom.size() - etat.ext_sav.size()) : nom;
    r.liste_ope_sav.clear();
    o.illisible.clear();
    // This host lets a file name hold a backslash: such a name would lead
    // the preview out of the user folder. "Ok" says why it is refused.
    if (!plateforme::nom_de_fichier(o.fichname, etat.ext_sav)) {
        o.lab_flore.clear();
        o.hauteur = HAUTEUR_OPE_SAV;
        r.liste_ope_sav = QStringList{QStringLiteral("Ce fichier ne peut pas être ouvert :"),
                                      QStringLiteral("son nom ne convient pas.")};
        montrer(etat);
        return;
    }
    // The whole file is read, so that the preview tells at once a file that
    // "Ok" could not open; previewing changes nothing else.
    try {
        LecteurTexte l(etat.rep_uti + o.fichname + etat.ext_sav);
        const FichierCrit f = lit_fichier_crit(l, etat.nb_esp);
        o.lab_flore = nom_nomenclature(f.nomencl);
        o.hauteur = f.nomencl == etat.nomencl ? HAUTEUR_OPE_SAV : HAUTEUR_OPE_SAV_ALERTE;
        r.liste_ope_sav = f.description;
    } catch (const Erreur& e) {
        o.illisible = o.fichname;
        o.lab_flore.clear();
        o.hauteur = HAUTEUR_OPE_SAV;
        r.liste_ope_sav = QStringList{QStringLiteral("Ce fichier ne peut pas être ouvert :"),
                                      QStringLiteral("ce n'est pas un fichier de critères"),
                                      QStringLiteral("de cette base (erreur N° %1).").arg(e.numero())};
    }
    montrer(etat);
}

void f_ope_sav_bout_ok_Click(Etat& etat) {
    const EtatRecherche::OpeSav& o = modele(etat);
    // No name: the dialog stays open. A file the preview could not read is
    // not taken either.
    if (o.fichname.isEmpty()) return;
    if (!o.illisible.isEmpty() && o.fichname == o.illisible) return;
    // A name that leads out of the user folder or names no file of it: the
    // dialog stays open with the name, to be mended.
    if (!nom_accepte(etat, o.fichname, etat.ext_sav)) return;
    repondre(etat, Dialogue::f_ope_sav, -1);
}

void f_ope_sav_bout_annul_Click(Etat& etat) {
    repondre(etat, Dialogue::f_ope_sav, 0);
}

void f_ope_sav_fichname_KeyDown(Etat& etat, int touche) {
    if (touche == TOUCHE_ENTREE) f_ope_sav_bout_ok_Click(etat);
}

void f_ope_sav_fichname_Change(Etat& etat, const QString& texte) {
    modele(etat).fichname = texte;
}

void charger_ope_sav(Etat& etat) {
    if (!modele(etat).charge) f_ope_sav_Form_Load(etat);
}

void decharger_ope_sav(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    r.ihm->detruire(Dialogue::f_ope_sav);
    r.ope_sav = EtatRecherche::OpeSav();
    r.liste_ope_sav.clear();
}

bool montrer_ope_sav(Etat& etat, const QString& caption, bool ouvrir) {
    EtatRecherche& r = etat_rech(etat);
    charger_ope_sav(etat);
    r.ope_sav.caption = caption;
    r.ope_sav.Fichier1_actif = ouvrir;
    f_ope_sav_Form_Activate(etat);
    // Closing the window by its close box answers as "Annuler"; nothing
    // older is taken for an answer.
    etat.dial_ret = 0;
    r.ihm->montrer_modal(etat, Dialogue::f_ope_sav);
    if (etat.dial_ret == -1) return true;
    decharger_ope_sav(etat);
    return false;
}
