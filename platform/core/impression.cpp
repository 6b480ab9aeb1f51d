/*
 * Records a printout as a list of operations. Each font setter goes through police, which updates
 * the font in force and appends a full copy of it, so every font operation carries the whole font.
 * Lines, page breaks and ends append operations of their own kind. ajouter joins two printouts,
 * and journal writes the list back as one text line per operation.
 */
#include "impression.h"

namespace plateforme {

void Impression::police(const QString& nom, double taille, bool gras, bool italique) {
    courante_.nom = nom;
    courante_.taille = taille;
    courante_.gras = gras;
    courante_.italique = italique;
    ops_.append(courante_);
}

// Each setter changes one attribute and keeps the rest of the font in force, and appends a font
// operation even when nothing changes.
void Impression::gras(bool g) { police(courante_.nom, courante_.taille, g, courante_.italique); }
void Impression::italique(bool i) { police(courante_.nom, courante_.taille, courante_.gras, i); }
void Impression::taille(double t) { police(courante_.nom, t, courante_.gras, courante_.italique); }

void Impression::ligne(const QString& texte, int colonne) {
    OpImpression op;
    op.genre = OpImpression::Ligne;
    op.colonne = colonne;
    op.texte = texte;
    ops_.append(op);
}

void Impression::page() {
    OpImpression op;
    op.genre = OpImpression::Page;
    ops_.append(op);
}

void Impression::fin() {
    OpImpression op;
    op.genre = OpImpression::Fin;
    ops_.append(op);
}

void Impression::ajouter(const Impression& suite) {
    if (!ops_.isEmpty()) {
        // One end, that of the whole document.
        if (ops_.last().genre == OpImpression::Fin) ops_.removeLast();
        page();
        // An empty name and size 0 return to the printer's own font, so the second printout does
        // not inherit this one's font.
        police(QString(), 0, false, false);
    }
    ops_ += suite.ops_;
    // The font in force is now the one the second printout left, or the printer's own font when it
    // has no font operation.
    courante_ = suite.courante_;
}

QStringList Impression::journal() const {
    QStringList j;
    for (const OpImpression& op : ops_) {
        switch (op.genre) {
        case OpImpression::Police: {
            QString l = QStringLiteral("police %1 %2").arg(op.nom).arg(op.taille);
            if (op.gras)
                l += QStringLiteral(" gras");
            if (op.italique)
                l += QStringLiteral(" italique");
            j << l;
            break;
        }
        case OpImpression::Ligne:
            j << QStringLiteral("%1|%2").arg(op.colonne).arg(op.texte);
            break;
        case OpImpression::Page:
            j << QStringLiteral("page");
            break;
        case OpImpression::Fin:
            j << QStringLiteral("fin");
            break;
        }
    }
    return j;
}

} // namespace plateforme
