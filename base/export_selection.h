#pragma once
// The export of the selection to a text file in the user folder.
#include <QString>
#include <array>

struct Etat;

// The choices of the export dialog, which the export reads once the dialog
// is hidden. They start as the dialog's design and last the whole run.
struct OptionsExport {
    // "Famille", "Genre", "Espèce", "Cultivar", "Nom Français", "Nb de photo",
    // "Type de photo", "Sauf fiches complètes": 1 ticked, 0 not.
    std::array<qint16, 8> op1{0, 1, 1, 1, 0, 0, 0, 0};
    // Separator: "Espace", "Tab", "Virgule"; exactly one is set.
    std::array<bool, 3> op2{false, true, false};
    QString exp_name = QStringLiteral("Export");
    QString ext = QStringLiteral(".txt");
};
