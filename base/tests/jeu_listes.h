#pragma once
// A tiny data set for the list, button bar and selection tests, written in a
// temporary folder: eight plants, five genera under nomenclature 1.
//
// Species list ".en1" (record: name, plant, genus position):
//   1 "Ageratum houstonianum" 3 0     5 "Begonia elatior" 7 1
//   2 "Ageratum album"        5 0     6 "Celosia argentea" 4 2
//   3 "Begonia semperflorens" 1 1     7 "Zinnia elegans"   6 4
//   4 "Begonia rex"           2 1     8 "Zinnia angustifolia" 8 4
// Genus list ".gn1", deliberately not in alphabetical order; "Dahlia"
// (position 3) has no species.
#include "disques.h"
#include "etat.h"
#include "ihm.h"
#include "listes.h"
#include "recherche.h"
#include "records.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace jeu {

inline const QByteArray GN1 = "\"Zinnia\",7,2\r\n"
                              "\"Begonia\",3,3\r\n"
                              "\"Ageratum\",1,2\r\n"
                              "\"Dahlia\",7,0\r\n"
                              "\"Celosia\",6,1\r\n";

struct Espece {
    const char* nom;
    qint16 num;
    qint16 idx_genre;
};

inline const QList<Espece> EN1 = {
    {"Ageratum houstonianum", 3, 0}, {"Ageratum album", 5, 0},      {"Begonia semperflorens", 1, 1},
    {"Begonia rex", 2, 1},           {"Begonia elatior", 7, 1},     {"Celosia argentea", 4, 2},
    {"Zinnia elegans", 6, 4},        {"Zinnia angustifolia", 8, 4},
};

// Observation number of plant i: distinct from i, so a test can tell them apart.
inline qint16 num_fiche(int i) {
    return qint16(20 + i);
}

// Records a window would see: focus changes and refresh requests.
class IhmTemoin : public Ihm {
  public:
    QList<int> focus;
    QList<QPair<Zone, int>> rafraichis;
    void rafraichir(Zone z, int page) override { rafraichis.append({z, page}); }
    void focus_liste(int page) override { focus.append(page); }
    void oublier() {
        focus.clear();
        rafraichis.clear();
    }
};

inline void ecrire_fichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

inline QByteArray en_octets(const QList<Espece>& especes) {
    QByteArray b;
    for (const Espece& e : especes) {
        t_liste r;
        r.nom = QString::fromLatin1(e.nom);
        r.num = e.num;
        r.idx_genre = e.idx_genre;
        b += r.ecrire();
    }
    return b;
}

// The genus of plant i, from the species list.
inline QString genre_de(int i) {
    for (const Espece& e : EN1)
        if (e.num == i) return QString::fromLatin1(e.nom).section(QLatin1Char(' '), 0, 0);
    return QString();
}

// Writes the data set and points the state at it; sel and serie_marq are
// sized to rows 0..nb_esp.
inline void preparer(Etat& etat, const QTemporaryDir& dir, int nb_esp = 8) {
    const QString h = dir.path() + QLatin1Char('/');
    QByteArray dat, obs;
    for (int i = 1; i <= nb_esp; ++i) {
        t_fiche f;
        f.famille = QStringLiteral("1");
        f.genre[1] = genre_de(i);
        f.espece[1] = QStringLiteral("sp%1").arg(i);
        f.num_fiche = num_fiche(i);
        dat += f.ecrire();
    }
    for (int i = 1; i <= 40; ++i)
        obs += t_obs().ecrire();
    t_famille fam;
    fam.nom = QStringLiteral("Diverses");
    ecrire_fichier(h + QStringLiteral("jeu.dat"), dat);
    ecrire_fichier(h + QStringLiteral("jeu.obs"), obs);
    ecrire_fichier(h + QStringLiteral("famill.dat"), fam.ecrire());
    ecrire_fichier(h + QStringLiteral("jeu.en1"), en_octets(EN1));
    ecrire_fichier(h + QStringLiteral("jeu.gn1"), GN1);
    etat.rep_data = plateforme::Disques::courant().windows(dir.path()) + QLatin1Char('\\');
    etat.rep_uti = etat.rep_data;
    etat.nom_base = QStringLiteral("jeu");
    etat.nb_esp = qint16(nb_esp);
    etat.sel.assign(size_t(nb_esp) + 1, {0, 0, 0});
    etat.serie_marq.assign(size_t(nb_esp) + 1, 0);
}

inline QStringList textes(const plateforme::ListeTriee& l) {
    QStringList r;
    for (const auto& it : l.items())
        r << it.texte;
    return r;
}

inline QList<qint32> numeros(const plateforme::ListeTriee& l) {
    QList<qint32> r;
    for (const auto& it : l.items())
        r << it.numero;
    return r;
}

// A fresh state on the data set, with the search side and a recording Ihm.
struct Banc {
    QTemporaryDir dir;
    Etat etat;
    IhmTemoin ihm;
    Recherche recherche;
    explicit Banc(int nb_esp = 8) {
        etat.ihm = &ihm;
        etat.recherche = &recherche;
        preparer(etat, dir, nb_esp);
    }
    // As start-up: genus positions, then the full list under nomenclature 1.
    void demarrer() {
        charge_idx_genre(etat);
        remp_liste_gen(etat, 0, 1);
    }
    QString hote(const QString& nom) const { return dir.path() + QLatin1Char('/') + nom; }
    // Marks the given plants -1, the others 0.
    void marquer(const QList<int>& plantes) {
        for (size_t i = 1; i < etat.sel.size(); ++i)
            etat.sel[i][0] = plantes.contains(int(i)) ? -1 : 0;
    }
    QList<int> marques() const {
        QList<int> r;
        for (size_t i = 1; i < etat.sel.size(); ++i)
            if (etat.sel[i][0] != 0) r << int(i);
        return r;
    }
};

} // namespace jeu
