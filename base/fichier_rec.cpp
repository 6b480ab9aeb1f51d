/*
 * Reads and writes fixed-length records numbered from 1, record n starting at byte (n-1)*longueur.
 * The constructor turns the Windows-form path into a host path and opens the file read-write,
 * falling back to read-only. A missing file that cannot be made stays unopened and is read as if
 * it were empty. lire, lire_bloc and ecrire record the last record touched in position_, which
 * lire_suivant continues from; the reads set fin_ when they reach past the end.
 */
#include "fichier_rec.h"

#include "disques.h"
#include "erreur.h"

#include <QDir>
#include <QFileInfo>

FichierRec::FichierRec(const QString& chemin, int longueur) : chemin_(chemin), longueur_(longueur) {
    Q_ASSERT(longueur > 0);
    // An empty host path or a missing folder is ERR_CHEMIN; failures name the path in its Windows
    // form.
    const QString h = plateforme::Disques::courant().hote(chemin);
    const QFileInfo info(h);
    if (h.isEmpty() || !info.absoluteDir().exists())
        throw Erreur::de_fichier(ERR_CHEMIN, chemin);
    if (info.isDir())
        throw Erreur::de_fichier(ERR_ACCES, chemin);
    f_ = std::make_unique<QFile>(h);
    // Read-write is tried first so that ecrire can work; a read-only file makes ecrire throw
    // ERR_ACCES.
    if (!f_->open(QIODevice::ReadWrite)) {
        lecture_seule_ = true;
        if (!info.exists()) {
            // It would have been made empty: it is read as it would have been.
            f_.reset();
            return;
        }
        if (!f_->open(QIODevice::ReadOnly))
            throw Erreur::de_fichier(ERR_ACCES, chemin);
    }
}

FichierRec::~FichierRec() = default;

// Whole records only: 250 bytes with records of 100 gives 2.
qint64 FichierRec::nombre() const { return taille() / longueur_; }

qint64 FichierRec::octets() const { return taille(); }

QByteArray FichierRec::lire(qint64 n) {
    if (n < 1)
        throw Erreur::de_fichier(ERR_NUM_ENREG, chemin_);
    position_ = n;
    QByteArray r(longueur_, '\0');
    // With records of 100 in a 250-byte file, record 3 starts at 200 and ends at 300, past the
    // end: it keeps 50 bytes and sets fin_.
    const qint64 debut = (n - 1) * longueur_;
    if (debut + longueur_ > taille()) {
        fin_ = true;
        // A last record cut short keeps what it holds; the rest reads as zeros.
        if (debut < taille() && f_->seek(debut)) {
            const QByteArray part = f_->read(longueur_);
            r.replace(0, part.size(), part);
        }
        return r;
    }
    fin_ = false;
    // A record inside the file that cannot be read whole is ERR_ACCES.
    if (!f_->seek(debut) || f_->read(r.data(), longueur_) != longueur_)
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
    return r;
}

QByteArray FichierRec::lire_bloc(qint64 n, qint64 nombre) {
    if (n < 1)
        throw Erreur::de_fichier(ERR_NUM_ENREG, chemin_);
    QByteArray r;
    if (nombre < 1)
        return r;
    const qint64 debut = (n - 1) * longueur_;
    const qint64 reste = qMax<qint64>(0, taille() - debut);
    // Only the records the file holds, whole or cut short, are asked for, so
    // no product can overflow.
    const qint64 touches = qMin(nombre, reste / longueur_ + 1);
    const qint64 voulu = qMin(reste, touches * longueur_);
    position_ = n - 1 + touches;
    fin_ = reste / longueur_ < nombre;
    if (voulu == 0)
        return r;
    r.resize(voulu);
    if (!f_->seek(debut) || f_->read(r.data(), voulu) != voulu)
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
    return r;
}

void FichierRec::ecrire(qint64 n, QByteArrayView enreg) {
    if (n < 1)
        throw Erreur::de_fichier(ERR_NUM_ENREG, chemin_);
    if (lecture_seule_)
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
    QByteArray r(longueur_, '\0');
    // The record is cut or padded with zeros to exactly longueur bytes.
    r.replace(0, qMin<qsizetype>(enreg.size(), longueur_), enreg.first(qMin<qsizetype>(enreg.size(), longueur_)));
    const qint64 debut = (n - 1) * longueur_;
    // Records between the old end and n are filled with zeros.
    if (f_->size() < debut && !f_->resize(debut))
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
    // Each record is flushed before ecrire returns.
    if (!f_->seek(debut) || f_->write(r) != longueur_ || !f_->flush())
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
    position_ = n;
}

// After lire_bloc, this continues after the last record it touched.
QByteArray FichierRec::lire_suivant() { return lire(position_ + 1); }
