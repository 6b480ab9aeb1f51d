#pragma once
// The sample data set in memory, as the readable source describes it and
// before it is laid out in the data set files.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace exemple {

constexpr int NB_CRITERES = 30;
constexpr int NB_SIMPLES = 20;
constexpr int MAX_VALEURS = 20;
constexpr int MAX_PLANTES = 3000; // flags of one index record
constexpr int MAX_PHOTOS = 9;

struct Critere {
    QString titre;
    QStringList libelles; // values 1..n, in order
};

struct Famille {
    QString nom;
    QString syn;
};

struct Onglet {
    QString titre;               // empty: the tab is hidden
    std::array<int, 10> cadre{}; // frames 1..9, 0 = unused
};

struct Plante {
    int famille = 0;                // record of famill.dat
    std::array<QString, 4> genre;   // nomenclatures 1..3
    std::array<QString, 4> espece;  // 1..3
    std::array<QString, 4> variete; // 1..3
    QString nom_fr;
    QString genre_fr; // genus under nomenclature 4
    QString origine;
    QString obs1, obs2;
    std::array<int, 21> crit{};                   // 1..20, 0 = none
    std::array<std::array<bool, 21>, 31> multi{}; // [21..30][1..20]
    QStringList legendes;                         // one caption per photograph
    std::array<int, MAX_PHOTOS + 1> type_photo{}; // photo type 0..8 of photograph k
    int num_fiche = 0;
    bool complete = false; // photo type 9: complete sheet
    QString ou;            // where the source describes it, for messages

    // Name in the species list of nomenclature n (1..4).
    QString nom_liste(int n) const;
    // Genus in the genus list of nomenclature n (1..4).
    QString nom_genre(int n) const;
};

struct Donnees {
    std::array<Critere, NB_CRITERES + 1> criteres; // 1..30
    QList<Famille> familles;                       // record 1 first
    std::array<Onglet, 11> onglets;                // 1..10
    std::array<QString, 10> titres_photo;          // authoring file
    QList<Plante> plantes;                         // plant 1 first
};

} // namespace exemple
