#include "textes.h"

#include "etat.h"
#include "etat_recherche.h"
#include "fichier_rec.h"
#include "records.h"
#include "selection.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// Records per read: the searches go through whole files, block by block,
// not with a seek per plant.
constexpr qint64 BLOC = 256;

// Reads the records of a file by increasing number, in blocks. A record the
// file does not hold whole reads as zero bytes past what it holds.
class LecteurBlocs {
  public:
    explicit LecteurBlocs(FichierRec& f) : f_(f) {}

    QByteArrayView enreg(qint64 n) {
        const qint64 l = f_.longueur();
        if (premier_ < 1 || n < premier_ || n >= premier_ + BLOC) {
            premier_ = n;
            bloc_ = f_.lire_bloc(n, BLOC);
        }
        const qint64 debut = (n - premier_) * l;
        if (debut + l <= bloc_.size()) return QByteArrayView(bloc_).sliced(debut, l);
        court_.fill('\0', l);
        if (debut < bloc_.size())
            court_.replace(0, bloc_.size() - debut, QByteArrayView(bloc_).sliced(debut));
        return court_;
    }

  private:
    FichierRec& f_;
    QByteArray bloc_, court_;
    qint64 premier_ = 0;
};

QString fichier_donnees(const Etat& etat, const char* extension) {
    return etat.rep_data + etat.nom_base + QLatin1String(extension);
}

// Rows of sel the searches may mark: plants 1..nb_esp that the table holds.
qint32 lignes(const Etat& etat) {
    return qMax<qint32>(0, qMin<qint32>(etat.nb_esp, qint32(etat.sel.size()) - 1));
}

// Records the plant file holds, a last one cut short included: the origin
// and observation searches read it to its end, within the rows of sel.
qint32 plantes_du_fichier(const Etat& etat, const FichierRec& f) {
    const qint64 n = (f.octets() + f.longueur() - 1) / f.longueur();
    return qint32(qMin<qint64>(n, lignes(etat)));
}

// Column 2 keeps the result of the last text search.
void garder_resultat(Etat& etat) {
    const qint32 n = lignes(etat);
    for (qint32 i = 1; i <= n; ++i)
        etat.sel[size_t(i)][2] = etat.sel[size_t(i)][0];
}

} // namespace

bool commence_par(const QString& champ, const QString& texte) {
    return champ.startsWith(texte, Qt::CaseInsensitive);
}

int position_texte(const QString& champ, const QString& texte) {
    return int(champ.indexOf(texte, 0, Qt::CaseInsensitive)) + 1;
}

