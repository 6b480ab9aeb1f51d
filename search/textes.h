#pragma once
// The text searches: by names (fields of f_nom_uti), by the two observation
// texts (f_obs) and by the origin text (f_phy). Each one marks in column 0 of
// sel the plants it examines, -1 when they match and 0 when not, and keeps
// that result in column 2 for "Texte" of the "Question ..." dialog.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <string>

struct Etat;

// Name search: family, genus, species and cultivar begin with their field,
// the French name contains its field; every filled field must match. A plant
// whose family number is 0 is unmarked.
void rech_nom(Etat& etat);
// Observation search: observation 1 contains field 1, or observation 2
// contains field 2. A plant whose family number is 0 keeps its mark.
void rech_obs(Etat& etat);
// Origin search: the origin text contains the field. A plant whose family
// number is 0 keeps its mark.
void rech_phy(Etat& etat);

// A typed text, compared with the Windows-1252 text fields of the records as
// they lie in the files: letter case ignored, accented capitals included ("É"
// finds "é"), accents kept apart ("e" does not find "é"), ligatures as
// themselves ("œ" is not "oe"), by the case folding of QString's
// case-insensitive comparisons. A field takes part whole, at its fixed width,
// trailing blanks included; a zero byte counts as a blank, as records read it.
class TexteCherche {
  public:
    explicit TexteCherche(const QString& texte);
    bool vide() const { return plie_.empty(); }
    // The field begins with the text.
    bool commence(QByteArrayView champ) const;
    // Position of the text in the field, from 1; 0 when absent.
    int position(QByteArrayView champ) const;

  private:
    // The text case-folded, and how far the search may move on after a
    // byte at the end of the window (Horspool).
    std::u16string plie_;
    std::array<int, 256> saut_{};
    // Whether the text holds a blank: if not, the padding at the end of a
    // field cannot take part in a match.
    bool blanc_ = false;
};
