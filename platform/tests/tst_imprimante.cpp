// The printer service: the default printer, or a PDF file named by TAVELO_PDF.
#include "imprimante.h"
#include "twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class TstImprimante : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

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
        qputenv("TAVELO_PDF", dir_.filePath("absent/sortie.pdf").toLocal8Bit());
        QCOMPARE(plateforme::imprimer(document()), 75);
        qunsetenv("TAVELO_PDF");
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
        QTest::addColumn<int>("largeur"); // in average characters
        QTest::addColumn<QStringList>("attendu"); // empty: only the general checks
        const QString mot = QString("abcdefghijklmnopqrs").repeated(5); // 95 letters
        QTest::newRow("courte") << "Une ligne courte" << 60 << QStringList{"Une ligne courte"};
        QTest::newRow("vide") << "" << 60 << QStringList{""};
        QTest::newRow("blancs au-dela du bord") << "fin" + QString(200, ' ') << 60
                                                << QStringList{"fin" + QString(200, ' ')};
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
        if (!attendu.isEmpty())
            QCOMPARE(pieces, attendu);
        QString tout;
        for (const QString& p : pieces) {
            QString visible = p;
            while (visible.endsWith(' '))
                visible.chop(1);
            if (visible.size() > 1)
                QVERIFY2(m.horizontalAdvance(visible) <= l, qPrintable(p));
            tout += p;
        }
        // Only blanks at the breaks go.
        QCOMPARE(QString(tout).remove(' '), QString(texte).remove(' '));
        if (attendu.isEmpty())
            QVERIFY(pieces.size() > 1);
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
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is installed here");
        qunsetenv("TAVELO_PDF");
        QCOMPARE(plateforme::imprimer(document()), 482);
    }
};

QTEST_MAIN(TstImprimante)
#include "tst_imprimante.moc"
