/*
 * Converts the data set's fixed-layout records between raw bytes and their structures, and reads
 * numbers out of texts. The champ helpers do the field work: texts through Windows-1252 padded
 * with blanks, integers as 16-bit little-endian words at a byte offset. Each lire first pads the
 * raw record with zeros to its type's length through complet, so a short or empty record reads as
 * blanks and zeros; each ecrire starts from a zeroed buffer of that length and writes every field
 * at the same offsets lire reads.
 */
#include "records.h"

#include "encodage.h"

#include <QtEndian>
#include <cmath>

namespace champ {

QString texte(QByteArrayView rec, int offset, int largeur) {
    // Zero bytes (a record never written) read as blanks: an empty text.
    QString s = encodage::depuis_1252(rec.sliced(offset, largeur));
    s.replace(QChar(0), QChar(' '));
    return s;
}

void ecrire_texte(QByteArray& rec, int offset, int largeur, const QString& s) {
    // Windows-1252 has one byte per character, so after the cut b is at most largeur bytes and the
    // append fills the rest with blanks.
    QByteArray b = encodage::vers_1252(s.left(largeur));
    b.append(largeur - b.size(), ' ');
    rec.replace(offset, largeur, b);
}

qint16 entier(QByteArrayView rec, int offset) {
    // There is no bounds check: offset + 2 must lie inside rec, which complet ensures for every
    // record type here.
    return qFromLittleEndian<qint16>(rec.data() + offset);
}

void ecrire_entier(QByteArray& rec, int offset, qint16 v) { qToLittleEndian<qint16>(v, rec.data() + offset); }

} // namespace champ

namespace {
// A record shorter than its type reads as if padded with zeros.
QByteArray complet(QByteArrayView r, int longueur) {
    QByteArray b(longueur, '\0');
    // Longer input is cut to longueur; shorter input leaves the tail zero.
    b.replace(0, qMin<qsizetype>(r.size(), longueur), r.first(qMin<qsizetype>(r.size(), longueur)));
    return b;
}
} // namespace

// For " 12 3.5x" the digits gathered are "123.5" and reading stops at x, giving 123.5; a lone "-"
// or "." gives 0, as no digit was seen.
double valeur_reelle(const QString& s) {
    qsizetype i = 0;
    // Blanks are ignored anywhere in the leading number.
    QString chiffres;
    while (i < s.size() && s.at(i) == ' ')
        ++i;
    if (i < s.size() && (s.at(i) == '-' || s.at(i) == '+'))
        chiffres += s.at(i++);
    bool point = false;
    bool un_chiffre = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == ' ')
            continue;
        // Only ASCII digits count, and a second point ends the number: "1.2.3" gives 1.2.
        if (c.isDigit() && c.unicode() < 128) {
            chiffres += c;
            un_chiffre = true;
        } else if (c == '.' && !point) {
            chiffres += c;
            point = true;
        } else {
            break;
        }
    }
    return un_chiffre ? chiffres.toDouble() : 0.0;
}

