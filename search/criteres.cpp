#include "criteres.h"

#include "description.h"
#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "fichier_texte.h"
#include "ihm.h"
#include "listes.h"
#include "ope_sav.h"
#include "selection.h"
#include "serie.h"

#include <functional>
#include <optional>

namespace {

const QString TITRE_ERREUR = QStringLiteral("Erreur");

bool est_blanc(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A number item where the file must hold one: the nomenclature, the
// options, the hand-made flag and the line count.
qint16 lire_nombre(LecteurTexte& l) {
    const Variant v = l.lire_variant();
    if (!v.nombre) throw Erreur(ERR_TYPE, v.texte);
    return v.entier();
}

qint16 lire_option(LecteurTexte& l) {
    const qint16 v = lire_nombre(l);
    if (v != 0 && v != 1) throw Erreur(ERR_VALEUR, QString::number(v));
    return v;
}

// The eight text fields in file order.
std::array<QString*, 8> champs(ChampsTexte& t) {
    return {&t.vfam, &t.vgen, &t.vesp, &t.vvar, &t.vnfr, &t.lphy, &t.lobs[1], &t.lobs[2]};
}

// Items 1 to 10 of a criteria file.
void ecrire_crit(Etat& etat, EcrivainTexte& f) {
    EtatRecherche& r = etat_rech(etat);
    f.ligne(int(etat.nomencl));
    f.ligne(int(etat.op1[0]));
    f.ligne(int(etat.op1[1]));
    f.ligne(int(etat.sel_manu));
    if (etat.sel_manu == 0) {
        f.ligne(int(r.liste_crit.size()));
        for (const QString& ligne : std::as_const(r.liste_crit))
            f.ligne(item_texte(ligne, false));
        for (QString* champ : champs(r.textes))
            f.ligne(item_texte(*champ, true));
        for (int c = 1; c <= 20; ++c)
            f.ligne(int(etat.crit_val[size_t(c)]));
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= 20; ++k)
                f.ligne(int(etat.crit_multi[size_t(c)][size_t(k)]));
    } else {
        f.ligne(2);
        f.ligne(QStringLiteral("Sélection complexe ou manuelle"));
        f.ligne(QStringLiteral("(critères non memorisable)"));
    }
    for (qint32 i = 1; i <= etat.nb_esp; ++i) {
        const std::array<qint16, 3>& ligne = etat.ligne_sel(i);
        f.ligne(int(ligne[0]), int(ligne[2]));
    }
}

// The marks of a series: column 0 of sel, one per line.
void ecrire_serie(Etat& etat, EcrivainTexte& f) {
    for (qint32 i = 1; i <= etat.nb_esp; ++i)
        f.ligne(int(etat.ligne_sel(i)[0]));
}

// Writes a whole file, creating its folder when it is missing. Nothing is
// left half written: the file is replaced only once it is whole. A failure
// is told to the user.
void enregistrer(Etat& etat, const QString& chemin, const QString& dossier,
                 const std::function<void(EcrivainTexte&)>& ecrire) {
    try {
        std::optional<EcrivainTexte> f;
        try {
            f.emplace(chemin);
        } catch (const Erreur& e) {
            if (e.numero() != ERR_CHEMIN) throw;
            // A folder that could not be made (75 too) is no folder already there.
            bool deja_la = false;
            const int n = plateforme::creer_dossier(dossier, &deja_la);
            if (n != 0 && !deja_la) {
                etat.ihm->message(QStringLiteral("Impossible de créer le répertoire %1\r\n"
                                                 "Rien n'a été enregistré (erreur N° %2).")
                                      .arg(chemin_lisible(dossier))
                                      .arg(n),
                                  MB_CRITIQUE, TITRE_ERREUR);
                return;
            }
            f.emplace(chemin);
        }
        ecrire(*f);
        f->fermer();
    } catch (const Erreur& e) {
        etat.ihm->message(QStringLiteral("Impossible d'enregistrer le fichier %1\r\n"
                                         "Rien n'a été écrit (erreur N° %2).")
                              .arg(chemin_lisible(chemin))
                              .arg(e.numero()),
                          MB_CRITIQUE, TITRE_ERREUR);
    }
}

// The main window's title names the nomenclature an opening brought in.
void nommer_nomenclature(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    if (!r.titre_nomencl.isEmpty() && etat.titre.endsWith(r.titre_nomencl))
        etat.titre.chop(r.titre_nomencl.size());
    r.titre_nomencl = QStringLiteral("   Nomenclature '%1'").arg(nom_nomenclature(etat.nomencl));
    etat.titre += r.titre_nomencl;
    etat.ihm->rafraichir(Zone::Titre);
}

// The full list under the file's nomenclature. When its genus file cannot
// be read, the lists go back to the nomenclature they had.
void changer_nomenclature(Etat& etat, qint16 n) {
    const qint16 ancien = etat.nomencl;
    try {
        remp_liste_gen(etat, 0, n);
    } catch (const Erreur&) {
        try {
            remp_liste_gen(etat, 0, ancien);
        } catch (const Erreur&) {
            // It was read before: nothing more to do than report the first failure.
        }
        throw;
    }
    nommer_nomenclature(etat);
}

// Everything the file holds, once it has been read whole.
void appliquer(Etat& etat, const FichierCrit& f) {
    EtatRecherche& r = etat_rech(etat);
    const bool autre_nomencl = f.nomencl != etat.nomencl;
    if (autre_nomencl) changer_nomenclature(etat, f.nomencl);
    cocher_op1(etat, 0, f.texte);
    cocher_op1(etat, 1, f.multi);
    etat.sel_manu = f.sel_manu;
    const std::array<QString*, 8> t = champs(r.textes);
    if (f.sel_manu != 0) {
        for (int c = 1; c <= 20; ++c)
            etat.crit_val[size_t(c)] = 0;
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= 20; ++k)
                etat.crit_multi[size_t(c)][size_t(k)] = 0;
        for (QString* champ : t)
            champ->clear();
        r.op2 = 0;
    } else {
        for (size_t k = 0; k < t.size(); ++k)
            *t[k] = f.textes[k];
        for (int c = 1; c <= 20; ++c)
            etat.crit_val[size_t(c)] = f.crit_val[size_t(c)];
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= 20; ++k)
                etat.crit_multi[size_t(c)][size_t(k)] = f.crit_multi[size_t(c)][size_t(k)];
    }
    for (Dialogue d : {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs, Dialogue::f_rech})
        r.ihm->rafraichir(d);
    const qint32 n = qMin<qint32>(qint32(f.marques.size()), qint32(etat.sel.size()) - 1);
    for (qint32 i = 1; i <= n; ++i) {
        etat.sel[size_t(i)][0] = f.marques[size_t(i - 1)][0];
        etat.sel[size_t(i)][2] = f.marques[size_t(i - 1)][1];
    }
    etat.garder_sel = false;
    etat.ihm->rafraichir(Zone::Menus);
    charge_idx_genre(etat);
    // The series page copies its genera from page 0 by the positions just
    // stored: under a new nomenclature it is refilled from them.
    if (autre_nomencl && etat.page_liste == 2) remp_liste_serie(etat);
    remp_liste_sel(etat);
}

} // namespace

