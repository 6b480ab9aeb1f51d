#pragma once
// Controls of the text search dialogs: labels in "MS Sans Serif" 8.25,
// white text boxes and command buttons in bold, placed in twips.
#include <QLineEdit>
#include <QtGlobal>
#include <functional>

class QLabel;
class QPushButton;

namespace controles_texte {

// A text box that reports each typed character by its code first (13 for
// Enter); a handler returning true takes the key.
class ZoneTexte : public QLineEdit {
    Q_OBJECT
  public:
    ZoneTexte(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur);
    std::function<bool(int)> KeyPress;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A label; couleur is the text colour as a 24-bit value with blue in the high
// byte, or -1 for the system's window-text colour.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                  int largeur, int hauteur, qint64 couleur);
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                    int largeur, int hauteur);

} // namespace controles_texte