int valeur_numerique(const QString& s) {
    // nearbyint follows the current rounding mode, half to even by default: 2.5 gives 2 and 3.5
    // gives 4; anything outside int, infinities included, gives 0.
    const double v = std::nearbyint(valeur_reelle(s));
    if (v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return int(v);
}

t_fiche t_fiche::lire(QByteArrayView brut) {
    const QByteArray r = complet(brut, LONGUEUR);
    t_fiche f;
    f.famille = champ::texte(r, FAMILLE, L_FAMILLE);
    for (int n = 1; n <= 3; ++n) {
        f.genre[n] = champ::texte(r, pos_genre(n), L_GENRE);
        f.espece[n] = champ::texte(r, pos_espece(n), L_ESPECE);
        f.variete[n] = champ::texte(r, pos_variete(n), L_VARIETE);
    }
    f.nom_fr = champ::texte(r, NOM_FR, L_NOM_FR);
    f.origine = champ::texte(r, ORIGINE, L_ORIGINE);
    // Criteria 1..20 are consecutive words from byte 780 up to 819.
    for (int c = 1; c <= 20; ++c)
        f.crit[c] = champ::entier(r, 780 + 2 * (c - 1));
    for (int c = 21; c <= 30; ++c)
        for (int k = 1; k <= 20; ++k)
            f.multi(c, k) = champ::entier(r, offset_multi(c, k));
    f.num_fiche = champ::entier(r, NUM_FICHE);
    // nb_photo is the record's last word, right after num_fiche at 1220.
    f.nb_photo = champ::entier(r, 1222);
    return f;
}

QByteArray t_fiche::ecrire() const {
    // Bytes 1020 to 1219, which no field holds, are written as zeros.
    QByteArray r(LONGUEUR, '\0');
    champ::ecrire_texte(r, FAMILLE, L_FAMILLE, famille);
    for (int n = 1; n <= 3; ++n) {
        champ::ecrire_texte(r, pos_genre(n), L_GENRE, genre[n]);
        champ::ecrire_texte(r, pos_espece(n), L_ESPECE, espece[n]);
        champ::ecrire_texte(r, pos_variete(n), L_VARIETE, variete[n]);
    }
    champ::ecrire_texte(r, NOM_FR, L_NOM_FR, nom_fr);
    champ::ecrire_texte(r, ORIGINE, L_ORIGINE, origine);
    for (int c = 1; c <= 20; ++c)
        champ::ecrire_entier(r, 780 + 2 * (c - 1), crit[c]);
    for (int c = 21; c <= 30; ++c)
        for (int k = 1; k <= 20; ++k)
            champ::ecrire_entier(r, offset_multi(c, k), multi(c, k));
    champ::ecrire_entier(r, NUM_FICHE, num_fiche);
    champ::ecrire_entier(r, 1222, nb_photo);
    return r;
}

t_obs t_obs::lire(QByteArrayView brut) {
    const QByteArray r = complet(brut, LONGUEUR);
    t_obs o;
    o.obs1 = champ::texte(r, OBS1, L_OBS);
    o.obs2 = champ::texte(r, OBS2, L_OBS);
    // Captions 1..9 follow the two 600-byte texts, 40 bytes each from byte 1200, ending exactly at
    // LONGUEUR 1560.
    for (int k = 1; k <= 9; ++k)
        o.legende[k] = champ::texte(r, 1200 + 40 * (k - 1), 40);
    return o;
}

QByteArray t_obs::ecrire() const {
    QByteArray r(LONGUEUR, '\0');
    champ::ecrire_texte(r, OBS1, L_OBS, obs1);
    champ::ecrire_texte(r, OBS2, L_OBS, obs2);
    for (int k = 1; k <= 9; ++k)
        champ::ecrire_texte(r, 1200 + 40 * (k - 1), 40, legende[k]);
    return r;
}

t_famille t_famille::lire(QByteArrayView brut) {
    const QByteArray r = complet(brut, LONGUEUR);
    // The synonyms take the 140 bytes after the 70-byte name, filling the record's 210 bytes.
    return {champ::texte(r, NOM, L_NOM), champ::texte(r, 70, 140)};
}

QByteArray t_famille::ecrire() const {
    QByteArray r(LONGUEUR, '\0');
    champ::ecrire_texte(r, NOM, L_NOM, nom);
    champ::ecrire_texte(r, 70, 140, syn);
    return r;
}

t_liste t_liste::lire(QByteArrayView brut) {
    const QByteArray r = complet(brut, LONGUEUR);
    // The name takes bytes 0..139, then num sits at 140 and idx_genre at 142.
    return {champ::texte(r, 0, 140), champ::entier(r, 140), champ::entier(r, 142)};
}

QByteArray t_liste::ecrire() const {
    QByteArray r(LONGUEUR, '\0');
    champ::ecrire_texte(r, 0, 140, nom);
    champ::ecrire_entier(r, 140, num);
    champ::ecrire_entier(r, 142, idx_genre);
    return r;
}

t_tph t_tph::lire(QByteArrayView brut) {
    const QByteArray r = complet(brut, LONGUEUR);
    t_tph t;
    // Ten consecutive words fill the 20-byte record.
    for (int i = 0; i < 10; ++i)
        t.tph[i] = champ::entier(r, 2 * i);
    return t;
}

QByteArray t_tph::ecrire() const {
    QByteArray r(LONGUEUR, '\0');
    for (int i = 0; i < 10; ++i)
        champ::ecrire_entier(r, 2 * i, tph[i]);
    return r;
}