QString item_texte(const QString& texte, bool garder_blancs) {
    QString t = texte;
    // One item per line: a line end inside would cut it.
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype premier = 0;
    while (premier < t.size() && est_blanc(t.at(premier)))
        ++premier;
    const bool quote = premier < t.size() && t.at(premier) == QLatin1Char('"');
    const bool bords = !t.isEmpty() && (est_blanc(t.front()) || est_blanc(t.back()));
    if (!t.contains(QLatin1Char(',')) && !quote && !(garder_blancs && bords)) return t;
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString nom_nomenclature(int n) {
    static const char* const noms[] = {"Vezivod", "Vuvuzevivaz", "Bonnier", "Nom Français"};
    return n >= 1 && n <= 4 ? QString::fromUtf8(noms[n - 1]) : QString();
}

FichierCrit lit_fichier_crit(LecteurTexte& l, qint32 nb_esp) {
    FichierCrit f;
    f.nomencl = lire_nombre(l);
    if (f.nomencl < 1 || f.nomencl > 4)
        throw Erreur(ERR_INDICE, QStringLiteral("nomenclature %1").arg(f.nomencl));
    f.texte = lire_option(l);
    f.multi = lire_option(l);
    f.sel_manu = lire_nombre(l);
    const qint16 n = lire_nombre(l);
    if (n < 0) throw Erreur(ERR_INDICE, QStringLiteral("%1 lignes").arg(n));
    for (int i = 0; i < n; ++i)
        f.description << l.lire_texte();
    if (f.sel_manu == 0) {
        for (QString& champ : f.textes)
            champ = l.lire_texte();
        for (int c = 1; c <= 20; ++c)
            f.crit_val[size_t(c)] = l.lire_entier();
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= 20; ++k)
                f.crit_multi[size_t(c)][size_t(k)] = l.lire_entier();
    }
    f.marques.resize(size_t(qMax<qint32>(nb_esp, 0)));
    for (auto& m : f.marques) {
        m[0] = l.lire_entier();
        m[1] = l.lire_entier();
    }
    return f;
}

