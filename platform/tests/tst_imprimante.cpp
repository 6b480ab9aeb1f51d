// The printer service: the default printer, or a PDF file named by TAVELO_PDF.
#include "imprimante.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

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

    void sans_imprimante() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is installed here");
        qunsetenv("TAVELO_PDF");
        QCOMPARE(plateforme::imprimer(document()), 482);
    }
};

QTEST_MAIN(TstImprimante)
#include "tst_imprimante.moc"
