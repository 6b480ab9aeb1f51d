#include "imprimante.h"

#include "twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace plateforme {

namespace {

// A PDF written to its end closes with "%%EOF"; a disk that fills up on the
// way leaves a file without it.
bool pdf_complet(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8) return false;
    f.seek(qMax<qint64>(0, f.size() - 64));
    return f.readAll().contains("%%EOF");
}

// A printout that failed on the way: the job is cancelled and an unfinished
// PDF file removed, so no half document is left behind.
int abandonner(QPrinter& imprimante, QPainter& p, const QString& pdf) {
    imprimante.abort();
    if (p.isActive()) p.end();
    if (!pdf.isEmpty() && QFileInfo(pdf).isFile()) QFile::remove(pdf);
    return pdf.isEmpty() ? 482 : 75;
}

} // namespace

QStringList couper_ligne(const QString& texte, double largeur, const QFontMetricsF& m) {
    QStringList pieces;
    QString reste = texte;
    for (;;) {
        qsizetype fin = reste.size();
        while (fin > 0 && reste.at(fin - 1) == QLatin1Char(' '))
            --fin;
        if (fin == 0 || m.horizontalAdvance(reste.left(fin)) <= largeur) {
            pieces << reste;
            return pieces;
        }
        // The longest beginning that fits; at least one character, so that
        // a character wider than the page still moves on.
        qsizetype bas = 1, haut = fin;
        while (bas < haut) {
            const qsizetype milieu = (bas + haut + 1) / 2;
            if (m.horizontalAdvance(reste.left(milieu)) <= largeur)
                bas = milieu;
            else
                haut = milieu - 1;
        }
        // A blank at or before the edge, after some text, breaks the line there.
        if (bas >= fin) {
            // One character wider than the page: it goes alone.
            pieces << reste;
            return pieces;
        }
        qsizetype blanc = bas;
        while (blanc > 0 && !(reste.at(blanc) == QLatin1Char(' ') && reste.at(blanc - 1) != QLatin1Char(' ')))
            --blanc;
        if (blanc == 0) {
            pieces << reste.left(bas);
            reste = reste.mid(bas);
            continue;
        }
        pieces << reste.left(blanc);
        while (blanc < reste.size() && reste.at(blanc) == QLatin1Char(' '))
            ++blanc;
        reste = reste.mid(blanc);
    }
}

int imprimer(const Impression& doc) {
    const QString pdf = qEnvironmentVariable("TAVELO_PDF");
    std::unique_ptr<QPrinter> imprimante;
    if (!pdf.isEmpty()) {
        imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(pdf);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return 482;
        imprimante = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    imprimante->setPageSize(QPageSize(QPageSize::A4));
    imprimante->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    imprimante->setDocName(QStringLiteral("Cédé Tavelo"));

    QPainter p;
    if (!p.begin(imprimante.get()))
        return pdf.isEmpty() ? 482 : 75;
    const QRectF page = imprimante->pageRect(QPrinter::DevicePixel);
    const double hauteur_page = page.height();
    // The printer's own font until the printout sets one.
    QFont courante = police(QStringLiteral("Arial"), 10);
    p.setFont(QFont(courante, imprimante.get()));
    double y = 0;
    for (const OpImpression& op : doc.ops()) {
        switch (op.genre) {
        case OpImpression::Police:
            courante = police(op.nom, op.taille, op.gras, op.italique);
            p.setFont(QFont(courante, imprimante.get()));
            break;
        case OpImpression::Ligne: {
            const QFontMetricsF m(p.font(), imprimante.get());
            const double x = (op.colonne - 1) * m.averageCharWidth();
            // A line too long for the page goes on at the same column on the
            // next lines rather than running past the printable edge.
            for (const QString& piece : couper_ligne(op.texte, page.width() - x, m)) {
                if (y + m.height() > hauteur_page) {
                    if (!imprimante->newPage()) return abandonner(*imprimante, p, pdf);
                    y = 0;
                }
                p.drawText(QPointF(x, y + m.ascent()), piece);
                y += m.lineSpacing();
            }
            break;
        }
        case OpImpression::Page:
            if (!imprimante->newPage()) return abandonner(*imprimante, p, pdf);
            y = 0;
            break;
        case OpImpression::Fin:
            break;
        }
    }
    if (!p.end() || (!pdf.isEmpty() && !pdf_complet(pdf))) return abandonner(*imprimante, p, pdf);
    return 0;
}

} // namespace plateforme
