#include "textes.h"

#include "donnees.h"
#include "encodage.h"
#include "etat.h"
#include "etat_recherche.h"
#include "fichier_rec.h"
#include "records.h"
#include "selection.h"

#include <QHash>
#include <algorithm>
#include <array>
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

    // Record n; dernier, when given, is the last record wanted from the
    // block read for n, so that records far apart do not bring whole blocks.
    QByteArrayView enreg(qint64 n, qint64 dernier = 0) {
        const qint64 l = f_.longueur();
        if (premier_ < 1 || n < premier_ || n >= premier_ + nombre_) {
            premier_ = n;
            nombre_ = dernier >= n ? qMin(dernier - n + 1, BLOC) : BLOC;
            bloc_ = f_.lire_bloc(n, nombre_);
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
    qint64 premier_ = 0, nombre_ = 0;
};

// Records the plant file holds, a last one cut short included: the origin
// and observation searches read it to its end, within the rows of sel.
qint32 plantes_du_fichier(const Etat& etat, const FichierRec& f) {
    const qint64 n = (f.octets() + f.longueur() - 1) / f.longueur();
    return qint32(qMin<qint64>(n, etat.lignes_sel()));
}

// Column 2 keeps the result of the last text search.
void garder_resultat(Etat& etat) {
    const qint32 n = etat.lignes_sel();
    for (qint32 i = 1; i <= n; ++i)
        etat.sel[size_t(i)][2] = etat.sel[size_t(i)][0];
}

// Each byte of a Windows-1252 field, case-folded as QString folds its text.
const std::array<char16_t, 256>& pliage() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char octet = b == 0 ? ' ' : char(b);
            t[size_t(b)] = encodage::depuis_1252(QByteArrayView(&octet, 1)).at(0).toCaseFolded().unicode();
        }
        return t;
    }();
    return table;
}

QByteArrayView champ_de(QByteArrayView enreg, int position, int largeur) {
    return enreg.sliced(position, largeur);
}

// Family number of a plant record. The usual field, digits and blanks, is
// read in place; any other goes through the general rule.
int famille_de(QByteArrayView enreg) {
    const QByteArrayView f = enreg.sliced(t_fiche::FAMILLE, t_fiche::L_FAMILLE);
    int valeur = 0, chiffres = 0;
    for (const char c : f) {
        if (c >= '0' && c <= '9') {
            if (++chiffres > 9) break;
            valeur = valeur * 10 + (c - '0');
        } else if (c != ' ' && c != '\0') {
            chiffres = 10;
            break;
        }
    }
    if (chiffres <= 9) return valeur;
    return valeur_numerique(champ::texte(enreg, t_fiche::FAMILLE, t_fiche::L_FAMILLE));
}

} // namespace

TexteCherche::TexteCherche(const QString& texte) {
    plie_.reserve(size_t(texte.size()));
    for (const QChar c : texte)
        plie_.push_back(c.toCaseFolded().unicode());
    blanc_ = plie_.find(u' ') != std::u16string::npos;
    const std::array<char16_t, 256>& t = pliage();
    const int n = int(plie_.size());
    for (size_t b = 0; b < 256; ++b) {
        saut_[b] = n;
        for (int k = 0; k + 1 < n; ++k)
            if (t[b] == plie_[size_t(k)]) saut_[b] = n - 1 - k;
    }
}

bool TexteCherche::commence(QByteArrayView champ) const {
    if (qsizetype(plie_.size()) > champ.size()) return false;
    const std::array<char16_t, 256>& t = pliage();
    for (size_t k = 0; k < plie_.size(); ++k)
        if (t[uchar(champ[qsizetype(k)])] != plie_[k]) return false;
    return true;
}

int TexteCherche::position(QByteArrayView champ) const {
    const qsizetype n = qsizetype(plie_.size());
    if (n == 0) return 1;
    const std::array<char16_t, 256>& t = pliage();
    const char* d = champ.data();
    qsizetype m = champ.size();
    if (!blanc_)
        while (m > 0 && (d[m - 1] == ' ' || d[m - 1] == '\0'))
            --m;
    // The window moves left to right, so the first place found is the first
    // place in the field.
    for (qsizetype i = 0; i + n <= m; i += saut_[uchar(d[i + n - 1])]) {
        qsizetype k = n - 1;
        while (k >= 0 && t[uchar(d[i + k])] == plie_[size_t(k)])
            --k;
        if (k < 0) return int(i + 1);
    }
    return 0;
}

