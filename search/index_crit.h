#pragma once
// The criteria index ".ndx" and the multicriteria search over it.
//
// The index holds one 6000-byte record per criterion value, with a 16-bit
// flag per plant (1 has the value, 0 not). Value v of a single-choice
// criterion c (1..20) is record ndx_deb(c) + v - 1; value v of a
// multi-choice criterion (21..30) is record ndx_deb(c) + v.
#include "etat_recherche.h"

#include <QFile>
#include <QString>
#include <memory>

struct Etat;

// The index as one search step sees it. It looks at the file when it is
// made and reads a record the first time a step asks for it, from a file
// opened once; records already read in the run come from the state's cache
// while the file stays as it was. The index is read only, never created.
class FichierNdx {
  public:
    // vu: the single-choice step of the same search has just looked at
    // the file, which is then taken as it found it.
    explicit FichierNdx(Etat& etat, bool vu = false);
    ~FichierNdx();
    FichierNdx(const FichierNdx&) = delete;
    FichierNdx& operator=(const FichierNdx&) = delete;

    // False when the file is missing.
    bool ouvert() const { return ouvert_; }
    // Whole records in the file.
    qint64 nombre() const { return nombre_; }
    // Record r (1..nombre()); null when it cannot be read.
    const EnregNdx* enreg(qint64 r);
    // Windows form, for the messages.
    const QString& chemin() const { return chemin_; }

  private:
    void oublier();

    CacheNdx& cache_;
    QString chemin_;
    qint32 n_ = 0;
    qint64 nombre_ = 0;
    bool ouvert_ = false;
    std::unique_ptr<QFile> f_;
};

// Reads record ndx_deb(crit) + val - 1 into ndx_buf, and copies it into
// ndx_cu(crit) for a single-choice criterion. Callers pass the value for a
// single-choice criterion and the value plus 1 for a multi-choice one.
// The record must exist and be readable (failure 9, 75 otherwise).
void lit_ndx(Etat& etat, FichierNdx& f, int crit, int val);
// The same, opening the index for this record alone (failure 53 when it is missing).
void lit_ndx(Etat& etat, int crit, int val);

// Single-choice step: rewrites the selection marks (sel column 0) with the
// plants that have every chosen value of criteria 1..20, confined to the
// last text result while "Texte" is ticked. It saves the kept selection
// first. With nothing chosen on any criterion it reads no index and marks
// every plant (of the last text result while "Texte" is ticked). A search
// the index cannot answer (more than 3000 plants, missing or short index, a
// flag other than 0 or 1, a value outside its criterion) is refused with a
// message: the marks stay and the multi-choice step that follows does
// nothing.
void rech_cu(Etat& etat);
// Multi-choice step, right after rech_cu: keeps the marked plants that have
// at least one ticked value of each multi-choice criterion with ticks. When
// the index lets it down, the marks go back to what they were before
// rech_cu, after a message.
void rech_cm(Etat& etat);
