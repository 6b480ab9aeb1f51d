#pragma once
// The list fixture's eight plants with texts for the text searches: names
// under three nomenclatures, French names, origins, families and
// observations, with the cases the searches must tell apart (accents,
// ligatures, family 0, observation numbers without a record).
#include "../../base/tests/jeu_listes.h"

#include <QMap>

namespace jeu_textes {

// Families: 1 Bégoniacées, 2 Astéracées, 3 Amaranthacées, 4 a name of 45
// characters. Plant 4 has a family name in place of a number, plant 5 its
// number after a blank, plant 7 a number without a record. Observation
// numbers: 21..28 by plant, except plant 5 (0), 6 (-3) and 7 (99, past the
// forty records of the file).
struct Plante {
    const char* famille;
    const char* espece;
    const char* variete;
    const char* genre2;
    const char* genre3;
    const char* nom_fr;
    const char* origine;
    qint16 num_fiche;
};

inline const Plante PLANTES[8] = {
    {"1", "semperflorens", "'Ambassador'", "Bégonia", "BEGONIA", "Bégonia des jardins",
     "Brésil, forêts humides", 21},
    {"1", "rex", "", "", "", "Bégonia royal", "Inde (Assam)", 22},
    {"2", "houstonianum", "", "", "", "Agérate du Mexique", "Mexique", 23},
    {"Divers", "argentea", "", "", "", "Célosie des jardins", "Afrique tropicale", 24},
    {" 2", "album", "", "", "", "Œillet bleu", "Amérique centrale", 0},
    {"4", "elegans", "", "", "", "Zinnia élégant", "Mexique", -3},
    {"9", "elatior", "", "", "", "Bégonia d'hiver", "Hybride horticole", 99},
    {"3", "angustifolia", "Étoile blanche", "", "", "Zinnia à feuilles étroites", "Mexique, États-Unis", 28},
};

inline const QString FAMILLE_LONGUE = QStringLiteral("Famille") + QString(38, QLatin1Char('x'));

// Plant i; its genus under nomenclature 1 is the one its lists give it.
inline t_fiche fiche(int i) {
    const Plante& p = PLANTES[i - 1];
    t_fiche f;
    f.famille = QString::fromUtf8(p.famille);
    f.genre[1] = jeu::genre_de(i);
    f.genre[2] = QString::fromUtf8(p.genre2);
    f.genre[3] = QString::fromUtf8(p.genre3);
    f.espece[1] = QString::fromUtf8(p.espece);
    f.variete[1] = QString::fromUtf8(p.variete);
    f.nom_fr = QString::fromUtf8(p.nom_fr);
    f.origine = QString::fromUtf8(p.origine);
    f.num_fiche = p.num_fiche;
    return f;
}

// Writes the plants, the families and forty observation records over the
// list fixture's files. Record 5 holds the word "Œillets" too, so that a
// plant read by its own number in place of its observation number shows.
inline void ecrire_donnees(jeu::Banc& b) {
    QByteArray dat, fam, obs;
    for (int i = 1; i <= 8; ++i)
        dat += fiche(i).ecrire();
    for (const QString& nom : {QStringLiteral("Bégoniacées"), QStringLiteral("Astéracées"),
                               QStringLiteral("Amaranthacées"), FAMILLE_LONGUE})
        fam += t_famille{nom, QString()}.ecrire();
    const QMap<int, std::pair<QString, QString>> textes{
        {5, {QStringLiteral("Œillets"), QStringLiteral("Œillets")}},
        {21, {QStringLiteral("Floraison continue jusqu'aux gelées."), QString()}},
        {22, {QString(), QStringLiteral("Feuillage panaché, à l'abri du soleil.")}},
        {23, {QStringLiteral("Associer aux Œillets d'Inde."), QString()}},
        {24, {QStringLiteral("Plante des jardins secs."), QString()}},
        {28, {QStringLiteral("Semis en place au printemps."), QStringLiteral("Craint l'humidité.")}},
    };
    for (int r = 1; r <= 40; ++r) {
        t_obs o;
        o.obs1 = textes.value(r).first;
        o.obs2 = textes.value(r).second;
        obs += o.ecrire();
    }
    jeu::ecrire_fichier(b.hote(QStringLiteral("jeu.dat")), dat);
    jeu::ecrire_fichier(b.hote(QStringLiteral("famill.dat")), fam);
    jeu::ecrire_fichier(b.hote(QStringLiteral("jeu.obs")), obs);
}

} // namespace jeu_textes
