#pragma once
// The criteria index ".ndx" and the multicriteria search over it.
//
// The index holds one 6000-byte record per criterion value, with a 16-bit
// flag per plant (1 has the value, 0 not). Value v of a single-choice
// criterion c (1..20) is record ndx_deb(c) + v - 1; value v of a
// multi-choice criterion (21..30) is record ndx_deb(c) + v.
#include <QFile>
#include <QString>

struct Etat;

// The index opened for one search: read only, never created, mapped in
// memory when the platform allows it, read whole otherwise.
class FichierNdx {
  public:
    explicit FichierNdx(const Etat& etat);
    ~FichierNdx();
    FichierNdx(const FichierNdx&) = delete;
    FichierNdx& operator=(const FichierNdx&) = delete;

    // False when the file is missing or cannot be read.
    bool ouvert() const { return ouvert_; }
    // Whole records in the file.
    qint64 nombre() const { return nombre_; }
    // The 6000 bytes of record r, 1 <= r <= nombre().
    const uchar* enreg(qint64 r) const { return octets_ + (r - 1) * 6000; }
    // Windows form, for the messages.
    const QString& chemin() const { return chemin_; }

  private:
    QString chemin_;
    QFile f_;
    QByteArray lu_;
    const uchar* octets_ = nullptr;
    uchar* carte_ = nullptr;
    qint64 nombre_ = 0;
    bool ouvert_ = false;
};

// Reads record ndx_deb(crit) + val - 1 into ndx_buf, and copies it into
// ndx_cu(crit) for a single-choice criterion. Callers pass the value for a
// single-choice criterion and the value plus 1 for a multi-choice one.
// The record must exist (failure 9 otherwise).
void lit_ndx(Etat& etat, const FichierNdx& f, int crit, int val);
// The same, opening the index for this record alone (failure 53 when it is missing).
void lit_ndx(Etat& etat, int crit, int val);

// Single-choice step: rewrites the selection marks (sel column 0) with the
// plants that have every chosen value of criteria 1..20, confined to the
// last text result while "Texte" is ticked. It saves the kept selection
// first. A search the index cannot answer (more than 3000 plants, missing or
// short index, a flag other than 0 or 1, a value outside its criterion) is
// refused with a message: the marks stay and the multi-choice step that
// follows does nothing.
void rech_cu(Etat& etat);
// Multi-choice step, right after rech_cu: keeps the marked plants that have
// at least one ticked value of each multi-choice criterion with ticks. When
// the index lets it down, the marks go back to what they were before
// rech_cu, after a message.
void rech_cm(Etat& etat);
