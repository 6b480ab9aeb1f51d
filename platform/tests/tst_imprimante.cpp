// The printer service: the default printer, or a PDF file named by TAVELO_PDF.
#include "ecriture_interdite.h"
#include "imprimante.h"
#include "twips.h"
#include "typographie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The pieces by their definition, every beginning of the rest measured
// whole: the longest that fits (at least one character), broken at the last
// blank after text at or before its edge where a line may break.
QStringList pieces_par_definition(const QString& texte, double largeur, const QFontMetricsF& m) {
    QStringList pieces;
    QString reste = texte;
    for (;;) {
        qsizetype fin = reste.size();
        while (fin > 0 && reste.at(fin - 1) == ' ')
            --fin;
        qsizetype n = 0;
        while (n < fin && m.horizontalAdvance(reste.left(n + 1)) <= largeur)
            ++n;
        n = qMax<qsizetype>(n, 1);
        if (n >= fin) {
            pieces << reste;
            return pieces;
        }
        qsizetype b = n;
        while (b > 0 &&
               !(reste.at(b) == ' ' && reste.at(b - 1) != ' ' && plateforme::coupure_possible(reste, b)))
            --b;
        if (b == 0) {
            pieces << reste.left(n);
            reste = reste.mid(n);
            continue;
        }
        pieces << reste.left(b);
        while (b < reste.size() && reste.at(b) == ' ')
            ++b;
        reste = reste.mid(b);
    }
}

// Checks that the pieces follow one another in the text with only blanks
// between them, and that each fits (a single character may not).
void verifier_pieces(const QString& texte, const QStringList& pieces, double largeur,
                     const QFontMetricsF& m) {
    qsizetype pos = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& p = pieces[i];
        // Blanks at a break are dropped; a cut at the edge drops nothing.
        if (QStringView(texte).mid(pos, p.size()) != p) {
            while (pos < texte.size() && texte.at(pos) == ' ')
                ++pos;
        }
        QVERIFY2(QStringView(texte).mid(pos, p.size()) == p, qPrintable(QStringLiteral("piece %1").arg(i)));
        pos += p.size();
        QString visible = p;
        while (visible.endsWith(' '))
            visible.chop(1);
        if (visible.size() > 1)
            QVERIFY2(m.horizontalAdvance(visible) <= largeur, qPrintable(QStringLiteral("piece %1").arg(i)));
    }
    QCOMPARE(pos, texte.size());
}

// A text of words drawn from an alphabet: runs of 1 to longueur_max
// letters between runs of 1 to 3 blanks, sometimes blanks first.
QString texte_au_hasard(quint32 graine, const QString& alphabet, int mots, int longueur_max) {
    QRandomGenerator g(graine);
    QString t;
    if (g.bounded(3) == 0) t += QString(g.bounded(1, 4), ' ');
    for (int i = 0; i < mots; ++i) {
        const int n = g.bounded(1, longueur_max + 1);
        for (int k = 0; k < n; ++k)
            t += alphabet.at(g.bounded(int(alphabet.size())));
        t += QString(g.bounded(1, 4), ' ');
    }
    return t;
}

} // namespace

