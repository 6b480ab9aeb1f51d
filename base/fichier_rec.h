#pragma once
// Files of fixed-length records numbered from 1: record n occupies bytes
// (n - 1) * L to n * L - 1.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>

class FichierRec {
  public:
    // Opens a Windows-form path, creating an empty file when it is missing.
    // A data set on read-only media is opened for reading only; writing then
    // fails with 75. A missing file that cannot be made there (a read-only
    // folder, a CD-ROM) reads as an empty one: no record, nothing written.
    // A missing folder fails with 76. Every failure names the path.
    FichierRec(const QString& chemin, int longueur);
    ~FichierRec();

    int longueur() const { return longueur_; }
    // Whole records in the file.
    qint64 nombre() const;
    // Length of the file in bytes.
    qint64 octets() const;
    bool lecture_seule() const { return lecture_seule_; }

    // Record n; a record beyond the end, or the unfinished part of a last
    // record cut short, reads as zero bytes. n below 1 fails with 63.
    QByteArray lire(qint64 n);
    // Records n to n + nombre - 1 in one read: the bytes the file holds of
    // them, a last record cut short included, nothing beyond its end. For
    // reading a whole file front to back without a seek per record.
    QByteArray lire_bloc(qint64 n, qint64 nombre);
    // Writing past the end extends the file to n records.
    void ecrire(qint64 n, QByteArrayView enreg);
    // The record after the last one read or written.
    QByteArray lire_suivant();
    qint64 position() const { return position_; }
    // True once a read has found no whole record left.
    bool fin() const { return fin_; }

  private:
    qint64 taille() const { return f_ ? f_->size() : 0; }

    // Null for a missing file that could not be made.
    std::unique_ptr<QFile> f_;
    QString chemin_;
    int longueur_;
    qint64 position_ = 0;
    bool fin_ = false;
    bool lecture_seule_ = false;
};
