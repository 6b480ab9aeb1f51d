#include "index_crit.h"

#include "disques.h"
#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm.h"
#include "selection.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

const QString TITRE = QStringLiteral("Recherche Multicritère");

qint16 drapeau(const uchar* enreg, qint32 plante) {
    return qFromLittleEndian<qint16>(enreg + 2 * (plante - 1));
}

// Plants the search covers: nb_esp, within the rows of sel.
qint32 plantes(const Etat& etat) {
    return qBound<qint32>(0, etat.nb_esp, qint32(etat.sel.size()) - 1);
}

QString fin_de_message() {
    return QStringLiteral("\r\nLa recherche multicritère n'a pas été faite.");
}

QString nom_valeur(const Etat& etat, int c, int v) {
    const QString& titre = etat.lib_crit[size_t(c)][0];
    return QStringLiteral("« %1 » (critère %2), valeur %3").arg(titre.trimmed()).arg(c).arg(v);
}

// First record of the next criterion in the file, after the records of
// criterion c; past every record when c comes last.
qint64 debut_suivant(const Etat& etat, int c) {
    const qint64 deb = etat.ndx_deb[size_t(c)];
    qint64 suivant = std::numeric_limits<qint64>::max();
    for (int autre = 1; autre <= 30; ++autre) {
        const qint64 d = etat.ndx_deb[size_t(autre)];
        if (d > deb && d < suivant) suivant = d;
    }
    return suivant;
}

// Why the index cannot answer value v of criterion c (record r), or empty.
QString refus_valeur(const Etat& etat, const FichierNdx& f, int c, int v, qint64 r) {
    const qint64 deb = etat.ndx_deb[size_t(c)];
    if (v < 1 || v > 20 || deb < 1 || r >= debut_suivant(etat, c))
        return QStringLiteral("La valeur choisie %1 n'existe pas dans l'index des critères.")
            .arg(nom_valeur(etat, c, v));
    if (r > f.nombre())
        return QStringLiteral("Le fichier d'index des critères %1 est incomplet : "
                              "il n'a pas l'enregistrement %2 de %3.")
            .arg(f.chemin())
            .arg(r)
            .arg(nom_valeur(etat, c, v));
    return QString();
}

// Why the search cannot run at all, or empty: the plant count, the file,
// and each chosen value of the kind asked for.
QString refus_recherche(const Etat& etat, const FichierNdx& f, bool simples, bool multiples) {
    if (etat.nb_esp > t_ndx::NB_ESP)
        return QStringLiteral("La base compte %1 plantes : l'index des critères n'en décrit que %2.")
            .arg(etat.nb_esp)
            .arg(t_ndx::NB_ESP);
    if (!f.ouvert())
        return QStringLiteral("Le fichier d'index des critères %1 est introuvable ou illisible.")
            .arg(f.chemin());
    if (simples)
        for (int c = 1; c <= 20; ++c) {
            const int v = etat.crit_val[size_t(c)];
            if (v == 0) continue;
            const QString r = refus_valeur(etat, f, c, v, qint64(etat.ndx_deb[size_t(c)]) + v - 1);
            if (!r.isEmpty()) return r;
        }
    if (multiples)
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= 20; ++k) {
                const qint16 coche = etat.crit_multi[size_t(c)][size_t(k)];
                if (coche == 0) continue;
                // A box is ticked or not; any other state comes from a
                // damaged criteria file.
                if (coche != 1)
                    return QStringLiteral("La valeur %1 est cochée d'un état inconnu (%2).")
                        .arg(nom_valeur(etat, c, k))
                        .arg(coche);
                const QString r = refus_valeur(etat, f, c, k, qint64(etat.ndx_deb[size_t(c)]) + k);
                if (!r.isEmpty()) return r;
            }
    return QString();
}

QString refus_drapeau(const Etat& etat, const FichierNdx& f, qint64 r, int c, int v, qint32 plante,
                      qint16 d) {
    return QStringLiteral("Le fichier d'index des critères %1 est endommagé : l'enregistrement %2 de %3 "
                          "porte %4 pour la plante %5, au lieu de 0 ou 1.")
        .arg(f.chemin())
        .arg(r)
        .arg(nom_valeur(etat, c, v))
        .arg(d)
        .arg(plante);
}

void refuser(Etat& etat, const QString& pourquoi) {
    etat.ihm->message(pourquoi + fin_de_message(), MB_EXCLAMATION, TITRE);
}

// Puts back the marks saved before the search.
void remettre_marques(Etat& etat, qint32 n) {
    const std::vector<qint16>& avant = etat_rech(etat).marques_avant;
    for (qint32 i = 1; i <= n && size_t(i) <= avant.size(); ++i)
        etat.sel[size_t(i)][0] = avant[size_t(i - 1)];
}

