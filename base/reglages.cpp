#include "reglages.h"

#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_texte.h"
#include "ihm.h"

namespace {

QString dans_dossier_courant(const QString& nom) {
    QString d = plateforme::Disques::courant().dossier_courant();
    if (!d.endsWith('\\'))
        d += '\\';
    return d + nom;
}

// Failure number of a folder step, or 0: the level is made, where 75
// (something of that name is there) is no failure, then entered.
int creer_niveau(plateforme::Descente& descente, const QString& niveau) {
    const int n = descente.creer(niveau);
    if (n != 0 && n != ERR_ACCES)
        return n;
    // Entering it: a file of that name, or a folder that could not be made.
    return descente.entrer(niveau) ? 0 : ERR_CHEMIN;
}

} // namespace

void lit_tavelo_ini(Etat& etat) {
    LecteurTexte l(dans_dossier_courant(QStringLiteral("tavelo.ini")));
    etat.rep_data = l.lire_variant().texte;
    etat.rep_ima_cd = l.lire_variant().texte;
    etat.rep_ima2 = l.lire_variant().texte;
    etat.ini_inutil = l.lire_entier();
    etat.photos_par_rep = l.lire_variant();
    etat.rep_uti = l.lire_variant().texte;
    etat.rep_uti2 = l.lire_variant().texte;
    etat.nom_base = l.lire_variant().texte;
    etat.ext_sav = l.lire_texte();
}

void complete_lecteurs(Etat& etat) {
    const QString lecteur = plateforme::Disques::courant().dossier_courant().left(2);
    for (QString* r : {&etat.rep_data, &etat.rep_ima_cd, &etat.rep_ima2, &etat.rep_uti, &etat.rep_uti2})
        if (r->mid(1, 1) != QStringLiteral(":"))
            r->prepend(lecteur);
}

bool existe_fich(const QString& chemin) { return plateforme::fichier_existe(chemin); }

QString cherche_rep_ini() { return QStringLiteral("\\"); }

bool lit_rep_uti(Etat& etat) {
    // The root of the current drive, named with its drive as messages name files.
    const QString chemin =
        plateforme::Disques::courant().lecteur_courant() + cherche_rep_ini() + QStringLiteral("lumbra.ini");
    if (existe_fich(chemin)) {
        LecteurTexte l(chemin);
        etat.rep_uti = l.lire_variant().texte;
        etat.rep_uti2 = l.lire_variant().texte;
    }
    return verif_rep(etat, etat.rep_uti) && verif_rep(etat, etat.rep_uti2);
}

bool verif_rep(Etat& etat, QString chemin) {
    etat.ihm->sablier(true);
    if (!chemin.endsWith('\\'))
        chemin += '\\';
    int echec = 0;
    if (!chemin.startsWith(QStringLiteral("\\\\"))) {
        const QChar lettre = chemin.at(0).toUpper();
        if (lettre < 'A' || lettre > 'Z' || !plateforme::Disques::courant().lecteur_existe(lettre)) {
            echec = ERR_PERIPHERIQUE;
        } else if (plateforme::chemin_trop_long(chemin)) {
            // Nothing is made of a path the host cannot hold: no trail of folders.
            echec = ERR_CHEMIN;
        } else {
            // Levels from the fourth character on, each up to the next
            // backslash, walked down from the drive's root.
            // A slash separates levels as a backslash does.
            QString barres = QString(chemin).replace('/', '\\');
            if (barres.endsWith(QStringLiteral("\\\\"))) barres.chop(1);
            plateforme::Descente descente(lettre);
            const QStringList niveaux = barres.mid(3).split('\\');
            for (qsizetype i = 0; i + 1 < niveaux.size() && echec == 0; ++i)
                echec = niveaux.at(i).isEmpty() ? ERR_CHEMIN : creer_niveau(descente, niveaux.at(i));
        }
    }
    etat.ihm->sablier(false);
    if (echec == 0)
        return true;
    etat.ihm->message(QStringLiteral("Erreur lors de la tentative d'accès au répertoire ") + chemin_lisible(chemin) +
                          QStringLiteral("\n\rN° ") + QStringLiteral(" %1").arg(echec),
                      MB_EXCLAMATION, QStringLiteral("Lumbra Ovra"));
    return false;
}

void cree_rep_uti(Etat& etat) {
    // 75 is silent only when the folder is there, not when it could not be made.
    bool deja_la = false;
    const int n = plateforme::creer_dossier(etat.rep_uti, &deja_la);
    if (n != 0 && !deja_la) etat.ihm->message(texte_erreur(n), MB_CRITIQUE, QStringLiteral("Erreur"));
}

bool nom_accepte(Etat& etat, const QString& nom, const QString& extension) {
    if (plateforme::nom_de_fichier(nom, extension)) return true;
    etat.ihm->message(QStringLiteral("Le nom de fichier « ") + nom +
                          QStringLiteral(" » ne convient pas : il ne peut être vide ni fait seulement de "
                                         "points ou de blancs, ni contenir de caractère de contrôle ni "
                                         "\\ / : * ? \" < > |"),
                      MB_CRITIQUE, QStringLiteral("Erreur"));
    return false;
}

void lit_phcoll(Etat& etat) {
    const QString chemin = dans_dossier_courant(QStringLiteral("phcoll.ini"));
    if (!existe_fich(chemin))
        return;
    LecteurTexte l(chemin);
    for (int i = 0; i < 7; ++i)
        l.lire_variant();
    for (int i = 0; i <= 9; ++i) {
        l.lire_variant();
        etat.titre_photo[i] = l.lire_variant().texte;
        l.lire_variant();
    }
    etat.mode_creation = true;
    etat.titre += QStringLiteral(" (fct. creat.)");
    etat.base_entiere_visible = true;
    etat.export_visible[5] = etat.export_visible[6] = etat.export_visible[7] = true;
    etat.ihm->rafraichir(Zone::Titre);
}
