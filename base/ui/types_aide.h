#pragma once
// The three help windows: Type1 (glossary: term lists, the chosen term's
// definition and picture), Type2 (one text) and Type3 (five icons, each with
// a line of text). Nothing in the program shows them.
//
// A help window lasts as long as it is looked at: any click in it (but on
// the term lists, which choose a term), its "OK" button, or another window
// of the program becoming active closes it, and it is then destroyed. The
// next use builds a new one from its design values.
#include "liste_triee.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
struct Etat;
namespace plateforme {
class ListeBox;
}

// What the three windows share: caption "Form1", the client area, the "OK"
// button and the ways they close.
class FenetreAide : public QWidget {
    Q_OBJECT
  public:
    explicit FenetreAide(QWidget* parent);

  protected:
    // The "OK" button at its design place.
    QPushButton* bouton_ok(int gauche_twips);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    bool appui_ = false;
    bool actif_ = false;
};

class Type1 : public FenetreAide {
    Q_OBJECT
  public:
    Type1(Etat& etat, QWidget* parent);

    // Shows the term list in use (liste_aide) over the other one.
    void rafraichir();
    // The items of Liste_termes(i), i = 0 (insertion order) or 1 (sorted);
    // call synchroniser_listes() after changing them.
    plateforme::ListeTriee& termes(int i) { return modeles_[i & 1]; }
    void synchroniser_listes();

    // Shows term n of the glossary record: its definition and its picture.
    // A number outside 0..56 changes nothing; a picture that cannot be read
    // leaves the picture empty.
    void aff_terme(qint16 n);

  private:
    void Liste_termes_Click(int Index);

    Etat& etat_;
    std::array<plateforme::ListeTriee, 2> modeles_{plateforme::ListeTriee(false),
                                                   plateforme::ListeTriee(true)};
    std::array<plateforme::ListeBox*, 2> Liste_termes_{};
    QLabel* Def_ = nullptr;
    QLabel* Image2_ = nullptr;
};

class Type2 : public FenetreAide {
    Q_OBJECT
  public:
    Type2(Etat& etat, QWidget* parent);
};

class Type3 : public FenetreAide {
    Q_OBJECT
  public:
    Type3(Etat& etat, QWidget* parent);
};
