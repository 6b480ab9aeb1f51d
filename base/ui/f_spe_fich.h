#pragma once
// The plant sheet: the left-hand child of the main window. It shows the
// captions of etat.fiche on its background picture, the three tab pages of
// the plant's uses, the button bar and the status line, and passes the
// user's actions to the logic. The sheet is taller than the place the main
// window gives it, so it scrolls vertically inside that place.
#include <QFont>
#include <QHash>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>
#include <vector>

struct Etat;
class f_nom_tri;
class QLabel;
class QPushButton;
class QScrollArea;

class f_spe_fich : public QWidget {
    Q_OBJECT
  public:
    f_spe_fich(Etat& etat, QWidget* parent = nullptr);

    // Every control mirrors etat.fiche.
    void rafraichir();
    // Start-up: the tab block goes to the marker label, the pages on top of
    // one another under the tab titles, page 1 shown.
    void placer_onglets();

    // The names pop-up shown by a click on the genus. The sheet makes one;
    // the main window may hand over its own instead.
    f_nom_tri* nom_tri() const { return nom_tri_; }
    void lier_nom_tri(f_nom_tri* p);
    QScrollArea* defilement() const { return defil_; }

    // Event handlers.
    void Form_MouseMove();
    void cm1_MouseMove(int index);
    void cm7_MouseMove(int index);
    void cm7_MouseDown();
    void ong_ong_Click(int index);
    void ong_ong_MouseMove(int index);
    void genre_Click();
    void Command1_Click();
    void bout1_MouseDown(int index, int bouton, int shift);
    void bout1_KeyPress(int index, int caractere);
    void cm5_MouseDown(int bouton);
    void CM6_MouseDown(int bouton);
    void cu_val_MouseDown(int index, int bouton);
    void Lab_CM_MouseDown(int index, int bouton);
    void port_ico_MouseDown(int index, int bouton);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void construire_haut();
    void construire_onglets();
    void construire_bas();
    void placer_bas();
    void creer_cu_val(int c, QWidget* parent, const QRect& r, const QFont& police);
    void aff_nomencl();
    void ecrire_messag(const QString& texte);
    // Shows a text of etat.fiche in its label, as its box can hold it.
    void texte(QLabel* l, const QString& t);
    // Whether the user can see the label at all.
    bool vu(const QWidget* l) const;
    // Each seen label ends where the sheet's view ends.
    void borner_a_la_vue();

    Etat& etat_;
    f_nom_tri* nom_tri_ = nullptr;
    QScrollArea* defil_ = nullptr;
    QWidget* feuille_ = nullptr; // the window's own surface, inside the scroll area
    // What each text label was last given, its design font and width: the
    // label may show that text narrowed or cut, in a box cut at the view.
    struct Ecrit {
        QString texte;
        QFont police;
        int largeur;
    };
    QHash<QLabel*, Ecrit> ecrits_;
    // The values of criterion 26 the lower boxes were placed for.
    std::optional<QString> attraits_;
    // The labels below the sheet's surface, with their design tops.
    std::vector<std::pair<QWidget*, int>> dessous_;

    QLabel *decor_ = nullptr, *genre_ = nullptr, *espec_ = nullptr, *CM10_ = nullptr;
    QLabel *origi_ = nullptr, *nom_f_ = nullptr, *Varie_ = nullptr, *top_marque_ = nullptr;
    QLabel *cm2_ = nullptr, *CM6_ = nullptr, *cm4_ = nullptr, *cm5_ = nullptr, *cm11_ = nullptr;
    QLabel *cm12_ = nullptr, *cm13_ = nullptr, *cm15_ = nullptr, *CM8_ = nullptr, *obs2_ = nullptr;
    QLabel *messag_ = nullptr, *Label1_ = nullptr, *Label2_ = nullptr;
    QWidget *clav1_ = nullptr, *ong_box_ = nullptr, *Image1_ = nullptr, *Image3_ = nullptr;
    QWidget *Picture2_ = nullptr, *Image2_1_ = nullptr;
    QPushButton* Command1_ = nullptr;
    std::array<QLabel*, 21> cu_val_{};
    std::array<QLabel*, 9> Lab_CM_{}; // 7, 8
    std::array<QLabel*, 5> Label3_{};
    std::array<QLabel*, 13> cm1_{}, cm9_{}; // 1..12
    std::array<QLabel*, 6> cm7_{};          // 1..5
    std::array<QLabel*, 5> cm3_{}, cm14_{}; // 1..4
    std::array<QLabel*, 13> port_ico_{};    // 1..12
    std::array<QLabel*, 3> ong_ong_{};
    std::array<QWidget*, 3> Forme3_{}, Forme4_{}, ong_flle_{};
    std::array<QWidget*, 13> Line2_{};
    std::array<QPushButton*, 8> bout1_{};
};
