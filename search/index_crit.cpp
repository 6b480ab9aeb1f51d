#include "index_crit.h"

#include "disques.h"
#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm.h"
#include "selection.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

const QString TITRE = QStringLiteral("Recherche Multicritère");

// The index record of value v of criterion c: a single-choice value from
// the criterion's first record, a multi-choice value one further on.
qint64 enreg_valeur(const Etat& etat, int c, int v) {
    return qint64(etat.ndx_deb[size_t(c)]) + v - (c < 21 ? 1 : 0);
}

QString fin_de_message() {
    return QStringLiteral("\r\nLa recherche multicritère n'a pas été faite.");
}

QString nom_valeur(const Etat& etat, int c, int v) {
    const QString& titre = etat.lib_crit[size_t(c)][0];
    return QStringLiteral("« %1 » (critère %2), valeur %3").arg(titre.trimmed()).arg(c).arg(v);
}

// For each criterion, the first record of the next criterion in the file,
// after its own records; past every record for the one that comes last.
std::array<qint64, 31> debuts_suivants(const Etat& etat) {
    std::array<qint64, 31> suivant;
    for (int c = 1; c <= 30; ++c) {
        const qint64 deb = etat.ndx_deb[size_t(c)];
        suivant[size_t(c)] = std::numeric_limits<qint64>::max();
        for (int autre = 1; autre <= 30; ++autre) {
            const qint64 d = etat.ndx_deb[size_t(autre)];
            if (d > deb && d < suivant[size_t(c)]) suivant[size_t(c)] = d;
        }
    }
    return suivant;
}

// Why the index cannot answer value v of criterion c (record r), or empty.
QString refus_valeur(const Etat& etat, const FichierNdx& f, qint64 suivant, int c, int v, qint64 r) {
    const qint64 deb = etat.ndx_deb[size_t(c)];
    if (v < 1 || v > 20 || deb < 1 || r >= suivant)
        return QStringLiteral("La valeur choisie %1 n'existe pas dans l'index des critères.")
            .arg(nom_valeur(etat, c, v));
    if (r > f.nombre())
        return QStringLiteral("Le fichier d'index des critères %1 est incomplet : "
                              "il n'a pas l'enregistrement %2 de %3.")
            .arg(chemin_lisible(f.chemin()))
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
            .arg(chemin_lisible(f.chemin()));
    const std::array<qint64, 31> suivant = debuts_suivants(etat);
    if (simples)
        for (int c = 1; c <= 20; ++c) {
            const int v = etat.crit_val[size_t(c)];
            if (v == 0) continue;
            const QString r = refus_valeur(etat, f, suivant[size_t(c)], c, v, enreg_valeur(etat, c, v));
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
                const QString r = refus_valeur(etat, f, suivant[size_t(c)], c, k, enreg_valeur(etat, c, k));
                if (!r.isEmpty()) return r;
            }
    return QString();
}

QString illisible(const FichierNdx& f) {
    return QStringLiteral("Le fichier d'index des critères %1 est illisible.")
        .arg(chemin_lisible(f.chemin()));
}

