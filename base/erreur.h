#pragma once
// The program's numbered failures. Files, records and tables report them by
// number; a failure that no handler takes is shown with its number and
// meaning, then the program ends.
#include <QString>
#include <exception>
#include <utility>

enum NumErreur : int {
    ERR_DEPASSEMENT = 6,     // a number read from a file does not fit
    ERR_INDICE = 9,          // a record number, index or count outside its table
    ERR_TYPE = 13,           // a text where a number is expected
    ERR_FICHIER_ABSENT = 53, // opening a missing file for reading
    ERR_FIN_FICHIER = 62,    // an item asked for after the last one
    ERR_PERIPHERIQUE = 68,   // a drive that does not exist
    ERR_ACCES = 75,          // path or file access error
    ERR_NUM_ENREG = 63,      // a record number below 1
    ERR_CHEMIN = 76,         // a folder of the path does not exist
    ERR_VALEUR = 380,        // a value that a check box or option cannot take
    ERR_IMPRIMANTE = 482,    // no printer
    ERR_REFUS_TRAVAIL = 484, // the print system refused the job
};

// A detail (an item read from a file) as a message shows it: line breaks and
// other control characters as blanks, and a long one cut in its middle with
// an ellipsis, so that both ends stay readable and the box stays on the
// screen.
QString detail_lisible(const QString& detail);

// A path as a message shows it: whole, control characters as blanks, broken
// into lines after its backslashes so that no line is wider than a message
// box. Only a path far longer than any file's keeps just its two ends.
QString chemin_lisible(const QString& chemin);

// "Une erreur N° 62 s'est produite": the message of a failure that its
// command reports and survives.
QString texte_erreur(int numero);

class Erreur : public std::exception {
  public:
    // A failure that names no file, with what was read or asked for.
    explicit Erreur(int numero, QString detail = QString());
    // A failure met in a file: its path, in the Windows form the settings
    // use, and what was read from it where that tells more.
    static Erreur de_fichier(int numero, QString chemin, QString detail = QString());

    int numero() const { return numero_; }
    // The file's path; empty when the failure names no file.
    const QString& chemin() const { return chemin_; }
    const QString& detail() const { return detail_; }
    // Names the file the failure was met in, unless it names one already.
    void situer(const QString& chemin);

    // "Fichier introuvable" and the like.
    static QString signification(int numero);
    // The text of the message that ends the program: the number, its
    // meaning, the file and the item.
    QString message() const;
    const char* what() const noexcept override { return what_.constData(); }

  private:
    int numero_;
    QString chemin_;
    QString detail_;
    QByteArray what_;
};

// Runs the reading of a file: a failure thrown meanwhile, by the reader or
// by the checks of what it read, names that file unless it names another.
template <typename F> decltype(auto) en_lisant(const QString& chemin, F&& lecture) {
    try {
        return std::forward<F>(lecture)();
    } catch (Erreur& e) {
        e.situer(chemin);
        throw;
    }
}