void noter_marques(Etat& etat, qint32 n) {
    std::vector<qint16>& avant = etat_rech(etat).marques_avant;
    avant.resize(size_t(n));
    for (qint32 i = 1; i <= n; ++i)
        avant[size_t(i - 1)] = etat.sel[size_t(i)][0];
}

} // namespace

FichierNdx::FichierNdx(const Etat& etat) : chemin_(fichier_donnees(etat, QStringLiteral(".ndx"))) {
    const QString h = plateforme::Disques::courant().hote(chemin_);
    if (h.isEmpty()) return;
    f_.setFileName(h);
    if (!f_.open(QIODevice::ReadOnly)) return;
    nombre_ = f_.size() / t_ndx::LONGUEUR;
    if (nombre_ > 0) {
        const qint64 taille = nombre_ * t_ndx::LONGUEUR;
        carte_ = f_.map(0, taille);
        if (carte_) {
            octets_ = carte_;
        } else {
            lu_ = f_.read(taille);
            if (lu_.size() != taille) return;
            octets_ = reinterpret_cast<const uchar*>(lu_.constData());
        }
    }
    ouvert_ = true;
}

FichierNdx::~FichierNdx() {
    if (carte_) f_.unmap(carte_);
}

void lit_ndx(Etat& etat, const FichierNdx& f, int crit, int val) {
    if (crit < 1 || crit > 30) throw Erreur(ERR_INDICE, QStringLiteral("critère %1").arg(crit));
    const qint64 r = qint64(etat.ndx_deb[size_t(crit)]) + val - 1;
    if (r < 1 || r > f.nombre())
        throw Erreur(ERR_INDICE, QStringLiteral("%1 : enregistrement %2").arg(f.chemin()).arg(r));
    EtatRecherche& e = etat_rech(etat);
    const qint32 n = qMin<qint32>(plantes(etat), t_ndx::NB_ESP);
    // The flags past the plant count are never read.
    qFromLittleEndian<qint16>(f.enreg(r), n, &e.ndx_buf.esp[1]);
    if (crit < 21) std::copy_n(&e.ndx_buf.esp[1], n, &e.ndx_cu[size_t(crit)].esp[1]);
}

void lit_ndx(Etat& etat, int crit, int val) {
    FichierNdx f(etat);
    if (!f.ouvert()) throw Erreur(ERR_FICHIER_ABSENT, f.chemin());
    lit_ndx(etat, f, crit, val);
}

void rech_cu(Etat& etat) {
    EtatRecherche& e = etat_rech(etat);
    e.rech_refusee = false;
    e.avant_valide = false;
    memo_sel(etat, QStringLiteral("sv"));
    const qint32 n = plantes(etat);
    {
        // Everything the whole search needs is checked before a mark changes.
        FichierNdx f(etat);
        QString refus = refus_recherche(etat, f, true, true);
        for (int c = 1; c <= 20 && refus.isEmpty(); ++c) {
            const int v = etat.crit_val[size_t(c)];
            if (v == 0) continue;
            lit_ndx(etat, f, c, v);
            const auto& esp = e.ndx_cu[size_t(c)].esp;
            // Counting stands in for AND only while every flag is 0 or 1.
            qint16 hors = 0;
            for (qint32 i = 1; i <= n; ++i)
                hors |= qint16(esp[size_t(i)] & ~1);
            if (hors != 0)
                for (qint32 i = 1; i <= n; ++i)
                    if (esp[size_t(i)] & ~1) {
                        refus = refus_drapeau(etat, f, qint64(etat.ndx_deb[size_t(c)]) + v - 1, c, v, i,
                                              esp[size_t(i)]);
                        break;
                    }
        }
        if (!refus.isEmpty()) {
            e.rech_refusee = true;
            refuser(etat, refus);
            return;
        }
    }
    noter_marques(etat, n);
    e.avant_valide = true;

    qint16 choisis = 0;
    for (int c = 1; c <= 20; ++c)
        if (etat.crit_val[size_t(c)] > 0) ++choisis;
    etat.crit_val[0] = choisis;
    for (qint32 i = 1; i <= n; ++i)
        etat.sel[size_t(i)][0] = 0;
    // The number of chosen values each plant has.
    std::array<qint16, t_ndx::NB_ESP + 1> compte{};
    for (int c = 1; c <= 20; ++c) {
        if (etat.crit_val[size_t(c)] == 0) continue;
        const auto& esp = e.ndx_cu[size_t(c)].esp;
        for (qint32 i = 1; i <= n; ++i)
            compte[size_t(i)] = qint16(compte[size_t(i)] + esp[size_t(i)]);
    }
    if (etat.op1[0] == 1) {
        // Confined to the last text search.
        for (qint32 i = 1; i <= n; ++i) {
            auto& ligne = etat.sel[size_t(i)];
            ligne[0] = ligne[2];
            if (ligne[0] != 0) ligne[0] = compte[size_t(i)] == choisis ? -1 : 0;
        }
    } else {
        for (qint32 i = 1; i <= n; ++i)
            if (compte[size_t(i)] == choisis) etat.sel[size_t(i)][0] = -1;
    }
}

