#pragma once
// A small but complete data set with its settings file, written in a
// temporary folder, for the tests that start the whole program:
// three plants in two genera, all thirty criteria, four nomenclatures.
#include "disques.h"
#include "fichier_rec.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

namespace jeu_complet {

inline void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
}

inline QString win(const QString& hote) { return plateforme::Disques::courant().windows(hote); }

// Writes the data set under racine: tavelo.ini, data/, uti/, uti2/.
inline void ecrire_jeu(const QString& racine) {
    QDir(racine).mkpath("data");
    const QString d = racine + "/data/";
    ecrire(racine + "/tavelo.ini", (win(d) + "\\," + win(racine + "/cd") + "\\," + win(racine + "/copie") +
                                    "\\\r\n0\r\n100\r\n" + win(racine + "/uti") + "\\\r\n" + win(racine + "/uti2") +
                                    "\\\r\n\"b\"\r\n.crt\r\n")
                                       .toLatin1());
    {
        FichierRec f(win(d + "b.dat"), t_fiche::LONGUEUR);
        const char* genres[] = {"Tagetes", "Begonia", "Begonia"};
        const char* especes[] = {"patula", "semperflorens", "rex"};
        for (int i = 1; i <= 3; ++i) {
            t_fiche p;
            p.famille = QString::number(i == 1 ? 1 : 2);
            for (int n = 1; n <= 3; ++n) {
                p.genre[n] = QString::fromLatin1(genres[i - 1]);
                p.espece[n] = QString::fromLatin1(especes[i - 1]);
            }
            p.nom_fr = QStringLiteral("Plante %1").arg(i);
            p.crit[2] = qint16(i);
            p.crit[10] = 1;
            p.multi(23, 6) = 1;
            p.num_fiche = qint16(i);
            p.nb_photo = 0;
            f.ecrire(i, p.ecrire());
        }
    }
    {
        FichierRec f(win(d + "famill.dat"), t_famille::LONGUEUR);
        f.ecrire(1, t_famille{QStringLiteral("Astéracées"), QStringLiteral("Composées")}.ecrire());
        f.ecrire(2, t_famille{QStringLiteral("Bégoniacées"), QString()}.ecrire());
    }
    {
        FichierRec f(win(d + "b.obs"), t_obs::LONGUEUR);
        t_obs o;
        o.obs1 = QStringLiteral("Première observation.");
        f.ecrire(1, o.ecrire());
        // Two records only: start-up extends the file to the plant count.
        f.ecrire(2, o.ecrire());
    }
    // Species lists: Begonia (rex, semperflorens) then Tagetes.
    for (int n = 1; n <= 4; ++n) {
        FichierRec f(win(d + QStringLiteral("b.en%1").arg(n)), t_liste::LONGUEUR);
        f.ecrire(1, t_liste{QStringLiteral("Begonia rex"), 3, 0}.ecrire());
        f.ecrire(2, t_liste{QStringLiteral("Begonia semperflorens"), 2, 0}.ecrire());
        f.ecrire(3, t_liste{QStringLiteral("Tagetes patula"), 1, 1}.ecrire());
        ecrire(d + QStringLiteral("b.gn%1").arg(n), "\"Tagetes\",3,1\r\n\"Begonia\",1,2\r\n");
    }
    QByteArray lco, co;
    for (int c = 1; c <= 30; ++c) {
        lco += "\"Critère " + QByteArray::number(c) + "\"\r\n";
        const int n = (c == 22 || c == 23) ? 12 : (c == 10 ? 3 : 4);
        for (int k = 1; k <= 20; ++k)
            lco += k <= n ? (c == 10 ? QByteArray::number(20 + 5 * k) + " cm\r\n" : "v" + QByteArray::number(k) + "\r\n")
                          : "\r\n";
        co += " " + QByteArray::number(c * 21) + " \r\n";
    }
    ecrire(d + "b.lco", QString::fromUtf8(lco).toLatin1());
    ecrire(d + "b.c_o", co);
    QByteArray mnu = "\"menu\"\r\n";
    for (int t = 1; t <= 10; ++t) {
        mnu += QByteArray::number(t) + ",\"" + (t <= 3 ? "Onglet " + QByteArray::number(t) : QByteArray()) + "\"";
        for (int k = 1; k <= 9; ++k)
            mnu += "," + QByteArray::number(t <= 3 && k <= 3 ? (t - 1) * 3 + k : 0);
        mnu += "\r\n";
    }
    ecrire(d + "b.mnu", mnu);
}

// The data set in a fresh temporary folder that is the working folder
// while this lives, as the program expects to be started.
class Dossier {
  public:
    Dossier() : ancien_(QDir::currentPath()) {
        ecrire_jeu(dir_.path());
        QDir::setCurrent(dir_.path());
    }
    ~Dossier() { QDir::setCurrent(ancien_); }
    QString chemin(const QString& nom) const { return dir_.filePath(nom); }

  private:
    QString ancien_;
    QTemporaryDir dir_;
};

// Closes every message box that comes up, noting its text, while active.
class Boites : public QObject {
  public:
    QStringList textes;
    QStringList titres;
    QList<QMessageBox::Icon> icones;
    Boites() {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* b = qobject_cast<QMessageBox*>(w);
                if (b && b->isVisible()) {
                    textes << b->text();
                    titres << b->windowTitle();
                    icones << b->icon();
                    b->accept();
                }
            }
        });
        t_.start();
    }

  private:
    QTimer t_;
};

} // namespace jeu_complet
