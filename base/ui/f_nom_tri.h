#pragma once
// The names pop-up "Nomenclatures": the current plant's family with its
// synonyms and its full names under the nomenclatures. A click on the
// sheet's genus shows it without waiting; any click on it, its "Ok" button
// or the loss of activation hides it again.
#include <QWidget>
#include <array>

struct Etat;
class QLabel;
class QPushButton;

class f_nom_tri : public QWidget {
    Q_OBJECT
  public:
    // The main window is parent->window(): the pop-up places itself
    // relative to it.
    f_nom_tri(Etat& etat, QWidget* parent = nullptr);

    // The labels mirror etat.nom_tri, and so does whether it is shown.
    void rafraichir();
    // Shows it modeless, in front, and makes it the active window.
    void montrer();

    // Event handlers.
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Click();
    void Commande1_Click();

  protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void masquer();

    Etat& etat_;
    // Set once the pop-up has been the active window since it was shown:
    // only a loss of that activation hides it, not the activation change
    // that showing it may leave pending for the main window.
    bool active_ = false;
    QLabel *fam_ = nullptr, *syn_ = nullptr;
    std::array<QLabel*, 4> genre_{}, flor_lab_{}, espec_{}, varie_{}; // 1..3 (flor_lab 0..3)
    QPushButton* Commande1_ = nullptr;
};
