/*
 * Reads and writes the fixed-width glossary record, names the help files, and turns a chosen list
 * row into the term the glossary window shows. t_ty1::lire pads a raw record to full length, then
 * cuts the 57 terms, definitions and picture codes at fixed offsets, and ecrire lays them back
 * over a space-filled buffer. terme_de_ligne maps a list row to a term number, and terme_aide
 * looks that number up in the record held in etat.aide.rec_ty1.
 */
#include "aide.h"

#include "etat.h"
#include "records.h"

#include <limits>

namespace {
constexpr int LG_TERME = 30;
constexpr int LG_DEF = 200;
constexpr int LG_IMG = 3;
} // namespace

std::array<QString, t_ty1::NB_TERMES> t_ty1::blancs(int largeur) {
    std::array<QString, NB_TERMES> a;
    a.fill(QString(largeur, QLatin1Char(' ')));
    return a;
}

t_ty1 t_ty1::lire(QByteArrayView brut) {
    // A record cut short reads as if padded with zeros.
    QByteArray r(LONGUEUR, '\0');
    // At most LONGUEUR bytes are copied, so any bytes of a longer input past the record are
    // ignored.
    const qsizetype n = qMin<qsizetype>(brut.size(), LONGUEUR);
    r.replace(0, n, brut.first(n));
    t_ty1 t;
    t.ty1_num = champ::entier(r, 0);
    for (int k = 0; k < NB_TERMES; ++k) {
        // Term k starts at 2 + 30k, so term 56 ends at 1712 where the definitions begin; the
        // picture codes end at 13112 + 57 × 3 = 13283, the record length.
        t.ty1_terme[k] = champ::texte(r, OFFSET_TERME + LG_TERME * k, LG_TERME);
        t.ty1_def[k] = champ::texte(r, OFFSET_DEF + LG_DEF * k, LG_DEF);
        t.ty1_img[k] = champ::texte(r, OFFSET_IMG + LG_IMG * k, LG_IMG);
    }
    return t;
}

QByteArray t_ty1::ecrire() const {
    QByteArray r(LONGUEUR, ' ');
    champ::ecrire_entier(r, 0, ty1_num);
    for (int k = 0; k < NB_TERMES; ++k) {
        champ::ecrire_texte(r, OFFSET_TERME + LG_TERME * k, LG_TERME, ty1_terme[k]);
        champ::ecrire_texte(r, OFFSET_DEF + LG_DEF * k, LG_DEF, ty1_def[k]);
        champ::ecrire_texte(r, OFFSET_IMG + LG_IMG * k, LG_IMG, ty1_img[k]);
    }
    return r;
}

void init_aide(Etat& etat) {
    Aide& a = etat.aide;
    a.lg_rub = 34;
    a.lg_ty[1] = t_ty1::LONGUEUR;
    a.lg_ty[2] = 202;
    a.lg_ty[3] = 248;
    // Gives, for example, rep_data + nom_base + ".RUB" and ".TY1" to ".TY3"; index 0 of lg_ty and
    // fic_ty is never set here.
    const QString racine = etat.rep_data + etat.nom_base;
    a.fic_rub = racine + QStringLiteral(".RUB");
    for (int i = 1; i <= 3; ++i)
        a.fic_ty[i] = racine + QStringLiteral(".TY") + QString::number(i);
}

std::optional<TermeAide> terme_aide(const Etat& etat, int n) {
    // The number comes from a list item: a term the record does not hold
    // shows nothing new.
    if (n < 0 || n >= t_ty1::NB_TERMES) return std::nullopt;
    const t_ty1& rec = etat.aide.rec_ty1;
    TermeAide t;
    t.def = rec.ty1_def[n];
    const QString& code = rec.ty1_img[n];
    if (!code.trimmed().isEmpty()) {
        t.image_visible = true;
        // The code keeps its blanks in the file name.
        t.image = etat.rep_data + QStringLiteral("aide\\") + code + QStringLiteral(".bmp");
    }
    return t;
}

std::optional<qint16> terme_de_ligne(const plateforme::ListeTriee& liste, int r) {
    if (r < 0 || r >= liste.nombre()) return std::nullopt;
    const qint32 n = liste.numero(r);
    // A row number outside -32768..32767 gives nothing rather than wrapping into some other term
    // number.
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) return std::nullopt;
    return qint16(n);
}

void aide_rub(Etat&, qint32, float, qint32) {}
