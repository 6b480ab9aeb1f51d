#pragma once
// Reading and checking the readable source of the sample data set
// (sample/donnees, described in sample/README.md).
#include "modele.h"

#include <QString>
#include <exception>

namespace exemple {

// A fault of the source or of the data set: where and what.
class ErreurSource : public std::exception {
  public:
    explicit ErreurSource(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
};

// Reads criteres.txt, familles.txt, onglets.txt, types_photo.txt and the
// plant files plantes/*.txt of a source folder (host path), then checks the
// whole with verifier().
Donnees lire_source(const QString& dossier);

// Checks what the program and the data set files rely on: value counts and
// label rules of the criteria, the tab layout, field widths, Windows-1252
// texts, coherent values, observation numbers 1..n each once, distinct names.
void verifier(const Donnees& d);

// Leading whole number of a text, 0 when it does not begin with one.
int nombre_en_tete(const QString& s);

} // namespace exemple
