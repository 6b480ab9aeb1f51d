#include "photos.h"

#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "ihm.h"
#include "records.h"

#include <cmath>

namespace {

// The CD's own layout: a folder per hundred photographs.
constexpr int PHOTOS_PAR_DOSSIER_DEFAUT = 100;
// Nine photographs and nine captions per plant.
constexpr int PHOTOS_MAX = 9;

QString nombre(qint64 n) {
    return QString::number(n);
}

// Photographs per sub-folder from the settings. A value that is not a
// positive number falls back to the CD's layout rather than dividing by zero.
int photos_par_dossier(const Variant& v) {
    double n = v.nombre ? v.valeur : valeur_reelle(v.texte);
    if (!std::isfinite(n) || n < 1) return PHOTOS_PAR_DOSSIER_DEFAUT;
    if (n > 1e9) n = 1e9;
    return int(n);
}

QString sous_dossier(int num_fiche, int photos_par_rep) {
    if (photos_par_rep < 1) photos_par_rep = PHOTOS_PAR_DOSSIER_DEFAUT;
    // Whole part rounded down, so a negative number never lands in folder 1.
    const qint64 q = qint64(std::floor(double(num_fiche) / double(photos_par_rep)));
    return nombre(q + 1);
}

QString nom_photo(int num_fiche, int k) {
    return (QStringLiteral("000") + nombre(num_fiche)).right(4) + QStringLiteral("_") + nombre(k) +
           QStringLiteral(".jpg");
}

// The numeric value of the counter's last character: the photo count of
// the plant shown last ("0/0" and an empty counter give 0).
int dernier_chiffre(const QString& aff3) {
    if (aff3.isEmpty()) return 0;
    const QChar c = aff3.back();
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

void vider_photo(Etat& etat) {
    etat.ihm->charger_photo(QString());
    etat.panneau.photo.clear();
}

void ecrire_message(Etat& etat, const QString& texte) {
    if (etat.fiche.messag == texte) return;
    etat.fiche.messag = texte;
    etat.ihm->rafraichir(Zone::Fiche);
}

} // namespace

QString fich_photo(const QString& dossier, int num_fiche, int photos_par_rep, int k) {
    return dossier + sous_dossier(num_fiche, photos_par_rep) + QStringLiteral("\\") + nom_photo(num_fiche, k);
}

QString cherche_cd(Etat& etat) {
    if (etat.rep_ima_cd.size() >= 2 && etat.rep_ima_cd.at(1) == QLatin1Char(':'))
        return etat.rep_ima_cd.left(2);
    const plateforme::Disques& d = plateforme::Disques::courant();
    QString trouve;
    // Every drive is tried: the last one that holds the CD wins.
    for (char l = 'D'; l <= 'Z'; ++l) {
        const QChar lettre = QLatin1Char(l);
        const QString racine = QString(lettre) + QStringLiteral(":");
        if (d.lecteur_existe(lettre) && d.est_cdrom(lettre) &&
            plateforme::fichier_existe(racine + QStringLiteral("\\annu\\ima\\1\\0003_1.jpg"))) {
            trouve = racine;
            etat.rep_ima_cd = racine + QStringLiteral("\\annu\\ima\\");
        }
    }
    return trouve;
}

void aff_photo(Etat& etat) {
    if (etat.lecteur_cd.isEmpty()) etat.lecteur_cd = cherche_cd(etat);
    if (etat.lecteur_cd.isEmpty()) {
        etat.ihm->message(QStringLiteral("Le cédé Tavelo est introuvable"), MB_CRITIQUE,
                          QStringLiteral("Erreur"));
        return;
    }
    Panneau& p = etat.panneau;
    p.box_obs = false;
    vider_photo(etat);
    etat.ihm->rafraichir(Zone::Photo);

    const int num = etat.rec_esp.num_fiche;
    const int par_rep = photos_par_dossier(etat.photos_par_rep);
    // A count beyond the nine captions is shown as nine photographs.
    const int nb = qBound(0, int(etat.rec_esp.nb_photo), PHOTOS_MAX);
    const int k = etat.photo_cour;

    if (nb == 0) {
        p.box_obs = true;
        p.aff3 = QStringLiteral("0/0");
        vider_photo(etat);
        etat.ihm->rafraichir(Zone::Photo);
        return;
    }

    p.aff3 = QStringLiteral(" ") + nombre(k) + QStringLiteral(" /") + QStringLiteral(" ") + nombre(nb);
    for (const QString* base : {&etat.rep_ima2, &etat.rep_ima_cd}) {
        const QString dossier = *base + sous_dossier(num, par_rep) + QStringLiteral("\\");
        const QString fichier = dossier + nom_photo(num, k);
        // A missing folder (76) or file (53), or one that cannot be read
        // (75): the next folder is tried, silently.
        if (!plateforme::dossier_existe(dossier) || !plateforme::fichier_existe(fichier)) continue;
        const QString hote = plateforme::Disques::courant().hote(fichier);
        const int err = etat.ihm->charger_photo(hote);
        // The same failures met while loading it (the file gone or made
        // unreadable since, a read error on the disc) are failed tries too.
        if (err == ERR_FICHIER_ABSENT || err == ERR_ACCES || err == ERR_CHEMIN) continue;
        p.photo = err == 0 ? hote : QString();
        // Only nine captions: a photograph beyond them has none.
        p.legend = (k >= 1 && k <= PHOTOS_MAX) ? etat.rec_obs.legende[size_t(k)] : QString();
        if (err != 0) {
            // Shown before the message: the counter and the caption name
            // the photograph it is about.
            etat.ihm->rafraichir(Zone::Photo);
            etat.ihm->message(texte_erreur(err), MB_CRITIQUE, QStringLiteral("Erreur"));
        }
        break;
    }
    etat.ihm->rafraichir(Zone::Photo);
}

void nav_photo(Etat& etat, qint16 action) {
    const int n = dernier_chiffre(etat.panneau.aff3);
    switch (action) {
    case 0:
        etat.photo_cour = 1;
        break;
    case 1:
        if (etat.photo_cour > 1) --etat.photo_cour;
        break;
    case 2:
        if (etat.photo_cour < n)
            ++etat.photo_cour;
        else
            etat.photo_cour = 1;
        break;
    case 3:
        etat.photo_cour = n;
        break;
    default:
        break;
    }
    aff_photo(etat);
}

void bout3_MouseDown(Etat& etat, int index, int bouton, int shift) {
    (void)bouton;
    etat.cpt_auto = 0;
    if (index == 2 && shift == 1) {
        if (etat.photo_timer.isActive())
            etat.photo_timer.stop();
        else
            etat.photo_timer.start();
        etat.panneau.bout3_2 = etat.photo_timer.isActive() ? QStringLiteral("Auto") : QStringLiteral(">");
        etat.ihm->rafraichir(Zone::Photo);
        return;
    }
    nav_photo(etat, qint16(index));
}

void bout3_MouseMove(Etat& etat, int index) {
    switch (index) {
    case 0:
        ecrire_message(etat, QStringLiteral("première photo"));
        break;
    case 1:
        ecrire_message(etat, QStringLiteral("précédente..."));
        break;
    case 2:
        ecrire_message(etat, QStringLiteral("suivante...(Maj.clic = mode Auto)"));
        break;
    case 3:
        ecrire_message(etat, QStringLiteral("dernière photo"));
        break;
    default:
        break;
    }
}

void photo_timer_Timer(Etat& etat) {
    if (!etat.panneau.Box_photo) return;
    if (dernier_chiffre(etat.panneau.aff3) < 2) return;
    ++etat.cpt_auto;
    if (etat.cpt_auto >= 4) {
        etat.cpt_auto = 0;
        nav_photo(etat, 2);
    }
}

QRect geometrie_zoom(int largeur, int hauteur) {
    const int h = qMax(0, hauteur);
    // Whole twips, rounded to the nearest.
    const int w = int(std::lround(h * 0.7211));
    const int gauche = int(std::lround((largeur - w) / 2.0));
    return QRect(gauche, 0, w, h);
}

void commande_exporte_photo(Etat& etat) {
    if (etat.panneau.photo.isEmpty()) {
        // Saying "collée" over an empty clipboard would be a false success.
        etat.ihm->message(QStringLiteral("Aucune photo n'est affichée"), MB_EXCLAMATION,
                          QStringLiteral("Cédé Tavelo"));
        return;
    }
    etat.ihm->copier_photo();
    etat.ihm->message(QStringLiteral("La Photo a été collée dans le presse-papier"), MB_OK,
                      QStringLiteral("Cédé Tavelo"));
}
