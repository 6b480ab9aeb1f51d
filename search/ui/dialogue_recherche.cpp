/*
 * Gives the search dialogs their shared behaviour: a fixed, white window with title and close box,
 * an optional picture painted under the controls, centring on the main window before each
 * activation's own step, and a cancel path that writes the dialog's cancel value into dial_ret
 * before hiding. Subclasses call taille_twips and fond_donnees while they build, and override
 * sur_activation and rafraichir.
 */
#include "dialogue_recherche.h"

#include "controles.h"
#include "disques.h"
#include "etat.h"
#include "etat_recherche.h"
#include "twips.h"

#include <QPainter>

DialogueRecherche::DialogueRecherche(Etat& etat, Dialogue id, qint16 annule, QWidget* principale)
    : QDialog(principale), etat_(etat), id_(id), annule_(annule), principale_(principale) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    plateforme::couleurs(this, 0xFFFFFF);
}

void DialogueRecherche::activer() {
    centrer();
    sur_activation();
}

void DialogueRecherche::taille_twips(int largeur, int hauteur) {
    setFixedSize(plateforme::px(largeur), plateforme::px(hauteur));
}

QPixmap DialogueRecherche::fond_fd_bt(const Etat& etat) {
    QPixmap fond;
    const QString chemin = plateforme::Disques::courant().hote(etat.rep_data + QStringLiteral("fd_bt.jpg"));
    // An empty path leaves the pixmap null, and paintEvent then draws nothing over the white.
    if (!chemin.isEmpty()) fond.load(chemin);
    return fond;
}

void DialogueRecherche::fond_donnees() {
    fond_ = fond_fd_bt(etat_);
    update();
}

void DialogueRecherche::centrer_sur(QWidget* fenetre, QWidget* principale) {
    if (!principale) return;
    // The designs work on outer sizes in twips, with fractions.
    const QRect m = principale->frameGeometry();
    QRect f = fenetre->frameGeometry();
    // Before its first showing a window has no frame yet: reckon with the
    // frame of the main window, so that the first showing is centred too.
    if (f.size() == fenetre->size()) {
        const QRect g = principale->geometry();
        // The margins are those of the main window's frame: with a client left of 108 and a frame
        // left of 100, 8 is added on the left.
        f.setSize(fenetre->size().grownBy(QMargins(g.left() - m.left(), g.top() - m.top(),
                                                   m.right() - g.right(), m.bottom() - g.bottom())));
    }
    // The centre is reckoned in doubles and cut only at the move: a main frame 600 high at top 0
    // and a dialog 301 high give 149.5, moved to 149.
    const double haut = m.top() + m.height() / 2.0 - f.height() / 2.0;
    const double gauche = m.left() + m.width() / 2.0 - f.width() / 2.0;
    fenetre->move(int(gauche), int(haut));
}

void DialogueRecherche::centrer() {
    centrer_sur(this, principale_);
}

// Escape and the close box both come here; the dialog is only hidden, so it can be activated
// again.
void DialogueRecherche::reject() {
    etat_.dial_ret = annule_;
    hide();
}

void DialogueRecherche::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // The base painting comes first, then the picture at the top-left corner, unscaled.
    if (fond_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, fond_);
}
