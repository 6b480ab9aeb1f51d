// construire_donnees: builds the sample data set, or a synthetic one, into a
// folder from which the program can be started.
#include "ecriture.h"
#include "erreur.h"
#include "source.h"
#include "synthetique.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#ifndef TAVELO_DONNEES_EXEMPLE
#error "TAVELO_DONNEES_EXEMPLE must name the sample source folder"
#endif

// Exit codes: 0 on success, 2 when the positional output folder is missing or doubled (help text
// on stderr), 1 on any ErreurSource or Erreur.
int main(int argc, char** argv) {
    // The drawings use no text, so no window system is needed.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser ligne;
    ligne.setApplicationDescription(QStringLiteral("Construit le jeu de données d'exemple de Tavelo."));
    ligne.addHelpOption();
    ligne.addPositionalArgument(QStringLiteral("dossier"), QStringLiteral("dossier de sortie"));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("dossier source (sample/donnees)"),
                                    QStringLiteral("dossier"), QStringLiteral(TAVELO_DONNEES_EXEMPLE));
    const QCommandLineOption synth(
        QStringLiteral("synthetique"),
        QStringLiteral("jeu synthétique de N plantes (1 à 3000), sans photographies"), QStringLiteral("N"));
    const QCommandLineOption creation(QStringLiteral("creation"),
                                      QStringLiteral("écrit aussi phcoll.ini (mode création)"));
    const QCommandLineOption sans_photos(QStringLiteral("sans-photos"),
                                         QStringLiteral("ne dessine pas les photographies"));
    ligne.addOptions({source, synth, creation, sans_photos});
    ligne.process(app);
    if (ligne.positionalArguments().size() != 1) {
        err << ligne.helpText();
        return 2;
    }

    try {
        // The source is always read and checked, even with --synthetique, because the synthetic
        // set keeps its criteria, families, tabs and photo titles.
        exemple::Donnees d = exemple::lire_source(ligne.value(source));
        exemple::Options o;
        o.creation = ligne.isSet(creation);
        o.photos = !ligne.isSet(sans_photos);
        if (ligne.isSet(synth)) {
            bool ok = false;
            // A text that is not a whole number, such as "abc", is rejected here; the 1..3000
            // range is checked by synthetique.
            const int n = ligne.value(synth).toInt(&ok);
            if (!ok) throw exemple::ErreurSource(QStringLiteral("--synthetique attend un nombre de plantes"));
            // The read plants are replaced by generated ones, so the source plants only had to
            // pass verifier.
            d = exemple::synthetique(d, n);
        }
        // The output folder is the single positional argument; o carries the creation and photos
        // flags to ecrire_jeu.
        const exemple::Bilan b = exemple::ecrire_jeu(d, ligne.positionalArguments().first(), o);
        out << b.plantes << " plantes, " << b.photos << " photographies, " << b.enreg_ndx
            << " enregistrements d'index, dans " << b.racine << "\n";
        return 0;
    } catch (const exemple::ErreurSource& e) {
        err << "construire_donnees : " << e.message() << "\n";
    } catch (const Erreur& e) {
        err << "construire_donnees : " << e.message() << "\n";
    }
    return 1;
}