void rech_cm(Etat& etat) {
    EtatRecherche& e = etat_rech(etat);
    const bool avant_valide = e.avant_valide;
    e.avant_valide = false;
    if (e.rech_refusee) {
        e.rech_refusee = false;
        return;
    }
    const qint32 n = plantes(etat);
    if (!avant_valide) noter_marques(etat, n);

    bool coches = false;
    for (int c = 21; c <= 30; ++c) {
        qint16 une = 0;
        for (int k = 1; k <= 20; ++k)
            if (etat.crit_multi[size_t(c)][size_t(k)] == 1) une = 1;
        etat.crit_multi[size_t(c)][0] = une;
        coches = coches || une;
    }
    if (!coches) return;

    FichierNdx f(etat);
    const qint16 dial_ret_avant = etat.dial_ret;
    const auto echec = [&](const QString& pourquoi) {
        remettre_marques(etat, n);
        etat.dial_ret = dial_ret_avant;
        refuser(etat, pourquoi);
    };
    if (const QString refus = refus_recherche(etat, f, false, true); !refus.isEmpty()) return echec(refus);

    // The records of the ticked values of one criterion, read in place.
    std::array<const uchar*, 21> ndx_cm{};
    std::array<int, 21> valeur{};
    std::array<qint16, t_ndx::NB_ESP + 1> examine{}, trouve{};
    for (int c = 21; c <= 30; ++c) {
        if (etat.crit_multi[size_t(c)][0] != 1) continue;
        int nb = 0;
        for (int k = 1; k <= 20; ++k)
            if (etat.crit_multi[size_t(c)][size_t(k)] == 1) {
                ++nb;
                ndx_cm[size_t(nb)] = f.enreg(qint64(etat.ndx_deb[size_t(c)]) + k);
                valeur[size_t(nb)] = k;
            }
        // Plants still marked are examined: a flag 1 under any ticked value keeps them.
        qint32 restent = 0, dernier = 0;
        for (qint32 i = 1; i <= n; ++i) {
            examine[size_t(i)] = etat.sel[size_t(i)][0] != 0 ? -1 : 0;
            trouve[size_t(i)] = 0;
            if (examine[size_t(i)]) {
                ++restent;
                dernier = i;
            }
        }
        if (restent == 0) continue;
        qint16 hors = 0;
        if (restent * 8 < n) {
            // Few plants left: look up their flags alone.
            for (qint32 i = 1; i <= n; ++i) {
                if (!examine[size_t(i)]) continue;
                for (int j = 1; j <= nb; ++j) {
                    const qint16 d = drapeau(ndx_cm[size_t(j)], i);
                    hors |= qint16(d & ~1);
                    trouve[size_t(i)] |= d;
                }
            }
        } else {
            // Many: whole records, a form the compiler turns into vector code.
            for (int j = 1; j <= nb; ++j) {
                const uchar* p = ndx_cm[size_t(j)];
                for (qint32 i = 1; i <= n; ++i) {
                    const qint16 d = qFromLittleEndian<qint16>(p + 2 * (i - 1));
                    hors |= qint16(d & ~1 & examine[size_t(i)]);
                    trouve[size_t(i)] |= d;
                }
            }
        }
        if (hors != 0)
            for (qint32 i = 1; i <= n; ++i)
                for (int j = 1; examine[size_t(i)] && j <= nb; ++j)
                    if (const qint16 d = drapeau(ndx_cm[size_t(j)], i); d & ~1)
                        return echec(refus_drapeau(etat, f,
                                                   qint64(etat.ndx_deb[size_t(c)]) + valeur[size_t(j)], c,
                                                   valeur[size_t(j)], i, d));
        for (qint32 i = 1; i <= n; ++i)
            if (examine[size_t(i)] && trouve[size_t(i)] == 0) etat.sel[size_t(i)][0] = 0;
        // The match flag of the last plant examined.
        etat.dial_ret = trouve[size_t(dernier)] != 0 ? -1 : 0;
    }
}
