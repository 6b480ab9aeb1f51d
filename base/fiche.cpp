/*
 * Fills the plant sheet's captions from the current plant's records. charge_fiche reads the plant,
 * family and observation records into the shared state, then calls aff_cu_val, which writes each
 * criterion's label, and aff_carac, which turns those labels and the plant's multi-value flags
 * into sentences, lists, colours and icons. That order matters, because aff_carac rewrites in
 * place captions that aff_cu_val made. init_fiche sets the captions that do not depend on the
 * plant. Values read from records are checked against the tables' bounds before they index them.
 */
#include "fiche.h"

#include "etat.h"
#include "fichier_rec.h"
#include "ihm.h"
#include "photos.h"

#include <cmath>

namespace {

// Number of values of criterion c that a row of `places` controls can show.
int valeurs(const Etat& etat, int c, int places) {
    // Criteria run 1..30, and any other c has no values. The count is capped by the controls:
    // criterion 22 with 15 values and 12 month places gives 12.
    if (c < 1 || c > 30) return 0;
    return qBound(0, int(etat.nb_val_crit[c]), places);
}

bool drapeau(const Etat& etat, int c, int j) {
    // Only criteria 21..30 carry per-value flags, for values 1..20; any other pair reads as unset
    // without reaching multi.
    return c >= 21 && c <= 30 && j >= 1 && j <= 20 && etat.rec_esp.multi(c, j) == 1;
}

// "a" and "b" joined as a sentence, or the one that is there, with a full
// stop; nothing when both are empty.
QString phrase(const QString& a, const QString& b, const QString& jointe) {
    // jointe is built by the caller from both parts but used only when both are there: "Arbuste"
    // and "forte" give "Arbuste, vigueur forte.", while "Arbuste" alone gives "Arbuste.".
    if (!a.isEmpty() && !b.isEmpty()) return jointe + QStringLiteral(".");
    if (!a.isEmpty()) return a + QStringLiteral(".");
    if (!b.isEmpty()) return b + QStringLiteral(".");
    return QString();
}

QString point(const QString& l) {
    return l.isEmpty() ? QString() : l + QStringLiteral(".");
}

// A record that holds only blanks, for a plant without observations.
t_obs obs_vide() {
    // The blanks go through the same parsing as a stored record, so the rest of the loading treats
    // them like any record.
    return t_obs::lire(QByteArray(t_obs::LONGUEUR, ' '));
}

} // namespace

QString liste_crit(const Etat& etat, int c, int a, int b) {
    QStringList l;
    for (int j = qMax(a, 1); j <= qMin(b, 20); ++j)
        if (drapeau(etat, c, j)) l << etat.lib_crit[c][j];
    return l.join(QStringLiteral(", "));
}

