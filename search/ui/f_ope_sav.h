#pragma once
// The criteria file dialog of "&Ouvrir" > "&Autres ..." and "&Enregistrer" >
// "&Autres ...": the criteria files of the user folder, the name to open or
// to write, and the preview of a clicked file with its nomenclature warning.
// It mirrors etat_rech(etat).ope_sav and liste_ope_sav.
#include "dialogue_recherche.h"

#include <QStringList>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class f_ope_sav : public DialogueRecherche {
    Q_OBJECT
  public:
    f_ope_sav(Etat& etat, QWidget* principale);
    void rafraichir() override;
    // Outer height in twips, as the logic sets it.
    int hauteur_twips() const;

  protected:
    void sur_activation() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    void Fichier1_Click(int ligne);

    std::array<QLabel*, 3> Etiquette1_{};
    QFrame* Forme1_ = nullptr;
    QLineEdit* fichname_ = nullptr;
    QLabel* ext_lab_ = nullptr;
    QListWidget* Fichier1_ = nullptr;
    QListWidget* Liste1_ = nullptr;
    QWidget* Box_flore_ = nullptr;
    QLabel* lab_flore_ = nullptr;
    QPushButton* bout_annul_ = nullptr;
    QPushButton* bout_ok_ = nullptr;
    QWidget* Image1_ = nullptr;
    QLabel* Etiquette4_ = nullptr;
    QLabel* Etiquette3_ = nullptr;
    // What the lists show, to redraw them only when it changed.
    QStringList fichiers_, lignes_;
    bool en_synchro_ = false;
    // The press that moved the selection has already previewed its file.
    bool apercu_fait_ = false;
};
