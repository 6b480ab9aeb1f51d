#pragma once
// The items of a list box: a text and a 32-bit number each, a selected index
// (-1 for none). A sorted list inserts each item at its alphabetical place,
// before an item of equal text. Windows mirror it; code that sets the
// selected index runs the list's click handler itself.
#include <QList>
#include <QString>

namespace plateforme {

// Alphabetical order of list boxes: letter case and accents are ignored
// ("é" sorts with "e"); 0 when two texts are equal in that order.
int comparer_alpha(const QString& a, const QString& b);
// The text folded for that order: comparing two keys as they stand gives
// the order of comparer_alpha.
QString cle_alpha(const QString& texte);

class ListeTriee {
  public:
    explicit ListeTriee(bool triee = true) : triee_(triee) {}

    struct Item {
        QString texte;
        qint32 numero = 0;
        QString cle; // the text folded for sorting
    };

    // Adds an item at its place and returns that index (the list's "new index").
    int ajouter(const QString& texte, qint32 numero = 0);
    void retirer(int index);
    void vider();

    int nombre() const { return int(items_.size()); }
    const QString& texte(int i) const { return items_.at(i).texte; }
    qint32 numero(int i) const { return items_.at(i).numero; }
    void fixer_numero(int i, qint32 n) { items_[i].numero = n; }
    const QList<Item>& items() const { return items_; }

    int index() const { return index_; }
    // Sets the selected index without running anything; out-of-range gives -1.
    void fixer_index(int i) { index_ = (i >= 0 && i < nombre()) ? i : -1; }
    int nouvel_index() const { return nouvel_index_; }

    // Counts changes, so a window knows when to redraw.
    quint64 version() const { return version_; }

  private:
    QList<Item> items_;
    int index_ = -1;
    int nouvel_index_ = -1;
    bool triee_;
    quint64 version_ = 0;
};

} // namespace plateforme
