#pragma once
// The credits window "A Propos": eight pages chosen with a vertical scroll
// bar. It is a child window of the main window: it lies inside the main
// window's inner area, at its top left corner, with its caption on a strip
// of its own, and moves with the main window. Showing it again, or coming
// back to it from another window of the program, is an activation: it
// returns to page 1 and types that page's two texts out again.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
struct Etat;

class gene : public QWidget {
    Q_OBJECT
  public:
    // parent: the main window's inner area; without one it is a window of
    // its own.
    gene(Etat& etat, QWidget* parent);
    ~gene() override;

    // Shows the window and makes it the active window ("&A propos ...").
    void montrer();

    // Copies the hidden text Index (0..14) to its page label; with anni the
    // text is typed out, a few milliseconds per character, while the
    // program goes on handling its events. Other numbers do nothing.
    void aff_texte(int Index, bool anni = false);
    // Ends the typing at once: every text being typed shows its whole text.
    void terminer_frappe();
    bool frappe_en_cours() const { return !frappes_.empty(); }

    static constexpr int MS_PAR_CARACTERE = 5;
    // Height of the caption strip and width of the border, in pixels.
    static constexpr int HAUTEUR_LEGENDE = 12;
    static constexpr int BORD = 1;

  protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void Form_Load();
    void Form_Activate();
    void VScroll1_Change();
    void Command1_Click();

    void frappe_suivante();
    void activer(bool actif);
    // The focus moved from avant to apres.
    void focus_deplace(QWidget* avant, QWidget* apres);
    bool contient(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

    [[maybe_unused]] Etat& etat_;
    QLabel* legende_ = nullptr;
    QWidget* client_ = nullptr;
    std::array<QGroupBox*, 8> Frame1_{};
    std::array<QLabel*, 15> texte_{};
    std::array<QLabel*, 15> data_{};
    QScrollBar* VScroll1_ = nullptr;
    QPushButton* Command1_ = nullptr;

    // Texts being typed, in order: the text, and how many of its characters
    // are shown.
    struct Frappe {
        int index;
        QString source;
        qsizetype montres;
    };
    std::deque<Frappe> frappes_;
    QTimer minuterie_;

    // The control that had the focus before the window took it: it has it
    // back when the window goes.
    QPointer<QWidget> rendre_;
    bool page_montree_ = false; // no page is shown before the first activation
    bool actif_ = false;        // the active child window of the main window
};
