#pragma once
// The multicriteria window "Recherche Multicritère": two rows of tabs, nine
// frames of check boxes, five buttons and a hover line. It mirrors
// etat_rech().f_rech and passes the user's actions to the logic
// (search/multicritere). Its buttons act when a mouse button goes down on
// them, and not on the keyboard.
#include "dialogue_recherche.h"

#include <QPushButton>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

// A button that reports the mouse press (any mouse button, with the
// modifier state) rather than a completed click.
class BoutonAppui : public QPushButton {
    Q_OBJECT
  public:
    BoutonAppui(const QString& texte, QWidget* parent);

  signals:
    // bouton: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt, added.
    void appui(int bouton, int shift);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class f_rech : public DialogueRecherche {
    Q_OBJECT
  public:
    f_rech(Etat& etat, QWidget* principale);

    void rafraichir() override;

    // Client area in twips; the outer window is 9650 x 7225.
    static constexpr int LARGEUR = 9560;
    static constexpr int HAUTEUR = 6760;

  protected:
    void sur_activation() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    void construire_onglets();
    void construire_cadres();
    void construire_bas();

    std::array<QFrame*, 11> Onglet_{}, masque_{};
    std::array<QLabel*, 11> lab_ongl_{}, lab_masq_{};
    std::array<QGroupBox*, 10> cadre_{};
    std::array<std::array<QCheckBox*, 21>, 10> Coche_{};
    std::array<BoutonAppui*, 5> bout_{};
    QLabel* mess_ = nullptr;
    // The hover line as the logic wrote it; the label may show it shortened.
    QString mess_ecrit_;
    QCheckBox *op1_ = nullptr, *op2_ = nullptr, *op3_ = nullptr;
};
