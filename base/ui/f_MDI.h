#pragma once
// The main window: fixed size, the menus, the plant sheet and the side panel
// as child windows, and the deferred-command timer. It is also what the
// logic asks to show things again (Ihm).
#include "ihm.h"

#include <QMainWindow>
#include <array>
#include <memory>

struct Etat;
class QAction;
class QMenu;
class f_spe_fich;
class f_com_fich;
class f_nom_tri;
class f_fond;
class gene;
namespace plateforme {
class Mesureur;
}

class f_MDI : public QMainWindow, public Ihm {
    Q_OBJECT
  public:
    explicit f_MDI(Etat& etat);
    ~f_MDI() override;

    // Ihm.
    void rafraichir(Zone zone, int page = -1) override;
    void message(const QString& texte, int code, const QString& titre) override;
    QString saisie(const QString& invite, const QString& titre, const QString& defaut) override;
    int charger_photo(const QString& chemin_hote) override;
    void focus_liste(int page) override;
    void sablier(bool actif) override;
    void montrer_credits() override;
    void copier_photo() override;
    int imprimer(const plateforme::Impression& doc) override;
    QStringList lignes_imprimees(const plateforme::OpImpression& police, const QString& texte, int colonne) override;
    void terminer() override;
    void terminer_sur_echec() override;

    bool termine() const { return termine_; }
    // 0, or 1 once a failure that nothing handled has ended the program.
    int code_sortie() const { return code_sortie_; }
    // Menu entry of a group and index ("menu2_10"); the top menus are "menu_1".."menu_5".
    QAction* entree(int groupe, int index) const;
    QMenu* menu_haut(int i) const { return menus_[i]; }
    // Hides the top menu "&Nomenclature": start-up does it, nothing shows it again.
    void cacher_nomenclature();
    // Shows the main window at its fixed size, in its normal state.
    void etat_normal();

    f_spe_fich* fiche() const { return spe_fich_; }
    f_com_fich* panneau() const { return com_fich_; }
    f_nom_tri* nom_tri() const { return nom_tri_; }
    f_fond* fond() const { return fond_; }
    gene* credits() const { return gene_; }

    // Outer size in twips.
    static constexpr int LARGEUR = 9540;
    static constexpr int HAUTEUR = 7215;
    static constexpr int INTERIEUR_LARGEUR = 9480;
    static constexpr int INTERIEUR_HAUTEUR = 6510;

  protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void creer_menus();
    void verrou_taille();

    Etat& etat_;
    std::array<QMenu*, 6> menus_{};
    QMap<int, QAction*> entrees_;
    f_spe_fich* spe_fich_ = nullptr;
    f_com_fich* com_fich_ = nullptr;
    f_nom_tri* nom_tri_ = nullptr;
    f_fond* fond_ = nullptr;
    gene* gene_ = nullptr;
    bool termine_ = false;
    int code_sortie_ = 0;
    // Made at the first line measured, kept for the lines that follow.
    std::unique_ptr<plateforme::Mesureur> mesureur_;
    bool dans_verrou_ = false;
};
