#include "dialogue_recherche.h"

#include "disques.h"
#include "etat.h"
#include "etat_recherche.h"
#include "twips.h"

#include <QPainter>

DialogueRecherche::DialogueRecherche(Etat& etat, Dialogue id, qint16 annule, QWidget* principale)
    : QDialog(principale), etat_(etat), id_(id), annule_(annule), principale_(principale) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void DialogueRecherche::activer() {
    centrer();
    sur_activation();
}

void DialogueRecherche::taille_twips(int largeur, int hauteur) {
    setFixedSize(plateforme::px(largeur), plateforme::px(hauteur));
}

void DialogueRecherche::fond_donnees() {
    const QString chemin = plateforme::Disques::courant().hote(etat_.rep_data + QStringLiteral("fd_bt.jpg"));
    if (!chemin.isEmpty()) fond_.load(chemin);
    update();
}

void DialogueRecherche::centrer() {
    if (!principale_) return;
    // The designs work on outer sizes in twips, with fractions.
    const QRect m = principale_->frameGeometry();
    QRect f = frameGeometry();
    // Before its first showing a window has no frame yet: reckon with the
    // frame of the main window, so that the first showing is centred too.
    if (f.size() == size()) {
        const QRect g = principale_->geometry();
        f.setSize(size().grownBy(QMargins(g.left() - m.left(), g.top() - m.top(), m.right() - g.right(),
                                          m.bottom() - g.bottom())));
    }
    const double haut = m.top() + m.height() / 2.0 - f.height() / 2.0;
    const double gauche = m.left() + m.width() / 2.0 - f.width() / 2.0;
    move(int(gauche), int(haut));
}

void DialogueRecherche::reject() {
    etat_.dial_ret = annule_;
    hide();
}

void DialogueRecherche::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (fond_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, fond_);
}