void rech_nom(Etat& etat) {
    etat.sel_manu = 0;
    const ChampsTexte& t = etat_rech(etat).textes;
    const std::array<TexteCherche, 5> champs{TexteCherche(t.vfam), TexteCherche(t.vgen), TexteCherche(t.vesp),
                                             TexteCherche(t.vvar), TexteCherche(t.vnfr)};
    const int remplis =
        int(std::count_if(champs.begin(), champs.end(), [](const TexteCherche& c) { return !c.vide(); }));
    if (remplis == 0) return;
    memo_sel(etat, QStringLiteral("sv"));

    FichierRec plantes(fichier_donnees(etat, QStringLiteral(".dat")), t_fiche::LONGUEUR);
    FichierRec familles(etat.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
    const qint64 nb_familles = familles.nombre();
    // A family's name is read once, at the first plant that reaches its test;
    // only its first 40 characters take part.
    QHash<int, bool> famille_commence;
    const auto test_famille = [&](int fam) {
        const auto deja = famille_commence.constFind(fam);
        if (deja != famille_commence.constEnd()) return *deja;
        // A family number without a record in the family file has no name
        // to begin with the text.
        bool ok = false;
        if (fam >= 1 && fam <= nb_familles) {
            const QByteArray r = familles.lire(fam);
            ok = champs[0].commence(champ_de(r, t_famille::NOM, 40));
        }
        famille_commence.insert(fam, ok);
        return ok;
    };
    // The names of the current nomenclature; the French names (4) have no
    // genus, species or cultivar of their own, so those fields find nothing.
    const int n = etat.nomencl;
    const bool noms = n >= 1 && n <= 3;

    LecteurBlocs lecteur(plantes);
    const qint32 nb = etat.lignes_sel();
    for (qint32 i = 1; i <= nb; ++i) {
        const QByteArrayView r = lecteur.enreg(i);
        // The match counter, which dial_ret holds at the end.
        int compteur = 0;
        const int fam = famille_de(r);
        if (fam != 0) {
            for (size_t k = 0; k < champs.size(); ++k) {
                const TexteCherche& texte = champs[k];
                if (texte.vide()) continue;
                bool ok = false;
                switch (k) {
                case 0:
                    ok = test_famille(fam);
                    break;
                case 1:
                    ok = noms && texte.commence(champ_de(r, t_fiche::pos_genre(n), t_fiche::L_GENRE));
                    break;
                case 2:
                    ok = noms && texte.commence(champ_de(r, t_fiche::pos_espece(n), t_fiche::L_ESPECE));
                    break;
                case 3:
                    ok = noms && texte.commence(champ_de(r, t_fiche::pos_variete(n), t_fiche::L_VARIETE));
                    break;
                default:
                    ok = texte.position(champ_de(r, t_fiche::NOM_FR, t_fiche::L_NOM_FR)) != 0;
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
    const TexteCherche texte1(t.lobs[1]);
    const TexteCherche texte2(t.lobs[2]);
    if (texte1.vide() && texte2.vide()) return;
    memo_sel(etat, QStringLiteral("sv"));
    etat.sel_manu = 0;

    FichierRec plantes(fichier_donnees(etat, QStringLiteral(".dat")), t_fiche::LONGUEUR);
    FichierRec obs(fichier_donnees(etat, QStringLiteral(".obs")), t_obs::LONGUEUR);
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
            const QByteArrayView enreg = lecteur.enreg(r);
            if (famille_de(enreg) != 0) examens.push_back({r, champ::entier(enreg, t_fiche::NUM_FICHE)});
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
        for (size_t j = 0, k = 0; j < nums.size(); ++j) {
            const qint16 num = nums[j];
            // The last record a block read for this one would need.
            k = qMax(k, j);
            while (k + 1 < nums.size() && nums[k + 1] - num < BLOC)
                ++k;
            const QByteArrayView o = lecteur.enreg(num, nums[k]);
            trouve[size_t(num)] =
                (!texte1.vide() && texte1.position(champ_de(o, t_obs::OBS1, t_obs::L_OBS)) != 0) ||
                (!texte2.vide() && texte2.position(champ_de(o, t_obs::OBS2, t_obs::L_OBS)) != 0);
        }
    }

    for (const Examen& e : examens)
        etat.sel[size_t(e.plante)][0] =
            e.num >= 1 && size_t(e.num) < trouve.size() && trouve[size_t(e.num)] ? -1 : 0;
    garder_resultat(etat);
}

void rech_phy(Etat& etat) {
    const TexteCherche texte(etat_rech(etat).textes.lphy);
    if (texte.vide()) return;
    etat.sel_manu = 0;
    memo_sel(etat, QStringLiteral("sv"));

    FichierRec plantes(fichier_donnees(etat, QStringLiteral(".dat")), t_fiche::LONGUEUR);
    LecteurBlocs lecteur(plantes);
    const qint32 nb = plantes_du_fichier(etat, plantes);
    for (qint32 r = 1; r <= nb; ++r) {
        const QByteArrayView enreg = lecteur.enreg(r);
        if (famille_de(enreg) == 0) continue;
        // The position found, which dial_ret holds at the end.
        const int position = texte.position(champ_de(enreg, t_fiche::ORIGINE, t_fiche::L_ORIGINE));
        etat.dial_ret = qint16(position);
        etat.sel[size_t(r)][0] = position != 0 ? -1 : 0;
    }
    garder_resultat(etat);
}
