#pragma once
// The export of the selection to a text file in the user folder.
#include <QString>
#include <QStringList>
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

// The separator the options choose: " ", the tab character or ",".
QString separateur_export(const OptionsExport& o);
// The export file, Windows form: the user folder, the name as typed and the
// extension.
QString fich_export(const Etat& etat, const OptionsExport& o);
// The lines of the export file, without their line ends: the photo-type
// titles when "Type de photo" is ticked, then one line per plant marked -1,
// in the species-list order of the current nomenclature. Reads the plant
// and family records into buffers of its own; leaves rec_liste and rec_tph
// holding the last records read. Data failures are thrown as Erreur.
QStringList lignes_export(Etat& etat, const OptionsExport& o);
// The export command once the dialog has answered "Ok": writes the file
// whole, replacing an older one. A failure shows its message and leaves any
// older file as it was; gives whether the file was written.
bool exporte_selection(Etat& etat, const OptionsExport& o);
