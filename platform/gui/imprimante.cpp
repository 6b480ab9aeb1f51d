#include "imprimante.h"

#include "disques.h"
#include "systeme_impression.h"
#include "twips.h"
#include "typographie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <array>
#include <memory>

namespace plateforme {

namespace {

const QString NOM_DOCUMENT = QStringLiteral("Cédé Tavelo");

// How long the print system may keep a printout waiting, to take the
// connection and then for each answer: a server that takes the connection
// and never answers would hold the windows for a minute.
constexpr int ATTENTE_MS = 3000;

// Every printout is laid out on this page, whether it goes to a file or to
// the print system, and lines are measured on it: A4, margins of 10 mm, the
// PDF engine at 1200 dots per inch. An empty name gives a page to measure
// on. A PDF writer rather than a printer set to PDF: a printer is first
// made for the default one, asking the print system for it, and a server
// that never answers would hold it a minute.
std::unique_ptr<QPdfWriter> page_pdf(const QString& fichier) {
    auto p = std::make_unique<QPdfWriter>(fichier);
    p->setResolution(1200);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    p->setTitle(NOM_DOCUMENT);
    return p;
}

// The printable part of the page, in the page's dots.
QRect zone(const QPdfWriter& page) {
    return page.pageLayout().paintRectPixels(page.resolution());
}

// The font of a font operation on the page; the printer's own font until
// the printout sets one.
QFont police_imprimee(const OpImpression& op, QPdfWriter& page) {
    const QFont f = op.nom.isEmpty() ? police(QStringLiteral("Arial"), 10)
                                     : police(op.nom, op.taille, op.gras, op.italique);
    return QFont(f, &page);
}

// A line at a tab column: where it starts and the pieces it is printed in,
// one below the other at that column.
struct LignePosee {
    double x = 0;
    QStringList pieces;
};

LignePosee poser(const QString& texte, int colonne, const QFontMetricsF& m, const QPdfWriter& page) {
    LignePosee l;
    l.x = (colonne - 1) * m.averageCharWidth();
    l.pieces = couper_ligne(texte, zone(page).width() - l.x, m);
    return l;
}

// A PDF written to its end closes with "%%EOF"; a disk that fills up on the
// way leaves a file without it.
bool pdf_complet(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8) return false;
    f.seek(qMax<qint64>(0, f.size() - 64));
    return f.readAll().contains("%%EOF");
}

// A printout that failed on the way: the document is dropped and the
// unfinished file removed, so no half document is left behind.
int abandonner(QPainter& p, const QString& fichier) {
    if (p.isActive()) p.end();
    if (QFileInfo(fichier).isFile()) QFile::remove(fichier);
    return 75;
}

// Lays the document out into a PDF file: 0 once the file is whole, or the
// number of the failure.
int ecrire_pdf(const Impression& doc, const QString& fichier) {
    const std::unique_ptr<QPdfWriter> page = page_pdf(fichier);
    QPainter p;
    // Nothing written yet: a file already there stays as it is.
    if (!p.begin(page.get())) return echec_creation_hote(fichier);
    const double hauteur_page = zone(*page).height();
    QFont courante = police_imprimee(OpImpression{}, *page);
    p.setFont(courante);
    double y = 0;
    for (const OpImpression& op : doc.ops()) {
        switch (op.genre) {
        case OpImpression::Police:
            courante = police_imprimee(op, *page);
            p.setFont(courante);
            break;
        case OpImpression::Ligne: {
            const QFontMetricsF m(courante, page.get());
            // A line too long for the page goes on at the same column on the
            // next lines rather than running past the printable edge.
            const LignePosee l = poser(op.texte, op.colonne, m, *page);
            for (const QString& piece : l.pieces) {
                if (y + m.height() > hauteur_page) {
                    if (!page->newPage()) return abandonner(p, fichier);
                    y = 0;
                }
                p.drawText(QPointF(l.x, y + m.ascent()), piece);
                y += m.lineSpacing();
            }
            break;
        }
        case OpImpression::Page:
            if (!page->newPage()) return abandonner(p, fichier);
            y = 0;
            break;
        case OpImpression::Fin:
            break;
        }
    }
    if (!p.end() || !pdf_complet(fichier)) return abandonner(p, fichier);
    return 0;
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
    return couper_ligne(texte, largeur, m, [&m](const QString& piece) { return m.horizontalAdvance(piece); });
}

QStringList couper_ligne(const QString& texte, double largeur, const QFontMetricsF& m,
                         const std::function<double(const QString&)>& mesure) {
    // Blanks at the end take no room.
    qsizetype fin = texte.size();
    while (fin > 0 && blanc(texte.at(fin - 1)))
        --fin;
    Largeurs largeurs(m);
    QStringList pieces;
    qsizetype debut = 0;
    // Whether the n characters from debut fit: only this piece is measured,
    // never the rest of the text.
    auto tient = [&](qsizetype n) { return mesure(texte.mid(debut, n)) <= largeur; };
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
        // A blank at or before the edge, after some text, breaks the line
        // there, unless it keeps a mark or a unit with its word.
        qsizetype b = coupe;
        while (b > debut && !(blanc(texte.at(b)) && !blanc(texte.at(b - 1)) && coupure_possible(texte, b)))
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
    if (!pdf.isEmpty()) return ecrire_pdf(doc, pdf);

    const cups::Fonctions* systeme = cups::fonctions();
    if (!systeme) return 482;
    // The server named first: naming it also sets its port.
    const char* serveur = systeme->server();
    const int port = systeme->ipp_port();
    http_t* http =
        systeme->connect2(serveur, port, nullptr, AF_UNSPEC, systeme->encryption(), 1, ATTENTE_MS, nullptr);
    if (!http) return 482;
    const auto fermer = [systeme](http_t* h) { systeme->close(h); };
    const std::unique_ptr<http_t, decltype(fermer)> connexion(http, fermer);
    // No answer in time ends the request: no function is given to wait on.
    systeme->set_timeout(http, ATTENTE_MS / 1000.0, nullptr, nullptr);
    cups_dest_t* destination = systeme->get_named_dest(http, nullptr, nullptr);
    if (!destination) return 482;
    const auto liberer = [systeme](cups_dest_t* d) { systeme->free_dests(1, d); };
    const std::unique_ptr<cups_dest_t, decltype(liberer)> garde(destination, liberer);
    // The print system answers for the job it is handed: the document is
    // laid out into a PDF file of its own, which the print system copies
    // before it answers.
    QTemporaryFile fichier(QDir::tempPath() + QStringLiteral("/tavelo-XXXXXX.pdf"));
    if (!fichier.open()) return 75;
    fichier.close();
    if (ecrire_pdf(doc, fichier.fileName()) != 0) return 75;
    const int travail = systeme->print_file2(
        http, destination->name, QFile::encodeName(fichier.fileName()).constData(),
        NOM_DOCUMENT.toUtf8().constData(), destination->num_options, destination->options);
    return travail > 0 ? 0 : 484;
}

Mesureur::Mesureur() : page_(page_pdf(QString())) {}

Mesureur::~Mesureur() = default;

QStringList Mesureur::lignes(const OpImpression& police, const QString& texte, int colonne) const {
    const QFont f = police_imprimee(police, *page_);
    const QFontMetricsF m(f, page_.get());
    return poser(texte, colonne, m, *page_).pieces;
}

} // namespace plateforme
