#pragma once
// A printout as a list of operations: font changes, lines of text starting at
// a tab column, page breaks and the end of the document. Layouts build it;
// the printer service sends it to the printer or to a PDF file; tests read
// it back line by line.
#include <QList>
#include <QString>
#include <QStringList>

namespace plateforme {

struct OpImpression {
    enum Genre { Police, Ligne, Page, Fin } genre = Ligne;
    // Police: the whole font in force from here on.
    QString nom;
    double taille = 0;
    bool gras = false;
    bool italique = false;
    // Ligne: its text, starting at a tab column (1 = the left margin).
    int colonne = 1;
    QString texte;
};

class Impression {
  public:
    void police(const QString& nom, double taille, bool gras, bool italique);
    void gras(bool g);
    void italique(bool i);
    void taille(double t);
    void ligne(const QString& texte = QString(), int colonne = 1);
    void page();
    void fin();
    // Another printout after this one, in the same document: it starts on a
    // new page in the printer's own font, as it would as a document of its
    // own. Onto an empty printout, the other one as it is.
    void ajouter(const Impression& suite);

    const QList<OpImpression>& ops() const { return ops_; }
    // The font in force: the last font operation, or one without a name
    // (the printer's own font) before the first.
    const OpImpression& police_courante() const { return courante_; }
    // One line per operation: "police arial 12 gras", "10|text", "page", "fin".
    QStringList journal() const;

  private:
    QList<OpImpression> ops_;
    OpImpression courante_{OpImpression::Police, QString(), 0, false, false, 1, QString()};
};

} // namespace plateforme
