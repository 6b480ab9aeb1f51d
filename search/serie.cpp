/*
 * Loads a numbered series of plants named on the command line, then fills page 2 of the side panel
 * with the genera of its plants. The series file holds one integer mark per plant, stored in
 * serie_marq by plant number. remp_liste_serie adds a genus for each plant whose stored mark is
 * non-zero, taking the genus from sel.
 */
#include "serie.h"

#include "erreur.h"
#include "etat.h"
#include "fichier_texte.h"
#include "ihm.h"
#include "listes.h"
#include "selection.h"

#include <optional>
#include <vector>

namespace {

constexpr int PAGE_SERIE = 2;

} // namespace

int numero_serie(const QString& ligne_commande) {
    int n = 0;
    // A later match overwrites an earlier one, so "/2 /4" gives 4.
    for (int k = 1; k <= 5; ++k)
        if (ligne_commande.contains(QLatin1Char('/') + QString::number(k), Qt::CaseInsensitive)) n = k;
    return n;
}

void lance_serie(Etat& etat) {
    const int n = numero_serie(etat.ligne_commande);
    if (n == 0) return;
    const QString k = QString::number(n);
    const QString dossier = etat.rep_uti + k + QLatin1Char('\\');
    const QString chemin = dossier + etat.nom_base + QLatin1Char('.') + k;
    std::optional<LecteurTexte> fichier;
    try {
        fichier.emplace(chemin);
    } catch (const Erreur&) {
        // A series that cannot be opened: the program starts as without it.
        etat.ihm->message(
            QStringLiteral("La série %1 est introuvable :\r\n%2\r\nLe programme démarre sans série.")
                .arg(n)
                .arg(chemin_lisible(chemin)),
            MB_EXCLAMATION, QStringLiteral("Lumbra Ovra"));
        return;
    }
    // A file shorter than the base stops the program, as the other files
    // read at start-up do.
    std::vector<qint16> marques(size_t(qMax<qint16>(etat.nb_esp, 0)) + 1, 0);
    for (size_t i = 1; i < marques.size(); ++i)
        marques[i] = fichier->lire_entier();
    etat.page_liste = PAGE_SERIE;
    // The user folder moves to the series sub-folder only after every mark was read.
    etat.rep_uti = dossier;
    etat.serie_marq = std::move(marques);
    etat.panneau.lab_serie = QStringLiteral("Serie ") + k;
    etat.ihm->rafraichir(Zone::Panneau);
    remp_liste_serie(etat);
}

void remp_liste_serie(Etat& etat) {
    Panneau& p = etat.panneau;
    p.liste[PAGE_SERIE] = true;
    p.liste[0] = false;
    etat.ihm->rafraichir(Zone::Panneau);
    p.liste_esp[PAGE_SERIE].vider();
    etat.nb_sel = 0;
    {
        MajAuto garde(etat);
        p.liste_gen[PAGE_SERIE].vider();
        // Bounds i by every vector, e.g. nb_esp 3000 with a 2001-entry serie_marq stops at 2000.
        const qint32 n =
            qMin<qint32>(etat.nb_esp, qMin(qint32(etat.sel.size()), qint32(etat.serie_marq.size())) - 1);
        for (qint32 i = 1; i <= n; ++i)
            if (etat.serie_marq[size_t(i)] != 0) ajoute_genre_page(etat, PAGE_SERIE, etat.sel[size_t(i)][1]);
    }
    etat.page_fich = PAGE_SERIE;
    etat.ihm->rafraichir(Zone::Liste, PAGE_SERIE);
    if (p.liste_gen[PAGE_SERIE].nombre() > 0) choisir_genre(etat, PAGE_SERIE, 0);
}
