#pragma once
// Record types of the data set files. Texts are fixed-width Windows-1252,
// padded with blanks; numbers are 16-bit little-endian.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace champ {
// A fixed-width text field: all its characters, padding included.
QString texte(QByteArrayView rec, int offset, int largeur);
// Writes a text cut or padded with blanks to its width.
void ecrire_texte(QByteArray& rec, int offset, int largeur, const QString& s);
qint16 entier(QByteArrayView rec, int offset);
void ecrire_entier(QByteArray& rec, int offset, qint16 v);
} // namespace champ

// Leading number of a text: blanks skipped, "." as the decimal point, 0 when
// the text does not begin with a number; rounded half to even.
int valeur_numerique(const QString& s);
// The same, without rounding; a number too large for a double gives an
// infinity, which valeur_numerique turns into 0.
double valeur_reelle(const QString& s);

// Plant record of the ".dat" file.
struct t_fiche {
    static constexpr int LONGUEUR = 1224;
    // Places of the text fields and the observation number in the record,
    // for code that reads them in place; n is the nomenclature 1..3.
    static constexpr int FAMILLE = 0, L_FAMILLE = 40;
    static constexpr int pos_genre(int n) { return 40 * n; }
    static constexpr int L_GENRE = 40;
    static constexpr int pos_espece(int n) { return 160 + 70 * (n - 1); }
    static constexpr int pos_variete(int n) { return 370 + 70 * (n - 1); }
    static constexpr int L_ESPECE = 70, L_VARIETE = 70;
    static constexpr int NOM_FR = 580, L_NOM_FR = 50;
    static constexpr int ORIGINE = 630, L_ORIGINE = 150;
    static constexpr int NUM_FICHE = 1220;
    QString famille;                // 40: family number as text, or the family's name
    std::array<QString, 4> genre;   // 1..3, 40 each
    std::array<QString, 4> espece;  // 1..3, 70 each
    std::array<QString, 4> variete; // 1..3, 70 each
    QString nom_fr;                 // 50
    QString origine;                // 150
    std::array<qint16, 21> crit{};  // 1..20
    // multi[c - 21][k], c = 21..30, k = 1..20; index 0 of k unused
    std::array<std::array<qint16, 21>, 10> multi_{};
    qint16 num_fiche = 0;
    qint16 nb_photo = 0;

    qint16 multi(int c, int k) const { return multi_[c - 21][k]; }
    qint16& multi(int c, int k) { return multi_[c - 21][k]; }
    // Family number: record of famill.dat, 0 when the field holds a name.
    int num_famille() const { return valeur_numerique(famille); }

    static constexpr int offset_multi(int c, int k) { return 820 + 2 * ((c - 21) + 10 * (k - 1)); }
    static t_fiche lire(QByteArrayView rec);
    QByteArray ecrire() const;
};

// Observation record of the ".obs" file.
struct t_obs {
    static constexpr int LONGUEUR = 1560;
    static constexpr int OBS1 = 0, OBS2 = 600, L_OBS = 600;
    QString obs1;                    // 600
    QString obs2;                    // 600
    std::array<QString, 10> legende; // 1..9, 40 each

    static t_obs lire(QByteArrayView rec);
    QByteArray ecrire() const;
};

// Family record of famill.dat.
struct t_famille {
    static constexpr int LONGUEUR = 210;
    static constexpr int NOM = 0, L_NOM = 70;
    QString nom; // 70
    QString syn; // 140

    static t_famille lire(QByteArrayView rec);
    QByteArray ecrire() const;
};

// Species-list record of the ".en1" to ".en4" files.
struct t_liste {
    static constexpr int LONGUEUR = 144;
    QString nom; // 140
    qint16 num = 0;
    qint16 idx_genre = 0;

    static t_liste lire(QByteArrayView rec);
    QByteArray ecrire() const;
};

// Photo-type record of the ".tph" file.
struct t_tph {
    static constexpr int LONGUEUR = 20;
    std::array<qint16, 10> tph{};

    static t_tph lire(QByteArrayView rec);
    QByteArray ecrire() const;
};
