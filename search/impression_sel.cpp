#include "impression_sel.h"

#include "description.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm.h"
#include "impression_fiche.h"
#include "listes.h"

#include <QRegularExpression>

namespace {

constexpr int COLONNE_GENRE = 10;
constexpr int COLONNE_ESPECE = COLONNE_GENRE + 5;
constexpr int COLONNE_PIED = 30;
// The line counter starts at 10 on the first page: what stands above the
// list, two blank lines, a description of up to 6 printed lines and its
// blank line, so that the first page holds as many lines as a later one.
// A page is full once the counter reaches 54; later pages start with two
// blank lines and the counter at 3.
constexpr int DEBUT_COMPTEUR = 10;
constexpr int LIGNES_DESCRIPTION = 6;
constexpr int LIMITE_PAGE = 54;
constexpr int COMPTEUR_PAGE_SUIVANTE = 3;
// The last line a page holds: a genus line just before the limit lets one
// more species through, and a line that the printer breaks into several
// must end there too.
constexpr int DERNIERE_LIGNE = LIMITE_PAGE + 1;
// The counted lines a later page holds whole.
constexpr int PLACE_PAGE = DERNIERE_LIGNE - COMPTEUR_PAGE_SUIVANTE;

class Pages {
  public:
    Pages(plateforme::Impression& doc, Ihm& ihm, const QString& pied) : doc_(doc), ihm_(ihm), pied_(pied) {}

    // The lines a text is printed in at a column in the font in force: a
    // line too long for the page goes on over the next ones.
    QStringList mesure(const QString& texte, int colonne) const {
        QStringList l = ihm_.lignes_imprimees(doc_.police_courante(), texte, colonne);
        if (l.isEmpty()) l << texte;
        return l;
    }
    // A text of the page, printed in `lignes` (its measure): on the first
    // page the first `libres` of them stand in the counter's start, the
    // others count; a page test follows when `tester`. `garde` more lines
    // must stand on the same page after it. A full page is closed first, so
    // that the printout never ends on a page that holds only its footer; so
    // is a page the text and what it keeps would run past, unless nothing
    // stands on it yet or the text is longer than a whole page: such a text
    // goes on from where it stands.
    void ligne(const QString& texte, const QStringList& lignes, int colonne, int libres, int garde,
               bool tester) {
        const int total = int(lignes.size());
        auto comptees = [&] { return premiere_ ? total - qBound(0, libres, total) : total; };
        int n = comptees();
        if (pleine_ || (compteur_ + n + garde > DERNIERE_LIGNE && !vide_ && n <= PLACE_PAGE)) {
            nouvelle_page();
            n = comptees();
        }
        if (compteur_ + n <= DERNIERE_LIGNE) {
            doc_.ligne(texte, colonne);
            vide_ = false;
            compter(n, tester);
            return;
        }
        // Longer than the rest of the page: its printed lines one by one,
        // broken across pages as the list is, every page closed by its
        // footer. A genus keeps its first species after its last line.
        const int tenues = total - n;
        for (int i = 0; i < total; ++i) {
            if (pleine_) nouvelle_page();
            doc_.ligne(lignes[i], colonne);
            vide_ = false;
            compter(i < tenues ? 0 : 1, tester || i + 1 < total);
        }
    }
    // The footer that ends every page: the product line and its version.
    void pied() {
        doc_.ligne();
        doc_.taille(8);
        doc_.ligne(pied_, COLONNE_PIED);
    }

  private:
    // Counts the n lines just printed; a page test may follow.
    void compter(int n, bool tester) {
        compteur_ += n;
        if (tester && compteur_ >= LIMITE_PAGE) pleine_ = true;
    }
    void nouvelle_page() {
        pied();
        doc_.page();
        doc_.taille(12);
        doc_.ligne();
        doc_.ligne();
        compteur_ = COMPTEUR_PAGE_SUIVANTE;
        pleine_ = false;
        vide_ = true;
        premiere_ = false;
    }

    plateforme::Impression& doc_;
    Ihm& ihm_;
    QString pied_;
    int compteur_ = DEBUT_COMPTEUR;
    bool pleine_ = false;
    // Nothing stands on the page below its opening blank lines.
    bool vide_ = true;
    bool premiere_ = true;
};

} // namespace

void f_imp_Form_Activate(Etat& etat) {
    aff_crit(etat);
    EtatRecherche& r = etat_rech(etat);
    QString t;
    for (const QString& l : std::as_const(r.liste_crit))
        t += l + QStringLiteral("\r\n");
    r.Text1 = t;
    r.ihm->rafraichir(Dialogue::f_imp);
}

void f_imp_Command1_Click(Etat& etat, int index) {
    repondre(etat, Dialogue::f_imp, index == 1 ? -1 : 0);
}

plateforme::Impression impression_sel(Etat& etat) {
    plateforme::Impression doc;
    Pages pages(doc, *etat.ihm, QStringLiteral("Cédé de création TAVELO  ") + etat.g_ver);
    // Bold and italic stay as they are: the document starts with neither.
    doc.police(QStringLiteral("arial"), 12, false, false);
    doc.ligne();
    doc.ligne();

    // An empty line under the description: held by the counter's start on
    // the first page, counted on a later one that a long description reached.
    auto ligne_vide = [&pages] { pages.ligne(QString(), {QString()}, 1, 1, 0, true); };
    // The description: its line breaks start new lines, and the line it
    // ends on is closed as well, so a text that ends with a line break
    // leaves one empty line. The counter's start holds its first printed
    // lines; those beyond count.
    const QStringList lignes = etat_rech(etat).Text1.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int libres = LIGNES_DESCRIPTION;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i == lignes.size() - 1 && lignes[i].isEmpty()) {
            ligne_vide();
            break;
        }
        const QStringList imprimees = pages.mesure(lignes[i], 1);
        pages.ligne(lignes[i], imprimees, 1, libres, 0, true);
        libres = qMax(0, libres - int(imprimees.size()));
    }
    // Its blank line.
    ligne_vide();

    plateforme::ListeTriee& genres = etat.panneau.liste_gen[1];
    const plateforme::ListeTriee& especes = etat.panneau.liste_esp[1];
    for (int g = 0; g < genres.nombre(); ++g) {
        choisir_genre(etat, 1, g);
        // No page test follows a genus line: it keeps its first species on
        // its page, so both must fit there.
        // A species longer than a page goes on from under its genus.
        const QStringList n = pages.mesure(genres.texte(g), COLONNE_GENRE);
        QStringList m = especes.nombre() > 0 ? pages.mesure(especes.texte(0), COLONNE_ESPECE) : QStringList();
        pages.ligne(genres.texte(g), n, COLONNE_GENRE, 0, m.size() > PLACE_PAGE ? 1 : int(m.size()), false);
        for (int s = 0; s < especes.nombre(); ++s) {
            if (s > 0) m = pages.mesure(especes.texte(s), COLONNE_ESPECE);
            pages.ligne(especes.texte(s), m, COLONNE_ESPECE, 0, 0, true);
        }
    }
    if (genres.nombre() > 0) choisir_genre(etat, 1, 0);

    pages.pied();
    doc.fin();
    return doc;
}

void imp_sel(Etat& etat) {
    int n = 0;
    try {
        // Laid out whole before anything is sent: a failure on the way
        // leaves no half document at the printer.
        const plateforme::Impression doc = impression_sel(etat);
        n = etat.ihm->imprimer(doc);
    } catch (const Erreur& e) {
        n = e.numero();
    }
    message_impression(etat, n);
}