void charge_fiche(Etat& etat) {
    // A current plant outside 1..nb_esp leaves every caption as it was.
    if (etat.esp_cour < 1 || etat.esp_cour > etat.nb_esp) return;
    Fiche& f = etat.fiche;
    Panneau& p = etat.panneau;
    NomTri& t = etat.nom_tri;
    {
        // The files live only in this block, so they are closed before anything is shown.
        FichierRec plantes(etat.rep_data + etat.nom_base + QStringLiteral(".dat"), t_fiche::LONGUEUR);
        FichierRec familles(etat.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
        etat.rec_esp = t_fiche::lire(plantes.lire(etat.esp_cour));
        const int v = etat.rec_esp.num_famille();
        if (v >= 1 && v <= familles.nombre()) {
            etat.rec_famille = t_famille::lire(familles.lire(v));
            p.famil = etat.rec_famille.nom.trimmed();
            p.famil_couleur = BLANC;
            t.fam = etat.rec_famille.nom;
            const QString s = etat.rec_famille.syn.trimmed();
            t.syn = s.isEmpty() ? QString() : QStringLiteral("(") + s + QStringLiteral(")");
        } else {
            // No family record (a name in the field, or a number outside the
            // family file): the field itself, in red.
            p.famil = etat.rec_esp.famille;
            p.famil_couleur = ROUGE;
            t.fam = etat.rec_esp.famille.trimmed();
            t.syn.clear();
        }
    }
    {
        FichierRec obs(etat.rep_data + etat.nom_base + QStringLiteral(".obs"), t_obs::LONGUEUR);
        const qint16 n = etat.rec_esp.num_fiche;
        // num_fiche picks the observation record; 0 or a number past the file's end gives the
        // blank record.
        etat.rec_obs = (n >= 1 && n <= obs.nombre()) ? t_obs::lire(obs.lire(n)) : obs_vide();
    }
    const t_fiche& r = etat.rec_esp;
    p.l_obs[1] = etat.rec_obs.obs1.trimmed();
    p.l_obs[2] = etat.rec_obs.obs2.trimmed();
    for (int i = 1; i <= 3; ++i)
        t.genre[i] = r.genre[i].trimmed() + QStringLiteral(" ") + r.espece[i].trimmed() +
                     QStringLiteral(" ") + r.variete[i].trimmed();
    // Nomenclature 4 uses the first name set with the variety on its own caption. The others put
    // species and variety together in espec, and an out-of-range nomenclature uses set 1.
    if (etat.nomencl == 4) {
        f.genre = r.genre[1];
        f.espec = r.espece[1];
        f.Varie = r.variete[1];
    } else {
        const int n = (etat.nomencl >= 1 && etat.nomencl <= 3) ? etat.nomencl : 1;
        f.genre = r.genre[n];
        f.espec = r.espece[n].trimmed() + QStringLiteral(" ") + r.variete[n].trimmed();
    }
    f.nom_f = r.nom_fr;
    f.origi = r.origine;
    p.origi = r.origine;
    // aff_carac reads the labels that aff_cu_val writes, and rewrites some of them.
    aff_cu_val(etat);
    aff_carac(etat);
    p.aff2 = QStringLiteral(" ") + QString::number(r.nb_photo);
    // The new plant is shown before its photograph: a message about the
    // photograph stands over this plant's sheet, not the previous one's.
    etat.ihm->rafraichir(Zone::Fiche);
    etat.ihm->rafraichir(Zone::Panneau);
    etat.ihm->rafraichir(Zone::NomTri);
    if (p.Box_photo) {
        etat.photo_cour = 1;
        aff_photo(etat);
    }
    termine_fiche(etat);
    termine_fiche(etat);
}

void init_fiche(Etat& etat) {
    Fiche& f = etat.fiche;
    // Only the values the criterion has are abbreviated; labels beyond them keep their design
    // captions.
    for (int j = 1; j <= valeurs(etat, 26, 5); ++j)
        f.cm7[j] = etat.lib_crit[26][j].left(3) + QStringLiteral(".");
    for (int j = 1; j <= valeurs(etat, 22, 12); ++j)
        f.cm1[j] = etat.lib_crit[22][j].left(1).toUpper();
    for (int j = 1; j <= valeurs(etat, 23, 12); ++j)
        f.cm9[j] = etat.lib_crit[23][j].left(1).toUpper();
    f.ong_ong = {QStringLiteral("Aerien"), QStringLiteral("Massif"), QStringLiteral("Reussite")};
    etat.ihm->rafraichir(Zone::Fiche);
}

void aff_cu_val(Etat& etat) {
    Fiche& f = etat.fiche;
    for (int c = 1; c <= 20; ++c) {
        const int v = etat.rec_esp.crit[c];
        // A value beyond the labels shows as nothing.
        if (v < 1 || v > 20) {
            f.cu_val[c].clear();
            continue;
        }
        f.cu_val[c] = etat.lib_crit[c][v];
        // Criteria 9 and 14 are prefixed by the criterion's own name, held at value 0.
        if (c == 9 || c == 14) f.cu_val[c] = etat.lib_crit[c][0] + QStringLiteral(": ") + f.cu_val[c];
    }
    // Planting density from the spacing in centimetres; without a spacing
    // there is no count to give, and the sentence stays empty.
    const QString s = f.cu_val[10];
    // A spacing of "50" gives (100/50)² = 4 plants, and "30" gives 11.11, rounded to 11.
    const double x = valeur_reelle(s);
    const double n = x != 0 ? std::nearbyint((100 / x) * (100 / x)) : 0;
    // A spacing so small that the count is not finite also clears the sentence.
    if (x == 0 || !std::isfinite(n))
        f.cu_val[11].clear();
    else
        f.cu_val[11] = QStringLiteral("Tous les ") + s + QStringLiteral(", soit ") +
                       QString::number(n, 'f', 0) + QStringLiteral(" plante(s) par m²");
}

void aff_carac(Etat& etat) {
    Fiche& f = etat.fiche;
    const t_fiche& r = etat.rec_esp;
    auto& cu = f.cu_val;
    // These add a full stop to captions they rewrite in place, so each run of aff_carac needs a
    // fresh aff_cu_val before it.
    cu[1] = phrase(cu[1], cu[4], cu[1] + QStringLiteral(", vigueur ") + cu[4]);
    cu[3] = phrase(cu[3], cu[5], QStringLiteral("Plante ") + cu[3] + QStringLiteral(" aspect ") + cu[5]);
    cu[6] = phrase(cu[6], cu[2], cu[6] + QStringLiteral(" de ") + cu[2]);
    if (r.crit[13] != 1) cu[13].clear();
    cu[16] = QStringLiteral("à partir de ") + cu[16];

    auto tous = [&](int c) { return liste_crit(etat, c, 1, valeurs(etat, c, 20)); };
    // Values 1..4 of criterion 25 go to one caption, and 5..7 to another.
    f.cm2 = point(liste_crit(etat, 25, 1, 4));
    f.CM6 = point(liste_crit(etat, 25, 5, 7));
    f.cm12 = point(tous(30));

    // Only the months the criterion has are coloured, set ones blue and unset ones orange.
    for (int j = 1; j <= valeurs(etat, 23, 12); ++j)
        f.cm1_couleur[j] = drapeau(etat, 23, j) ? BLEU_FICHE : ORANGE_FICHE;
    for (int j = 1; j <= valeurs(etat, 22, 12); ++j)
        f.cm9_couleur[j] = drapeau(etat, 22, j) ? BLEU_FICHE : ORANGE_FICHE;
    f.obs2 = etat.rec_obs.obs2;

    f.cm4 = QStringLiteral("Interventions:  ") + tous(28) + QStringLiteral(".");
    const QString fleurs = tous(24);
    f.cm5 = fleurs.isEmpty() ? QString() : QStringLiteral("Fleurs: ") + fleurs + QStringLiteral(".");
    f.CM10 = point(tous(27));
    int n27 = 0;
    for (int j = 1; j <= valeurs(etat, 27, 20); ++j)
        n27 += drapeau(etat, 27, j) ? 1 : 0;
    // The full list goes into the tooltip only when more than four values are set: five give it,
    // four do not.
    f.CM10_bulle = n27 > 4 ? f.CM10 : QString();
    const QString interet = tous(29);
    f.cm11 =
        interet.isEmpty() ? QString() : QStringLiteral("Intérêt: ") + interet + QStringLiteral(" saison.");
    f.cm15 = f.cm11;
    const QString attrait = tous(26);
    f.cm13 = attrait.isEmpty() ? QString() : QStringLiteral("Attrait: ") + attrait + QStringLiteral(".");

    f.Lab_CM[8] = QStringLiteral("carac. attractifs: ");
    f.CM8.clear();
    for (int j = 1; j <= valeurs(etat, 26, 20); ++j)
        if (drapeau(etat, 26, j)) f.CM8 += etat.lib_crit[26][j] + QChar(13);

    // Only the habit picture of criterion 2's value is shown; a value outside 1..12 shows none.
    f.port_ico.fill(false);
    if (r.crit[2] >= 1 && r.crit[2] <= 12) f.port_ico[r.crit[2]] = true;

    f.Lab_CM[7] = etat.lib_crit[26][0] + QStringLiteral(" :");
    for (int j = 1; j <= valeurs(etat, 26, 5); ++j)
        f.cm7_couleur[j] = drapeau(etat, 26, j) ? NOIR : GRIS;
    for (int j = 1; j <= valeurs(etat, 21, 4); ++j)
        f.cm3[j] = drapeau(etat, 21, j);
    for (int j = 1; j <= valeurs(etat, 26, 4); ++j)
        f.cm14[j] = drapeau(etat, 26, j);
}

void aff_page_fiche(Etat& etat, qint16 idx) {
    for (int i = 0; i < 3; ++i)
        etat.fiche.ong_flle[i] = i == idx;
}

void termine_fiche(Etat& etat) {
    (void)etat;
}
