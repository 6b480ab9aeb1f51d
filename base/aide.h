#pragma once
// The help layer: the names of the help files, the glossary record, the
// term shown by the glossary window, and the hook that right-clicks on the
// sheet and the side panel call. It shows nothing.
#include "liste_triee.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

struct Etat;

// Glossary record of the ".TY1" file: 57 terms numbered 0..56.
struct t_ty1 {
    static constexpr int LONGUEUR = 13283;
    static constexpr int NB_TERMES = 57;
    static constexpr int OFFSET_TERME = 2;   // 57 texts of 30
    static constexpr int OFFSET_DEF = 1712;  // 57 texts of 200
    static constexpr int OFFSET_IMG = 13112; // 57 texts of 3
    qint16 ty1_num = 0;
    // A record that nothing filled reads as a blank record on disk.
    std::array<QString, NB_TERMES> ty1_terme = blancs(30);
    std::array<QString, NB_TERMES> ty1_def = blancs(200);
    std::array<QString, NB_TERMES> ty1_img = blancs(3); // blank: no picture

    static t_ty1 lire(QByteArrayView rec);
    QByteArray ecrire() const;

  private:
    static std::array<QString, NB_TERMES> blancs(int largeur);
};

// Data of the help layer.
struct Aide {
    qint16 lg_rub = 0;
    std::array<qint16, 4> lg_ty{}; // 1..3
    QString fic_rub;
    std::array<QString, 4> fic_ty; // 1..3
    t_ty1 rec_ty1;
    qint16 liste_aide = 0; // term list of the glossary window in use
};

// Names the help files from the data folder and the base name.
void init_aide(Etat& etat);

// What the glossary window shows for a term.
struct TermeAide {
    QString def; // all 200 characters
    bool image_visible = false;
    QString image; // Windows-form path of the picture, empty when none
};
// The term n of the glossary record; nothing for a number outside 0..56.
std::optional<TermeAide> terme_aide(const Etat& etat, int n);
// The term number of row r of the term list in use; nothing when the row is
// not in that list or its number is no 16-bit term number.
std::optional<qint16> terme_de_ligne(const plateforme::ListeTriee& liste, int r);

// Right-click hook of the sheet and the side panel: no effect.
void aide_rub(Etat& etat, qint32 code, float genre, qint32 drapeau);
