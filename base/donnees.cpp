/*
 * Reads the data set's start-up files, each named rep_data + nom_base + extension, into Etat. A
 * missing or unreadable file throws an Erreur carrying a numeric code and the path. The readers
 * each fill fixed 1-based tables for 30 criteria, and dimensionne_sel sizes the selection arrays
 * from nb_esp.
 */
#include "donnees.h"

#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_texte.h"
#include "records.h"

QString fichier_donnees(const Etat& etat, const QString& ext) { return etat.rep_data + etat.nom_base + ext; }

qint64 longueur_donnees(const QString& chemin) {
    const qint64 longueur = plateforme::longueur_fichier(chemin);
    if (longueur < 0) {
        // Uses the code that echec_lecture reports, falling back to ERR_ACCES when it reports 0.
        const int n = plateforme::echec_lecture(chemin);
        throw Erreur::de_fichier(n != 0 ? n : int(ERR_ACCES), chemin);
    }
    return longueur;
}

qint16 calcule_nb_esp(const Etat& etat) {
    const QString chemin = fichier_donnees(etat, QStringLiteral(".dat"));
    const qint64 longueur = longueur_donnees(chemin);
    // A record cut short at the end is no plant.
    const qint64 n = longueur / t_fiche::LONGUEUR;
    // More than 32767 records would not fit the qint16 count.
    if (n > 32767)
        throw Erreur::de_fichier(ERR_DEPASSEMENT, chemin);
    return qint16(n);
}

void lit_lib_crit(Etat& etat) {
    LecteurTexte l(fichier_donnees(etat, QStringLiteral(".lco")));
    for (int c = 1; c <= 30; ++c) {
        for (int k = 0; k <= 20; ++k)
            etat.lib_crit[c][k] = l.lire_texte();
        // Counts labels 1..20 up to the first empty one: if labels 1..4 are filled and label 5 is
        // empty, the count is 4. Text 0 is read but never counted.
        qint16 n = 20;
        for (int k = 1; k <= 20; ++k)
            if (etat.lib_crit[c][k].isEmpty()) {
                n = qint16(k - 1);
                break;
            }
        etat.nb_val_crit[c] = n;
    }
}

void lit_ndx_deb(Etat& etat) {
    LecteurTexte l(fichier_donnees(etat, QStringLiteral(".c_o")));
    for (int c = 1; c <= 30; ++c)
        etat.ndx_deb[c] = l.lire_entier();
}

void dimensionne_sel(Etat& etat) {
    // Row 0 is unused, so plant numbers 1..nb_esp index sel and serie_marq directly.
    etat.sel.assign(size_t(etat.nb_esp) + 1, {0, 0, 0});
    etat.serie_marq.assign(size_t(etat.nb_esp) + 1, 0);
}