void sauve_crit(Etat& etat, qint16 slot) {
    if (slot < 1 || slot > 5) return;
    EtatRecherche& r = etat_rech(etat);
    aff_crit(etat);
    // The saving user sees the files already there but types the name.
    r.ope_sav.Fichier1_actif = false;
    r.ihm->rafraichir(Dialogue::f_ope_sav);
    if (etat.nb_sel == 0) return;
    QString chemin;
    if (slot == 5) {
        if (!montrer_ope_sav(etat, QStringLiteral("Enregistrer"), false)) return;
        chemin = etat.rep_uti + r.ope_sav.fichname + etat.ext_sav;
        decharger_ope_sav(etat);
    } else if (etat.ligne_commande.contains(QStringLiteral("/CSER"))) {
        const QString k = QString::number(slot);
        const QString dossier = etat.rep_uti + k + QLatin1Char('\\');
        enregistrer(etat, dossier + etat.nom_base + QLatin1Char('.') + k, dossier,
                    [&](EcrivainTexte& f) { ecrire_serie(etat, f); });
        return;
    } else {
        chemin = etat.rep_uti + QString::number(slot) + etat.ext_sav;
    }
    enregistrer(etat, chemin, etat.rep_uti, [&](EcrivainTexte& f) { ecrire_crit(etat, f); });
}

void ouvre_crit(Etat& etat, qint16 slot) {
    if (slot < 1 || slot > 5) return;
    EtatRecherche& r = etat_rech(etat);
    // The whole file is read before any of it is applied: a cancelled or
    // failed opening leaves the selection, the criteria and the lists as
    // they were.
    FichierCrit f;
    try {
        QString chemin;
        if (slot == 5) {
            if (!montrer_ope_sav(etat, QStringLiteral("Ouvrir"), true)) return;
            chemin = etat.rep_uti + r.ope_sav.fichname + etat.ext_sav;
            decharger_ope_sav(etat);
        } else {
            chemin = etat.rep_uti + QString::number(slot) + etat.ext_sav;
        }
        LecteurTexte l(chemin);
        f = lit_fichier_crit(l, etat.nb_esp);
    } catch (const Erreur& e) {
        // A slot never saved is no failure.
        if (e.numero() != ERR_FICHIER_ABSENT)
            etat.ihm->message(texte_erreur(e.numero()), MB_CRITIQUE, TITRE_ERREUR);
        return;
    }
    try {
        appliquer(etat, f);
    } catch (const Erreur& e) {
        etat.ihm->message(texte_erreur(e.numero()), MB_CRITIQUE, TITRE_ERREUR);
    }
}
