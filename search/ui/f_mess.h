#pragma once
// The progress window "Recherche en cours ...", shown without a modal loop
// while a search runs: drawn at once when shown, centred on the main window.
#include <QDialog>
#include <QPixmap>

struct Etat;
class QLabel;

class f_mess : public QDialog {
    Q_OBJECT
  public:
    f_mess(Etat& etat, QWidget* principale);

    // Shows it and draws it before returning.
    void montrer();
    // Times it has been drawn.
    int dessins() const { return dessins_; }
    // How long showing it waits for the window manager to put it on the
    // screen, in milliseconds.
    static constexpr int ATTENTE_MS = 400;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void centrer();

    Etat& etat_;
    QWidget* principale_;
    QPixmap fond_;
    QLabel* Etiquette1_ = nullptr;
    int dessins_ = 0;
    bool peint_ = false;
};
