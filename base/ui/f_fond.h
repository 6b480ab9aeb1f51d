#pragma once
// The backdrop: a maximised plain window behind the main window.
#include <QWidget>

struct Etat;

class f_fond : public QWidget {
    Q_OBJECT
  public:
    f_fond(Etat& etat, QWidget* principale);
    void couleur_fond(quint32 bgr);

  protected:
    bool event(QEvent* e) override;

  private:
    Etat& etat_;
    QWidget* principale_;
};
