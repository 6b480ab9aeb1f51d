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
// The line counter starts at 10 on the first page (what stands above the
// list) and a page is full once it reaches 54; later pages start with two
// blank lines and the counter at 3.
constexpr int DEBUT_COMPTEUR = 10;
constexpr int LIMITE_PAGE = 54;
constexpr int COMPTEUR_PAGE_SUIVANTE = 3;

class Pages {
  public:
    Pages(plateforme::Impression& doc, const QString& pied) : doc_(doc), pied_(pied) {}

    // A line of the page; a full page is closed first, so that the
    // printout never ends on a page that holds only its footer.
    void ligne(const QString& texte = QString(), int colonne = 1) {
        if (pleine_) {
            pied();
            doc_.page();
            doc_.taille(12);
            doc_.ligne();
            doc_.ligne();
            compteur_ = COMPTEUR_PAGE_SUIVANTE;
            pleine_ = false;
        }
        doc_.ligne(texte, colonne);
    }
    // Counts the line just printed; a page test may follow.
    void compter(bool tester) {
        ++compteur_;
        if (tester && compteur_ >= LIMITE_PAGE) pleine_ = true;
    }
    // The footer that ends every page: the product line and its version.
    void pied() {
        doc_.ligne();
        doc_.taille(8);
        doc_.ligne(pied_, COLONNE_PIED);
    }

  private:
    plateforme::Impression& doc_;
    QString pied_;
    int compteur_ = DEBUT_COMPTEUR;
    bool pleine_ = false;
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
    Pages pages(doc, QStringLiteral("Cédé de création TAVELO  ") + etat.g_ver);
    // Bold and italic stay as they are: the document starts with neither.
    doc.police(QStringLiteral("arial"), 12, false, false);
    doc.ligne();
    doc.ligne();

    // The description: its line breaks start new lines, and the line it
    // ends on is closed as well, so a text that ends with a line break
    // leaves one empty line. Its own lines count on the page.
    const QStringList lignes = etat_rech(etat).Text1.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        pages.ligne(lignes[i]);
        const bool derniere_vide = i == lignes.size() - 1 && lignes[i].isEmpty();
        if (!derniere_vide) pages.compter(true);
    }
    pages.ligne();

    plateforme::ListeTriee& genres = etat.panneau.liste_gen[1];
    const plateforme::ListeTriee& especes = etat.panneau.liste_esp[1];
    for (int g = 0; g < genres.nombre(); ++g) {
        choisir_genre(etat, 1, g);
        pages.ligne(genres.texte(g), COLONNE_GENRE);
        pages.compter(false);
        for (int s = 0; s < especes.nombre(); ++s) {
            pages.ligne(especes.texte(s), COLONNE_ESPECE);
            pages.compter(true);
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
