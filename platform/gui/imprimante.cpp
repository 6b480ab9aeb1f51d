#include "imprimante.h"

#include "twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>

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

// Widths of single characters: a first guess at where a piece ends, which
// the piece measured whole then corrects (kerning, tabs).
class Largeurs {
  public:
    explicit Largeurs(const QFontMetricsF& m) : m_(m) { latin_.fill(-1); }
    double operator()(QChar c) {
        if (c.unicode() >= latin_.size()) return m_.horizontalAdvance(c);
        double& l = latin_[c.unicode()];
        if (l < 0) l = m_.horizontalAdvance(c);
        return l;
    }

  private:
    const QFontMetricsF& m_;
    std::array<double, 256> latin_;
};

bool blanc(QChar c) {
    return c == QLatin1Char(' ');
}

} // namespace

QStringList couper_ligne(const QString& texte, double largeur, const QFontMetricsF& m) {
    // Blanks at the end take no room.
    qsizetype fin = texte.size();
    while (fin > 0 && blanc(texte.at(fin - 1)))
        --fin;
    Largeurs largeurs(m);
    QStringList pieces;
    qsizetype debut = 0;
    // Whether the n characters from debut fit: only this piece is measured,
    // never the rest of the text.
    auto tient = [&](qsizetype n) { return m.horizontalAdvance(texte.mid(debut, n)) <= largeur; };
    for (;;) {
        const qsizetype reste = fin - debut;
        if (reste <= 0) {
            pieces << texte.mid(debut);
            return pieces;
        }
        // The guess: as many characters as their own widths allow.
        qsizetype essai = 0;
        for (double somme = 0; essai < reste; ++essai) {
            somme += largeurs(texte.at(debut + essai));
            if (somme > largeur) break;
        }
        essai = qMax<qsizetype>(essai, 1);
        // The longest beginning that fits lies between bas (fits, or 0) and
        // haut (does not fit, or past the end): steps that double from the
        // guess, then halving.
        qsizetype bas = 0, haut = reste + 1;
        if (tient(essai)) {
            bas = essai;
            for (qsizetype pas = 1; bas < reste; pas *= 2) {
                const qsizetype n = qMin(bas + pas, reste);
                if (!tient(n)) {
                    haut = n;
                    break;
                }
                bas = n;
            }
        } else {
            haut = essai;
            for (qsizetype pas = 1; haut > 1; pas *= 2) {
                const qsizetype n = qMax<qsizetype>(haut - pas, 1);
                if (tient(n)) {
                    bas = n;
                    break;
                }
                haut = n;
            }
        }
        while (haut - bas > 1) {
            const qsizetype milieu = bas + (haut - bas) / 2;
            if (tient(milieu))
                bas = milieu;
            else
                haut = milieu;
        }
        // At least one character, so that a character wider than the page
        // still moves on; the whole rest fits, or is that one character.
        const qsizetype coupe = debut + qMax<qsizetype>(bas, 1);
        if (coupe >= fin) {
            pieces << texte.mid(debut);
            return pieces;
        }
        // A blank at or before the edge, after some text, breaks the line there.
        qsizetype b = coupe;
        while (b > debut && !(blanc(texte.at(b)) && !blanc(texte.at(b - 1))))
            --b;
        if (b == debut) {
            pieces << texte.mid(debut, coupe - debut);
            debut = coupe;
            continue;
        }
        pieces << texte.mid(debut, b - debut);
        while (b < texte.size() && blanc(texte.at(b)))
            ++b;
        debut = b;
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
        if (info.isNull()) return 482;
        imprimante = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    imprimante->setPageSize(QPageSize(QPageSize::A4));
    imprimante->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    imprimante->setDocName(QStringLiteral("Cédé Tavelo"));

    QPainter p;
    if (!p.begin(imprimante.get())) return pdf.isEmpty() ? 482 : 75;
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
