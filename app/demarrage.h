#pragma once
// The program: its state, the search side and the main window, and Main,
// which brings every part into its starting state.
#include "etat.h"
#include "recherche.h"

#include <QString>
#include <memory>

class f_MDI;
class FenetresRecherche;

// The version text that ends the main window's title.
inline const QString g_ver_programme = QStringLiteral("2026 Annuelles");

struct Programme {
    Programme();
    ~Programme();
    Etat etat;
    Recherche recherche;
    std::unique_ptr<f_MDI> mdi;
    // The search side's windows, on the main window; they go before it.
    std::unique_ptr<FenetresRecherche> fenetres;
};

// Runs start-up; false when it ended the program (after its message).
bool Main(Programme& p, const QString& ligne_commande);
