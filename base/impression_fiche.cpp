/*
 * Builds the printed plant sheet and prints it. imp_fiche lays out a plateforme::Impression line
 * by line: blank lines at the top, then the family, genus, species and names, then five titled
 * sections filled from the sheet captions (cu_val), criterion value lists and the two observation
 * fields, and a small footer. commande_imp_fiche hands that document to the Ihm printer. Any
 * failure number, whether thrown while building or returned by the printer, goes to
 * message_impression.
 */
#include "impression_fiche.h"

#include "erreur.h"
#include "etat.h"
#include "fiche.h"
#include "ihm.h"
#include "typographie.h"

namespace {

constexpr int COLONNE = 10;
constexpr int COLONNE_PIED = 30;
constexpr int LARGEUR_LIGNE = 90;

// Values of criterion c set in the current plant, with a full stop when
// there are any.
QString liste_point(const Etat& etat, int c) {
    // The count of values is kept within 0 to 20, so 25 asks for 20 and a negative count asks for
    // none. An empty list gets no full stop, so its line prints only the label.
    const QString l = liste_crit(etat, c, 1, qBound(0, int(etat.nb_val_crit[c]), 20));
    return l.isEmpty() ? l : l + QStringLiteral(".");
}

// The first blank of u at or after i where a line may break; -1 if none.
qsizetype coupure(const QString& u, qsizetype i) {
    // Each blank from i on is tried in turn, and blanks where coupure_possible refuses a break are
    // passed over.
    for (i = u.indexOf(QLatin1Char(' '), i); i >= 0; i = u.indexOf(QLatin1Char(' '), i + 1))
        if (plateforme::coupure_possible(u, i)) return i;
    return -1;
}

// Prints the first n characters of an observation field, line breaks made
// blanks, cut at the first blank 90 characters or more after each line's
// start where a line may break, so the blank padding keeps the block's
// height.
void observation(plateforme::Impression& doc, const QString& champ, int n) {
    QString u = champ.left(n).leftJustified(n, QLatin1Char(' '));
    // CR and LF are each replaced by one blank, so a CR LF pair becomes two blanks and the text
    // keeps its length of n.
    u.replace(QChar(13), QLatin1Char(' ')).replace(QChar(10), QLatin1Char(' '));
    qsizetype p = 0;
    for (;;) {
        const qsizetype k = p + LARGEUR_LIGNE < u.size() ? coupure(u, p + LARGEUR_LIGNE) : -1;
        if (k < 0) break;
        doc.ligne(u.mid(p, k - p), COLONNE);
        p = k + 1;
    }
    if (p < u.size()) doc.ligne(u.mid(p), COLONNE);
}

void titre(plateforme::Impression& doc, const QString& texte) {
    doc.gras(true);
    doc.ligne(texte, COLONNE);
    doc.gras(false);
}

} // namespace

plateforme::Impression imp_fiche(const Etat& etat) {
    const Fiche& f = etat.fiche;
    const auto& cu = f.cu_val;
    plateforme::Impression doc;
    auto ligne = [&doc](const QString& s = QString()) { doc.ligne(s, COLONNE); };

    for (int i = 0; i < 3; ++i)
        ligne();
    // The family prints with the first flag set. The genus and species print with the second flag,
    // which italique(false) then clears for the French name.
    doc.police(QStringLiteral("arial"), 12, true, false);
    ligne();
    ligne();
    ligne(etat.panneau.famil);
    doc.police(QStringLiteral("arial"), 12, false, true);
    ligne(f.genre);
    ligne(f.espec);
    doc.italique(false);
    ligne(f.nom_f);
    ligne();
    ligne(f.CM10);
    ligne();

    titre(doc, QStringLiteral("Caractères morphologiques _______________________________________"));
    ligne(QStringLiteral("Attrait : ") + liste_point(etat, 26));
    ligne(etat.lib_crit[21][0] + QStringLiteral(" : ") + liste_point(etat, 21));
    ligne(QStringLiteral("Hauteur: ") + cu[1]);
    ligne(QStringLiteral("Période d'effet : ") + liste_point(etat, 22));
    ligne(QStringLiteral("Floraison ") + cu[13]);
    ligne(liste_point(etat, 23));
    ligne(QStringLiteral("Feuille : ") + cu[7]);
    const QString fleurs = liste_crit(etat, 24, 1, qBound(0, int(etat.nb_val_crit[24]), 20));
    ligne(QStringLiteral("Fleurs: ") + fleurs + (fleurs.isEmpty() ? QString() : QStringLiteral(", ")) +
          QStringLiteral(" ") + cu[12]);
    ligne(QStringLiteral("Couleur dominante: ") + f.cm12);
    ligne();

    titre(doc, QStringLiteral("Utilisation en aérien ___________________________________________"));
    ligne(f.cm2);
    ligne(cu[6]);
    ligne(f.cm15);
    ligne();

    titre(doc, QStringLiteral("Utilisation en massif ____________________________________________"));
    ligne(cu[3]);
    ligne(f.cm11);
    ligne(QStringLiteral("Plantation ") + cu[16]);
    ligne(cu[11]);
    ligne();

    titre(doc, QStringLiteral("Réussite ________________________________________________________"));
    ligne(f.cm4);
    ligne(cu[9]);
    ligne(cu[14]);
    ligne();

    titre(doc, QStringLiteral("Observations ____________________________________________________"));
    ligne();
    doc.taille(10);
    observation(doc, etat.rec_obs.obs1, 600);
    ligne();
    doc.taille(10);
    observation(doc, etat.rec_obs.obs2, 400);

    // Footer: the program and the plant it describes.
    ligne();
    doc.taille(8);
    // The footer prints at column 30 in size 8, with the genus and species trimmed of their
    // padding.
    doc.ligne(QStringLiteral("Cédé de création TAVELO  ") + etat.g_ver + QStringLiteral("   ") +
                  f.genre.trimmed() + QStringLiteral(" ") + f.espec.trimmed(),
              COLONNE_PIED);
    doc.fin();
    return doc;
}

bool commande_imp_fiche(Etat& etat) {
    int n = 0;
    try {
        // Building the document can throw; its number then takes the same message path as a
        // failure the printer returns.
        n = etat.ihm->imprimer(imp_fiche(etat));
    } catch (const Erreur& e) {
        n = e.numero();
    }
    message_impression(etat, n);
    return n == 0;
}

void message_impression(Etat& etat, int numero) {
    // 482 has its own text. Any other nonzero number shows texte_erreur, and 0 shows nothing.
    if (numero == ERR_IMPRIMANTE)
        etat.ihm->message(QStringLiteral("l'imprimante est introuvable !"), MB_CRITIQUE,
                          QStringLiteral("Erreur"));
    else if (numero != 0)
        etat.ihm->message(texte_erreur(numero), MB_CRITIQUE, QStringLiteral("Erreur"));
}
