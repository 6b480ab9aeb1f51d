#pragma once
// Text files of items: settings, data set tables and the files written for
// the user. Items are separated by commas and line ends alike; a quoted item
// runs to the next double quote. Numbers are written " 1 ", "-1 ".
#include <QByteArray>
#include <QString>

// An item read as a variant: a quoted or unquoted text, or a number.
struct Variant {
    QString texte;
    bool nombre = false;
    double valeur = 0;
    bool vide() const { return texte.isEmpty() && !nombre; }
    // As a 16-bit whole number, rounded half to even (0 for a text).
    qint16 entier() const;
    // As a 32-bit whole number, rounded half to even (0 for a text).
    qint32 long_() const;
};

class LecteurTexte {
  public:
    // Opens a Windows-form path; a missing file fails with 53, a missing
    // folder with 76. Every failure of the reader names that path.
    explicit LecteurTexte(const QString& chemin);
    static LecteurTexte depuis_octets(QByteArray octets);

    // The Windows-form path read; empty for bytes given as they are.
    const QString& chemin() const { return chemin_; }

    QString lire_texte();
    qint16 lire_entier();
    Variant lire_variant();
    // True once the last item has been read with its line end.
    bool fin() const { return pos_ >= donnees_.size(); }

  private:
    LecteurTexte() = default;
    void exiger_item();
    void sauter_blancs();
    void sauter_separateur();
    // The raw characters of the next item; quoted tells whether it was quoted.
    QByteArray item(bool& quote, bool nombre);

    QString chemin_;
    QByteArray donnees_;
    qsizetype pos_ = 0;
};

// Writes a whole file under a temporary name and renames it at fermer(),
// so a failure never leaves half a file.
class EcrivainTexte {
  public:
    // Creates or replaces the file; a missing folder fails with 76, an
    // access failure with 75. The failures name the Windows-form path.
    explicit EcrivainTexte(const QString& chemin);
    ~EcrivainTexte();
    EcrivainTexte(const EcrivainTexte&) = delete;
    EcrivainTexte& operator=(const EcrivainTexte&) = delete;

    void ligne(const QString& texte);
    void ligne(int entier);
    // Two whole numbers in print zones of 14 characters.
    void ligne(int a, int b);
    void fermer();

    static QString format_entier(int n);
    // The bytes written so far (tests).
    const QByteArray& contenu() const { return octets_; }

  private:
    QString chemin_;
    QString chemin_hote_;
    QByteArray octets_;
    bool ferme_ = false;
};
