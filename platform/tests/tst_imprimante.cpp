// The printer service: the default printer, or a PDF file named by TAVELO_PDF.
#include "imprimante.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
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

    void sans_imprimante() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is installed here");
        qunsetenv("TAVELO_PDF");
        QCOMPARE(plateforme::imprimer(document()), 482);
    }
};

QTEST_MAIN(TstImprimante)
#include "tst_imprimante.moc"