QString refus_drapeau(const Etat& etat, const FichierNdx& f, qint64 r, int c, int v, qint32 plante,
                      qint16 d) {
    return QStringLiteral("Le fichier d'index des critères %1 est endommagé : l'enregistrement %2 de %3 "
                          "porte %4 pour la plante %5, au lieu de 0 ou 1.")
        .arg(chemin_lisible(f.chemin()))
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

FichierNdx::FichierNdx(Etat& etat, bool vu)
    : cache_(etat_rech(etat).cache_ndx), chemin_(fichier_donnees(etat, QStringLiteral(".ndx"))),
      n_(qMin<qint32>(etat.lignes_sel(), t_ndx::NB_ESP)) {
    // Looked at a moment ago, in the same search.
    if (vu && cache_.chemin == chemin_ && !cache_.hote.isEmpty() && cache_.nb_esp == n_) {
        nombre_ = cache_.taille / t_ndx::LONGUEUR;
        ouvert_ = true;
        return;
    }
    // The place found last time, while the file is still there.
    QString h = cache_.chemin == chemin_ ? cache_.hote : QString();
    QFileInfo info;
    if (!h.isEmpty()) info = QFileInfo(h);
    if (h.isEmpty() || !info.isFile()) {
        h = plateforme::Disques::courant().hote(chemin_);
        if (!h.isEmpty()) info = QFileInfo(h);
    }
    if (h.isEmpty() || !info.isFile()) {
        oublier();
        return;
    }
    const qint64 taille = info.size();
    // Any change to the file's contents or times moves its status change
    // time, which nothing can set back.
    const qint64 change = info.metadataChangeTime().toMSecsSinceEpoch();
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - change;
    if (cache_.chemin != chemin_ || cache_.hote != h || cache_.taille != taille || cache_.change != change ||
        cache_.nb_esp != n_ || age < cache_.delai || age < 0) {
        oublier();
        cache_.chemin = chemin_;
        cache_.hote = h;
        cache_.taille = taille;
        cache_.change = change;
        cache_.nb_esp = n_;
    }
    nombre_ = taille / t_ndx::LONGUEUR;
    cache_.enreg.resize(size_t(nombre_));
    ouvert_ = true;
}

FichierNdx::~FichierNdx() = default;

void FichierNdx::oublier() {
    CacheNdx vide;
    vide.delai = cache_.delai;
    vide.lectures = cache_.lectures;
    cache_ = std::move(vide);
}

const EnregNdx* FichierNdx::enreg(qint64 r) {
    if (r < 1 || r > nombre_) return nullptr;
    std::unique_ptr<EnregNdx>& place = cache_.enreg[size_t(r - 1)];
    if (place) return place.get();
    if (!f_) {
        f_ = std::make_unique<QFile>(cache_.hote);
        if (!f_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return nullptr;
    }
    if (!f_->isOpen()) return nullptr;
    auto e = std::make_unique<EnregNdx>();
    // The flags past the plant count are never read.
    qint16* esp = &e->ndx.esp[1];
    const qint64 octets = 2 * qint64(n_);
    if (!f_->seek((r - 1) * t_ndx::LONGUEUR) || f_->read(reinterpret_cast<char*>(esp), octets) != octets)
        return nullptr;
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) qFromLittleEndian<qint16>(esp, n_, esp);
    ++cache_.lectures;
    qint16 hors = 0;
    for (qint32 i = 0; i < n_; ++i)
        hors |= qint16(esp[i] & ~1);
    e->sain = hors == 0;
    place = std::move(e);
    return place.get();
}

void lit_ndx(Etat& etat, FichierNdx& f, int crit, int val) {
    if (crit < 1 || crit > 30) throw Erreur(ERR_INDICE, QStringLiteral("critère %1").arg(crit));
    const qint64 r = qint64(etat.ndx_deb[size_t(crit)]) + val - 1;
    if (r < 1 || r > f.nombre())
        throw Erreur::de_fichier(ERR_INDICE, f.chemin(), QStringLiteral("enregistrement %1").arg(r));
    const EnregNdx* lu = f.enreg(r);
    if (!lu) throw Erreur::de_fichier(ERR_ACCES, f.chemin());
    EtatRecherche& e = etat_rech(etat);
    const qint32 n = qMin<qint32>(etat.lignes_sel(), t_ndx::NB_ESP);
    std::copy_n(&lu->ndx.esp[1], n, &e.ndx_buf.esp[1]);
    if (crit < 21) std::copy_n(&lu->ndx.esp[1], n, &e.ndx_cu[size_t(crit)].esp[1]);
}

void lit_ndx(Etat& etat, int crit, int val) {
    FichierNdx f(etat);
    if (!f.ouvert()) throw Erreur::de_fichier(ERR_FICHIER_ABSENT, f.chemin());
    lit_ndx(etat, f, crit, val);
}

void rech_cu(Etat& etat) {
    EtatRecherche& e = etat_rech(etat);
    e.rech_refusee = false;
    e.avant_valide = false;
    memo_sel(etat, QStringLiteral("sv"));
    const qint32 n = etat.lignes_sel();
    // Nothing chosen: every plant matches, and neither step reads the index.
    bool choix = false;
    for (int c = 1; c <= 20; ++c)
        choix = choix || etat.crit_val[size_t(c)] != 0;
    for (int c = 21; c <= 30; ++c)
        for (int k = 1; k <= 20; ++k)
            choix = choix || etat.crit_multi[size_t(c)][size_t(k)] != 0;
    if (choix) {
        // Everything the whole search needs is checked before a mark changes.
        FichierNdx f(etat);
        QString refus = refus_recherche(etat, f, true, true);
        for (int c = 1; c <= 20 && refus.isEmpty(); ++c) {
            const int v = etat.crit_val[size_t(c)];
            if (v == 0) continue;
            const qint64 r = enreg_valeur(etat, c, v);
            const EnregNdx* lu = f.enreg(r);
            if (!lu) {
                refus = illisible(f);
            } else if (!lu->sain) {
                // Counting stands in for AND only while every flag is 0 or 1.
                for (qint32 i = 1; i <= n; ++i)
                    if (const qint16 d = lu->ndx.esp[size_t(i)]; d & ~1) {
                        refus = refus_drapeau(etat, f, r, c, v, i, d);
                        break;
                    }
            } else {
                lit_ndx(etat, f, c, v);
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
    // The number of chosen values each plant has. A search that read the
    // index has at most NB_ESP plants; with no value chosen every plant
    // matches and the counters are not looked at.
    std::array<qint16, t_ndx::NB_ESP + 1> compte{};
    const auto retenue = [&](qint32 i) { return choisis == 0 || compte[size_t(i)] == choisis; };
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
            if (ligne[0] != 0) ligne[0] = retenue(i) ? -1 : 0;
        }
    } else {
        for (qint32 i = 1; i <= n; ++i)
            if (retenue(i)) etat.sel[size_t(i)][0] = -1;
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
    const qint32 n = etat.lignes_sel();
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

    FichierNdx f(etat, avant_valide);
    const auto echec = [&](const QString& pourquoi) {
        remettre_marques(etat, n);
        refuser(etat, pourquoi);
    };
    if (const QString refus = refus_recherche(etat, f, false, true); !refus.isEmpty()) return echec(refus);

    // The plants still marked, narrowed criterion by criterion; sel is
    // changed at the end, so that a damaged record leaves the marks as they were.
    std::array<qint32, t_ndx::NB_ESP> restants;
    qint32 restent = 0;
    for (qint32 i = 1; i <= n; ++i)
        if (etat.sel[size_t(i)][0] != 0) restants[size_t(restent++)] = i;
    const qint32 examines = restent;
    std::array<qint16, t_ndx::NB_ESP + 1> trouve;
    qint16 dial_ret = etat.dial_ret;
    for (int c = 21; c <= 30 && restent > 0; ++c) {
        if (etat.crit_multi[size_t(c)][0] != 1) continue;
        // The records of the ticked values.
        std::array<const qint16*, 21> ndx_cm{};
        int nb = 0;
        for (int k = 1; k <= 20; ++k) {
            if (etat.crit_multi[size_t(c)][size_t(k)] != 1) continue;
            const qint64 r = enreg_valeur(etat, c, k);
            const EnregNdx* lu = f.enreg(r);
            if (!lu) return echec(illisible(f));
            // The flags of the plants examined must be 0 or 1.
            if (!lu->sain)
                for (qint32 j = 0; j < restent; ++j)
                    if (const qint16 d = lu->ndx.esp[size_t(restants[size_t(j)])]; d & ~1)
                        return echec(refus_drapeau(etat, f, r, c, k, restants[size_t(j)], d));
            ndx_cm[size_t(++nb)] = lu->ndx.esp.data();
        }
        // A plant stays when a ticked value's flag is 1 for it.
        if (restent * 8 < n) {
            for (qint32 j = 0; j < restent; ++j) {
                const qint32 i = restants[size_t(j)];
                qint16 t = 0;
                for (int v = 1; v <= nb; ++v)
                    t |= ndx_cm[size_t(v)][i];
                trouve[size_t(i)] = t;
            }
        } else {
            // Whole records, in loops the compiler turns into vector code.
            std::copy_n(ndx_cm[1] + 1, n, &trouve[1]);
            for (int v = 2; v <= nb; ++v) {
                const qint16* esp = ndx_cm[size_t(v)];
                for (qint32 i = 1; i <= n; ++i)
                    trouve[size_t(i)] |= esp[i];
            }
        }
        // The match flag of the last plant examined.
        dial_ret = trouve[size_t(restants[size_t(restent - 1)])] != 0 ? -1 : 0;
        qint32 gardes = 0;
        for (qint32 j = 0; j < restent; ++j)
            if (trouve[size_t(restants[size_t(j)])] != 0) restants[size_t(gardes++)] = restants[size_t(j)];
        restent = gardes;
    }
    if (restent < examines) {
        std::array<bool, t_ndx::NB_ESP + 1> garde{};
        for (qint32 j = 0; j < restent; ++j)
            garde[size_t(restants[size_t(j)])] = true;
        for (qint32 i = 1; i <= n; ++i)
            if (!garde[size_t(i)]) etat.sel[size_t(i)][0] = 0;
    }
    etat.dial_ret = dial_ret;
}