void rech_nom(Etat& etat) {
    etat.sel_manu = 0;
    const ChampsTexte& t = etat_rech(etat).textes;
    const std::array<const QString*, 5> champs{&t.vfam, &t.vgen, &t.vesp, &t.vvar, &t.vnfr};
    const int remplis =
        int(std::count_if(champs.begin(), champs.end(), [](const QString* c) { return !c->isEmpty(); }));
    if (remplis == 0) return;
    memo_sel(etat, QStringLiteral("sv"));

    FichierRec plantes(fichier_donnees(etat, ".dat"), t_fiche::LONGUEUR);
    FichierRec familles(etat.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
    const qint64 nb_familles = familles.nombre();
    // A family's name is read once, at the first plant that reaches its test.
    QHash<int, bool> famille_commence;
    const auto test_famille = [&](int fam) {
        const auto deja = famille_commence.constFind(fam);
        if (deja != famille_commence.constEnd()) return *deja;
        // A family number without a record in the family file has no name
        // to begin with the text.
        const bool ok = fam >= 1 && fam <= nb_familles &&
                        commence_par(t_famille::lire(familles.lire(fam)).nom.left(40), t.vfam);
        famille_commence.insert(fam, ok);
        return ok;
    };
    // The names of the current nomenclature; the French names (4) have no
    // genus, species or cultivar of their own, so those fields find nothing.
    const int n = etat.nomencl;
    const bool noms = n >= 1 && n <= 3;

    LecteurBlocs lecteur(plantes);
    const qint32 nb = lignes(etat);
    for (qint32 i = 1; i <= nb; ++i) {
        const t_fiche f = t_fiche::lire(lecteur.enreg(i));
        // The match counter, which dial_ret holds at the end.
        int compteur = 0;
        const int fam = f.num_famille();
        if (fam != 0) {
            for (size_t k = 0; k < champs.size(); ++k) {
                const QString& texte = *champs[k];
                if (texte.isEmpty()) continue;
                bool ok = false;
                switch (k) {
                case 0:
                    ok = test_famille(fam);
                    break;
                case 1:
                    ok = noms && commence_par(f.genre[size_t(n)], texte);
                    break;
                case 2:
                    ok = noms && commence_par(f.espece[size_t(n)], texte);
                    break;
                case 3:
                    ok = noms && commence_par(f.variete[size_t(n)], texte);
                    break;
                default:
                    ok = position_texte(f.nom_fr, texte) != 0;
                    break;
                }
                if (!ok) break;
                ++compteur;
            }
        }
        etat.sel[size_t(i)][0] = compteur == remplis ? -1 : 0;
        etat.dial_ret = qint16(compteur);
    }
    garder_resultat(etat);
}

void rech_obs(Etat& etat) {
    const ChampsTexte& t = etat_rech(etat).textes;
    const QString& texte1 = t.lobs[1];
    const QString& texte2 = t.lobs[2];
    if (texte1.isEmpty() && texte2.isEmpty()) return;
    memo_sel(etat, QStringLiteral("sv"));
    etat.sel_manu = 0;

    FichierRec plantes(fichier_donnees(etat, ".dat"), t_fiche::LONGUEUR);
    FichierRec obs(fichier_donnees(etat, ".obs"), t_obs::LONGUEUR);
    const qint64 nb_obs = obs.nombre();

    // First the plant file, front to back: the plants examined and their
    // observation numbers.
    struct Examen {
        qint32 plante;
        qint16 num;
    };
    std::vector<Examen> examens;
    {
        LecteurBlocs lecteur(plantes);
        const qint32 nb = plantes_du_fichier(etat, plantes);
        examens.reserve(size_t(nb));
        for (qint32 r = 1; r <= nb; ++r) {
            const t_fiche f = t_fiche::lire(lecteur.enreg(r));
            if (f.num_famille() != 0) examens.push_back({r, f.num_fiche});
        }
    }

    // Then the observation records those plants point to, by increasing
    // number, each once. A plant whose observation number is 0 or less, or
    // past the end of the file, has no observation texts: it matches nothing.
    std::vector<qint16> nums;
    nums.reserve(examens.size());
    for (const Examen& e : examens)
        if (e.num >= 1 && e.num <= nb_obs) nums.push_back(e.num);
    std::sort(nums.begin(), nums.end());
    nums.erase(std::unique(nums.begin(), nums.end()), nums.end());
    std::vector<bool> trouve(nums.empty() ? 0 : size_t(nums.back()) + 1, false);
    {
        LecteurBlocs lecteur(obs);
        for (const qint16 num : nums) {
            const t_obs o = t_obs::lire(lecteur.enreg(num));
            trouve[size_t(num)] = (!texte1.isEmpty() && position_texte(o.obs1, texte1) != 0) ||
                                  (!texte2.isEmpty() && position_texte(o.obs2, texte2) != 0);
        }
    }

    for (const Examen& e : examens)
        etat.sel[size_t(e.plante)][0] =
            e.num >= 1 && size_t(e.num) < trouve.size() && trouve[size_t(e.num)] ? -1 : 0;
    garder_resultat(etat);
}

void rech_phy(Etat& etat) {
    const QString& texte = etat_rech(etat).textes.lphy;
    if (texte.isEmpty()) return;
    etat.sel_manu = 0;
    memo_sel(etat, QStringLiteral("sv"));

    FichierRec plantes(fichier_donnees(etat, ".dat"), t_fiche::LONGUEUR);
    LecteurBlocs lecteur(plantes);
    const qint32 nb = plantes_du_fichier(etat, plantes);
    for (qint32 r = 1; r <= nb; ++r) {
        const t_fiche f = t_fiche::lire(lecteur.enreg(r));
        if (f.num_famille() == 0) continue;
        // The position found, which dial_ret holds at the end.
        const int position = position_texte(f.origine, texte);
        etat.dial_ret = qint16(position);
        etat.sel[size_t(r)][0] = position != 0 ? -1 : 0;
    }
    garder_resultat(etat);
}
