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
            if (y + m.height() > hauteur_page) {
                if (!imprimante->newPage()) return abandonner(*imprimante, p, pdf);
                y = 0;
            }
            const double x = (op.colonne - 1) * m.averageCharWidth();
            p.drawText(QPointF(x, y + m.ascent()), op.texte);
            y += m.lineSpacing();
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
