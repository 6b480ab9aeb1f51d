/*
 * A maximised backdrop window with no parent. Its background colour can be set, and while
 * etat.fen_suiv is 1, activating or clicking it brings the main window back to the front.
 */
#include "f_fond.h"

#include "etat.h"
#include "twips.h"

#include <QEvent>

f_fond::f_fond(Etat& etat, QWidget* principale) : QWidget(nullptr), etat_(etat), principale_(principale) {
    setObjectName(QStringLiteral("f_fond"));
    setWindowTitle(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    setWindowState(Qt::WindowMaximized);
}

// The colour comes as a bgr integer; plateforme::couleur turns it into the palette's Window
// colour.
void f_fond::couleur_fond(quint32 bgr) {
    QPalette p = palette();
    p.setColor(QPalette::Window, plateforme::couleur(bgr));
    setPalette(p);
}

bool f_fond::event(QEvent* e) {
    // Clicking the backdrop brings the main window back in front.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::MouseButtonPress) && etat_.fen_suiv == 1 &&
        principale_) {
        principale_->show();
        principale_->raise();
        principale_->activateWindow();
    }
    return QWidget::event(e);
}
