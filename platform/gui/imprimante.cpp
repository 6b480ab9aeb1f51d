#include "imprimante.h"

#include "twips.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace plateforme {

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
                imprimante->newPage();
                y = 0;
            }
            const double x = (op.colonne - 1) * m.averageCharWidth();
            p.drawText(QPointF(x, y + m.ascent()), op.texte);
            y += m.lineSpacing();
            break;
        }
        case OpImpression::Page:
            imprimante->newPage();
            y = 0;
            break;
        case OpImpression::Fin:
            break;
        }
    }
    if (!p.end())
        return pdf.isEmpty() ? 482 : 75;
    if (!pdf.isEmpty() && !QFileInfo::exists(pdf))
        return 75;
    return 0;
}

} // namespace plateforme