class TstImprimante : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The text pdftotext reads back from a PDF file, line by line.
    static QStringList texte_pdf(const QString& pdf) {
        QProcess t;
        t.start("pdftotext", {pdf, "-"});
        if (!t.waitForFinished(30000)) return {};
        QStringList lignes;
        // Pages end with a form feed.
        for (const QString& l : QString::fromUtf8(t.readAllStandardOutput()).remove('\f').split('\n'))
            if (!l.isEmpty()) lignes << l;
        return lignes;
    }

    static plateforme::Impression document() {
        plateforme::Impression d;
        d.police("arial", 12, true, false);
        d.ligne("Une ligne", 10);
        d.page();
        d.ligne("Page deux", 30);
        d.fin();
        return d;
    }

  private slots:
    void vers_un_pdf() {
        const QString pdf = dir_.filePath("sortie.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QCOMPARE(plateforme::imprimer(document()), 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QVERIFY(b.startsWith("%PDF"));
        QCOMPARE(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page "), 2);
        qunsetenv("TAVELO_PDF");
    }

    // A PDF file that cannot be made: 76 where its folder is missing, 75
    // where the folder is there but the file cannot be made in it. Nothing
    // is left behind.
    void pdf_impossible_data() {
        QTest::addColumn<QString>("chemin"); // in the test's folder
        QTest::addColumn<int>("numero");
        QTest::newRow("missing folder") << "absent/sortie.pdf" << 76;
        QTest::newRow("missing folders") << "absent/aussi/sortie.pdf" << 76;
        QTest::newRow("a file where a folder should be") << "fichier.txt/sortie.pdf" << 76;
        QTest::newRow("a folder of that name") << "dossier.pdf" << 75;
        QTest::newRow("a folder that may not be written") << "lecture_seule/sortie.pdf" << 75;
    }
    void pdf_impossible() {
        QFETCH(QString, chemin);
        QFETCH(int, numero);
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkdir("dossier.pdf"));
        QVERIFY(QDir(d.path()).mkdir("lecture_seule"));
        QFile f(d.filePath("fichier.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        EcritureInterdite interdite(d.filePath("lecture_seule"));
        if (chemin.startsWith("lecture_seule") && !interdite.efficace())
            QSKIP("every folder can be written here");
        qputenv("TAVELO_PDF", d.filePath(chemin).toLocal8Bit());
        QCOMPARE(plateforme::imprimer(document()), numero);
        qunsetenv("TAVELO_PDF");
        QVERIFY(!QFileInfo(d.filePath(chemin)).isFile());
        QVERIFY(QFileInfo(d.filePath("dossier.pdf")).isDir());
    }

    // A disk that fills up while the pages are written: the failure is told
    // and no unfinished PDF is left.
    void pdf_inacheve() {
        plateforme::Impression long_doc;
        long_doc.police("arial", 12, false, false);
        for (int p = 0; p < 40; ++p) {
            for (int i = 0; i < 50; ++i)
                long_doc.ligne(
                    QStringLiteral("Ligne %1 de la page %2, assez longue pour peser").arg(i).arg(p), 10);
            long_doc.page();
        }
        long_doc.fin();
        const QString pdf = dir_.filePath("plein.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        // Files may not grow past 16 KiB while the printout runs.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit avant{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
        rlimit petit = avant;
        petit.rlim_cur = 16 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &petit), 0);
        const int n = plateforme::imprimer(long_doc);
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, SIG_DFL);
        qunsetenv("TAVELO_PDF");
        QCOMPARE(n, 75);
        QVERIFY(!QFile::exists(pdf));
        // The same printout without the limit is whole.
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QCOMPARE(plateforme::imprimer(long_doc), 0);
        qunsetenv("TAVELO_PDF");
        QVERIFY(QFileInfo(pdf).size() > 16 * 1024);
    }

    // Lines broken so that none runs past the width: at a blank when one
    // fits, at the edge itself in a run without blanks; nothing is lost.
    void coupure_des_lignes_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("largeur");                               // in average characters
        QTest::addColumn<QStringList>("attendu");                       // empty: only the general checks
        const QString mot = QString("abcdefghijklmnopqrs").repeated(5); // 95 letters
        QTest::newRow("courte") << "Une ligne courte" << 60 << QStringList{"Une ligne courte"};
        QTest::newRow("vide") << "" << 60 << QStringList{""};
        QTest::newRow("blancs au-dela du bord")
            << "fin" + QString(200, ' ') << 60 << QStringList{"fin" + QString(200, ' ')};
        QTest::newRow("aux blancs") << "alpha beta  gamma delta" << 12
                                    << QStringList{"alpha beta", "gamma delta"};
        QTest::newRow("mot de 95 lettres") << mot << 60 << QStringList();
        QTest::newRow("texte puis mot trop long") << "court " + mot << 60 << QStringList();
        QTest::newRow("observation") << QString("Floraison abondante de juin aux gelées, ").repeated(8) << 90
                                     << QStringList();
        QTest::newRow("plus etroit qu'une lettre") << "mmm" << 0 << QStringList{"m", "m", "m"};
    }
    void coupure_des_lignes() {
        QFETCH(QString, texte);
        QFETCH(int, largeur);
        QFETCH(QStringList, attendu);
        const QFontMetricsF m(plateforme::police("arial", 10));
        const double l = largeur * m.averageCharWidth();
        const QStringList pieces = plateforme::couper_ligne(texte, l, m);
        if (!attendu.isEmpty()) QCOMPARE(pieces, attendu);
        QCOMPARE(pieces, pieces_par_definition(texte, l, m));
        verifier_pieces(texte, pieces, l, m);
        QString tout;
        for (const QString& p : pieces) {
            QString visible = p;
            while (visible.endsWith(' '))
                visible.chop(1);
            if (visible.size() > 1) QVERIFY2(m.horizontalAdvance(visible) <= l, qPrintable(p));
            tout += p;
        }
        // Only blanks at the breaks go.
        QCOMPARE(QString(tout).remove(' '), QString(texte).remove(' '));
        if (attendu.isEmpty()) QVERIFY(pieces.size() > 1);
    }

    // The blanks French puts before ":", ";", "!", "?" and "»", after "«"
    // and between a number and its unit do not break a line: where the
    // width ends just on one, the line ends before the word they hold to.
    void coupure_francaise_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("tient"); // the beginning the width just holds
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("deux-points") << "les fleurs bleues : l'épi paraît"
                                     << "les fleurs bleues"
                                     << QStringList{"les fleurs", "bleues : l'épi", "paraît"};
        QTest::newRow("point-virgule")
            << "graines non recouvertes ; repiquage"
            << "graines non recouvertes" << QStringList{"graines non", "recouvertes ; repiquage"};
        QTest::newRow("degres") << "au-dessus de 20 °C, la germination"
                                << "au-dessus de 20"
                                << QStringList{"au-dessus de", "20 °C, la", "germination"};
        QTest::newRow("metres") << "hauteur de 1,20 à 2 m environ"
                                << "hauteur de 1,20 à 2" << QStringList{"hauteur de 1,20 à", "2 m environ"};
        QTest::newRow("guillemet ouvrant")
            << "Grandes fleurs en « araignée » aux étamines"
            << "Grandes fleurs en «" << QStringList{"Grandes fleurs en", "« araignée » aux", "étamines"};
    }
    void coupure_francaise() {
        QFETCH(QString, texte);
        QFETCH(QString, tient);
        QFETCH(QStringList, attendu);
        const QFontMetricsF m(plateforme::police("arial", 10));
        const double l = m.horizontalAdvance(tient) + 0.01;
        const QStringList pieces = plateforme::couper_ligne(texte, l, m);
        QCOMPARE(pieces, attendu);
        QCOMPARE(pieces, pieces_par_definition(texte, l, m));
        verifier_pieces(texte, pieces, l, m);
    }

    // Texts of every kind cut as their definition says, whatever the font:
    // kerned pairs, accents, tabs, runs longer than the width, blanks first.
    void coupure_comme_sa_definition_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QFont>("police");
        QTest::addColumn<int>("largeur"); // in average characters
        const QFont arial = plateforme::police("arial", 10);
        const QFont times = plateforme::police("times new roman", 12, true, true);
        const QString lettres = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QString crenes = QStringLiteral("AVAWATToTyYoLTfiffl");
        const QString divers = QStringLiteral("éèàçœŒÉmwil.,;'-\t");
        quint32 graine = 1;
        for (int largeur : {0, 1, 5, 12, 30, 60}) {
            for (const auto& [nom, alphabet] :
                 {std::pair{"lettres", lettres}, std::pair{"crenes", crenes}, std::pair{"divers", divers}}) {
                for (int longueur_max : {6, 40, 120}) {
                    const QString t = texte_au_hasard(graine++, alphabet, 12, longueur_max);
                    QTest::addRow("arial %s %d sur %d", nom, longueur_max, largeur) << t << arial << largeur;
                    QTest::addRow("times %s %d sur %d", nom, longueur_max, largeur) << t << times << largeur;
                }
            }
        }
    }
    void coupure_comme_sa_definition() {
        QFETCH(QString, texte);
        QFETCH(QFont, police);
        QFETCH(int, largeur);
        const QFontMetricsF m(police);
        const double l = largeur * m.averageCharWidth();
        const QStringList pieces = plateforme::couper_ligne(texte, l, m);
        QCOMPARE(pieces, pieces_par_definition(texte, l, m));
        verifier_pieces(texte, pieces, l, m);
    }

    // A line of a few hundred kilobytes (a damaged label file) is cut in
    // time in proportion to its length, measuring pieces about a line long
    // rather than the rest of the text: with blanks, without, and of
    // characters of every code (a line or paragraph separator ends what a
    // piece's measure sees, so those give few pieces).
    void coupure_d_une_tres_longue_ligne_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("pieces_min");
        QTest::addRow("avec des blancs")
            << QStringLiteral("Floraison abondante de juin aux gelées ").repeated(8000) << 2000;
        QTest::addRow("sans blanc") << QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(12000) << 2000;
        QTest::addRow("blancs au bout") << QString(150000, 'x') + QString(150000, ' ') << 1000;
        QRandomGenerator g(7);
        QByteArray imprimables(300000, ' ');
        for (char& o : imprimables) {
            const int c = g.bounded(0x20, 0x7f + 0x60);
            o = char(c < 0x7f ? c : c - 0x7f + 0xa0);
        }
        QTest::addRow("octets imprimables") << QString::fromLatin1(imprimables) << 2000;
        QByteArray octets(300000, '\0');
        for (char& o : octets)
            o = char(g.bounded(1, 256));
        QTest::addRow("octets quelconques") << QString::fromLatin1(octets) << 1;
    }
    void coupure_d_une_tres_longue_ligne() {
        QFETCH(QString, texte);
        QFETCH(int, pieces_min);
        const QFontMetricsF m(plateforme::police("arial", 10));
        const double l = 90 * m.averageCharWidth();
        qsizetype mesures = 0; // characters measured
        const QStringList pieces = plateforme::couper_ligne(texte, l, m, [&](const QString& piece) {
            mesures += piece.size();
            return m.horizontalAdvance(piece);
        });
        QVERIFY2(pieces.size() >= pieces_min, qPrintable(QString::number(pieces.size())));
        // Each character is measured a few times, as the pieces around it
        // are sought; measuring the rest of the text for each piece would
        // measure it as many times as there are pieces after it.
        QVERIFY2(mesures <= 16 * texte.size(),
                 qPrintable(QStringLiteral("%1 characters measured for %2").arg(mesures).arg(texte.size())));
        verifier_pieces(texte, pieces, l, m);
    }

    // The printed lines a text takes, as measured, are the lines printed:
    // the same page, font and column.
    void mesure_comme_imprime_data() {
        QTest::addColumn<QString>("police"); // empty: the printer's own font
        QTest::addColumn<double>("taille");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("au_moins");
        const QString phrase = QStringLiteral("Floraison abondante de juin aux gelées, ");
        QTest::newRow("courte") << "arial" << 12.0 << false << 10 << "Une ligne courte" << 1;
        QTest::newRow("vide") << "arial" << 12.0 << false << 15 << "" << 1;
        QTest::newRow("espece longue") << "arial" << 12.0 << false << 15 << phrase.repeated(4) << 2;
        QTest::newRow("genre gras") << "arial" << 12.0 << true << 10 << phrase.repeated(6) << 3;
        QTest::newRow("pied") << "arial" << 8.0 << false << 30 << phrase.repeated(5) << 2;
        QTest::newRow("mot sans blanc") << "arial" << 10.0 << false << 10 << QString("mw").repeated(90) << 2;
        QTest::newRow("times") << "times new roman" << 14.0 << false << 1 << phrase.repeated(5) << 3;
        QTest::newRow("police de l'imprimante") << "" << 0.0 << false << 40 << phrase.repeated(3) << 2;
    }
    void mesure_comme_imprime() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, police);
        QFETCH(double, taille);
        QFETCH(bool, gras);
        QFETCH(int, colonne);
        QFETCH(QString, texte);
        QFETCH(int, au_moins);
        plateforme::Impression d;
        if (!police.isEmpty()) d.police(police, taille, gras, false);
        d.ligne("DEBUT", colonne);
        d.ligne(texte, colonne);
        d.ligne("FIN", colonne);
        d.fin();
        plateforme::OpImpression op;
        op.genre = plateforme::OpImpression::Police;
        if (!police.isEmpty()) op = d.ops().first();
        const QStringList mesurees = plateforme::Mesureur().lignes(op, texte, colonne);
        const int mesure = int(mesurees.size());
        QVERIFY2(mesure >= au_moins, qPrintable(QString::number(mesure)));

        const QString pdf = dir_.filePath("mesure.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QCOMPARE(plateforme::imprimer(d), 0);
        qunsetenv("TAVELO_PDF");
        const QStringList lignes = texte_pdf(pdf);
        QCOMPARE(lignes.first(), QString("DEBUT"));
        QCOMPARE(lignes.last(), QString("FIN"));
        // An empty line leaves no text to read back.
        QCOMPARE(lignes.size() - 2, texte.isEmpty() ? 0 : mesure);
        // The lines measured are those printed; blanks at a line's end leave
        // nothing to read back.
        QStringList lues;
        for (QString l : mesurees) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            if (!l.isEmpty()) lues << l;
        }
        QCOMPARE(lignes.mid(1, lignes.size() - 2), lues);

        // Each measured line printed alone stays whole: the same lines again.
        plateforme::Impression morceaux;
        if (!police.isEmpty()) morceaux.police(police, taille, gras, false);
        morceaux.ligne("DEBUT", colonne);
        for (const QString& l : mesurees)
            morceaux.ligne(l, colonne);
        morceaux.ligne("FIN", colonne);
        morceaux.fin();
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QCOMPARE(plateforme::imprimer(morceaux), 0);
        qunsetenv("TAVELO_PDF");
        QCOMPARE(texte_pdf(pdf), lignes);
    }

    // A word longer than the page, printed at size 10 from column 10, is
    // printed whole, over two lines.
    void mot_plus_long_que_la_page() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString mot = QString("mw").repeated(47) + "FIN";
        plateforme::Impression d;
        d.police("arial", 10, false, false);
        d.ligne(mot, 10);
        d.ligne("Ligne suivante", 10);
        d.fin();
        const QString pdf = dir_.filePath("mot.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QCOMPARE(plateforme::imprimer(d), 0);
        qunsetenv("TAVELO_PDF");
        QProcess t;
        t.start("pdftotext", {pdf, "-"});
        QVERIFY(t.waitForFinished(30000));
        const QStringList lignes =
            QString::fromUtf8(t.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lignes.size() >= 3, qPrintable(lignes.join('|')));
        QVERIFY2(lignes.at(0).size() < mot.size(), qPrintable(lignes.join('|')));
        QCOMPARE(lignes.at(0) + lignes.at(1), mot);
        QCOMPARE(lignes.at(2), QString("Ligne suivante"));
    }

    void sans_imprimante() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
        qunsetenv("TAVELO_PDF");
        QCOMPARE(plateforme::imprimer(document()), 482);
    }
};

QTEST_MAIN(TstImprimante)
#include "tst_imprimante.moc"
