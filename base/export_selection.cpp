#include "export_selection.h"

#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "ihm.h"
#include "reglages.h"

namespace {

// Blanks at both ends go; other characters stay as they are.
QString sans_blancs(const QString& s) {
    qsizetype debut = 0;
    qsizetype fin = s.size();
    while (debut < fin && s.at(debut) == QLatin1Char(' '))
        ++debut;
    while (fin > debut && s.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return s.mid(debut, fin - debut);
}

void message_erreur(Etat& etat, const QString& texte) {
    etat.ihm->message(texte, MB_CRITIQUE, QStringLiteral("Erreur"));
}

} // namespace

QString separateur_export(const OptionsExport& o) {
    if (o.op2[0]) return QStringLiteral(" ");
    if (o.op2[2]) return QStringLiteral(",");
    return QStringLiteral("\t");
}

QString fich_export(const Etat& etat, const OptionsExport& o) {
    return etat.rep_uti + o.exp_name + o.ext;
}

QStringList lignes_export(Etat& etat, const OptionsExport& o) {
    const QString sep = separateur_export(o);
    const bool types = o.op1[6] == 1;
    const bool sauf_completes = types && o.op1[7] == 1;
    // Nomenclature 4 has no names of its own in the plant record.
    const int n = (etat.nomencl >= 1 && etat.nomencl <= 3) ? etat.nomencl : 1;
    const int liste = (etat.nomencl >= 1 && etat.nomencl <= 4) ? etat.nomencl : 1;

    FichierRec plantes(fichier_donnees(etat, QStringLiteral(".dat")), t_fiche::LONGUEUR);
    FichierRec especes(fichier_donnees(etat, QStringLiteral(".en") + QString::number(liste)),
                       t_liste::LONGUEUR);
    FichierRec familles(etat.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
    std::unique_ptr<FichierRec> tph;
    if (types)
        tph = std::make_unique<FichierRec>(fichier_donnees(etat, QStringLiteral(".tph")), t_tph::LONGUEUR);

    QStringList lignes;
    if (types) {
        QString l;
        for (const QString& titre : etat.titre_photo)
            l += titre + sep;
        l.chop(1);
        lignes << l;
    }

    // Only rows that the selection table and the plant file both hold.
    const qint64 plantes_connues = qMin<qint64>(etat.lignes_sel(), plantes.nombre());
    const qint64 dernier = qMin<qint64>(etat.nb_esp, especes.nombre());
    for (qint64 i = 1; i <= dernier; ++i) {
        etat.rec_liste = t_liste::lire(especes.lire(i));
        const qint32 num = etat.rec_liste.num;
        if (num < 1 || num > plantes_connues || etat.sel[size_t(num)][0] != -1) continue;
        const t_fiche plante = t_fiche::lire(plantes.lire(num));

        QString l;
        if (o.op1[0] == 1) {
            // A plant without a family record (its field holds the family's
            // name, or a number the file does not reach) gives the field's
            // own text, as its sheet shows it.
            const int f = plante.num_famille();
            const QString famille =
                (f >= 1 && f <= familles.nombre()) ? t_famille::lire(familles.lire(f)).nom : plante.famille;
            l += sans_blancs(famille) + sep;
        }
        if (o.op1[1] == 1) l += sans_blancs(plante.genre[size_t(n)]) + sep;
        if (o.op1[2] == 1) l += sans_blancs(plante.espece[size_t(n)]) + sep;
        if (o.op1[3] == 1) l += sans_blancs(plante.variete[size_t(n)]) + sep;
        if (o.op1[4] == 1) l += sans_blancs(plante.nom_fr) + sep;
        if (o.op1[5] == 1) l += QString::number(plante.nb_photo) + sep;
        if (types) {
            // A photo number outside the photo-type file reads as no types.
            const qint16 k = plante.num_fiche;
            etat.rec_tph = (k >= 1 && k <= tph->nombre()) ? t_tph::lire(tph->lire(k)) : t_tph();
            for (const qint16 t : etat.rec_tph.tph)
                l += QString::number(t) + sep;
        }
        l.chop(1);
        if (sauf_completes && etat.rec_tph.tph[9] == 1) continue;
        lignes << l;
    }
    return lignes;
}

bool exporte_selection(Etat& etat, const OptionsExport& o) {
    const QString chemin = fich_export(etat, o);
    if (!nom_accepte(etat, o.exp_name, o.ext)) return false;
    QStringList lignes;
    try {
        lignes = lignes_export(etat, o);
    } catch (const Erreur& e) {
        message_erreur(etat, texte_erreur(e.numero()));
        return false;
    }
    // The file is written whole under another name and then renamed, so a
    // failure leaves no half file and an older file as it was.
    try {
        EcrivainTexte fichier(chemin);
        for (const QString& l : lignes)
            fichier.ligne(l);
        fichier.fermer();
    } catch (const Erreur& e) {
        message_erreur(etat, QStringLiteral("Le fichier ") + chemin +
                                 QStringLiteral(" n'a pas pu être écrit.\r\n") +
                                 Erreur::signification(e.numero()) + QStringLiteral(" (N° ") +
                                 QString::number(e.numero()) + QStringLiteral(")"));
        return false;
    }
    return true;
}
