#pragma once
// Criteria files: the current search with its description and its
// selection, saved in the user folder and opened again. Under "/CSER" the
// four numbered saves write series files instead.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct Etat;
class LecteurTexte;

// Slot 1..4: the files "1" to "4"; 5: a name asked in the dialog f_ope_sav.
void sauve_crit(Etat& etat, qint16 slot);
void ouvre_crit(Etat& etat, qint16 slot);

// A criteria file as read, before any of it is applied.
struct FichierCrit {
    qint16 nomencl = 1;
    qint16 texte = 0, multi = 0; // "Texte", "Multicritère"
    qint16 sel_manu = 0;
    QStringList description;
    // vfam, vgen, vesp, vvar, vnfr, lphy, lobs(1), lobs(2).
    std::array<QString, 8> textes;
    std::array<qint16, 21> crit_val{};
    std::array<std::array<qint16, 21>, 31> crit_multi{};
    // Plant i at i - 1: its selection mark and its last text-search mark.
    std::vector<std::array<qint16, 2>> marques;
};

// Reads a whole criteria file of a base of nb_esp plants. Failures: 13 when
// the nomenclature, an option, the hand-made flag or the line count is no
// number, 380 for an option other than 0 and 1, 9 for a nomenclature
// outside 1..4 or a negative line count, 62 for a file shorter than its
// items (a file of a base with fewer plants among them).
FichierCrit lit_fichier_crit(LecteurTexte& lecteur, qint32 nb_esp);

// The form in which a text item is written so that it reads back as it
// stands: quoted when it holds a comma or starts with a double quote, or,
// with garder_blancs, when it starts or ends with a blank (the reader drops
// those). A quoted item cannot hold a double quote: there they become
// apostrophes. Any other text is written unchanged.
QString item_texte(const QString& texte, bool garder_blancs);

// The name of nomenclature n as its menu entry shows it, without the "&".
QString nom_nomenclature(int n);
