#include "maintenance.h"

#include "disques.h"
#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_rec.h"
#include "records.h"

void complete_obs(Etat& etat) {
    const QString chemin = fichier_donnees(etat, QStringLiteral(".obs"));
    const qint64 longueur = longueur_donnees(chemin);
    // A last record cut short counts: it is completed with zeros, not overwritten.
    const qint64 n = (longueur + t_obs::LONGUEUR - 1) / t_obs::LONGUEUR;
    const bool partiel = longueur % t_obs::LONGUEUR != 0;
    if (n >= etat.nb_esp && !partiel)
        return;
    FichierRec f(chemin, t_obs::LONGUEUR);
    // A data set on read-only media (a CD-ROM) is used as it is.
    if (f.lecture_seule())
        return;
    if (partiel)
        f.ecrire(n, f.lire(n));
    // Nothing has been read into rec_obs at start-up: the new records are zeros.
    const QByteArray vide(t_obs::LONGUEUR, '\0');
    for (qint64 k = n + 1; k <= etat.nb_esp; ++k)
        f.ecrire(k, vide);
}

void trans_crit(Etat& etat) {
    FichierRec f(fichier_donnees(etat, QStringLiteral(".dat")), t_fiche::LONGUEUR);
    for (int i = 1; i <= etat.nb_esp; ++i) {
        etat.rec_esp = t_fiche::lire(f.lire(i));
        std::array<qint16, 8> ancien{};
        for (int k = 1; k <= 7; ++k)
            ancien[k] = etat.rec_esp.multi(25, k);
        static constexpr int source[8] = {0, 3, 4, 5, 6, 1, 2, 7};
        for (int k = 1; k <= 7; ++k)
            etat.rec_esp.multi(25, k) = ancien[source[k]];
        f.ecrire(i, etat.rec_esp.ecrire());
    }
}
