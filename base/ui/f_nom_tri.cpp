/*
 * A fixed-size tool window of labels, laid out in twips, that shows the names in etat.nom_tri.
 * rafraichir copies the texts and shows or hides the window to match the visible flag. montrer
 * sets that flag, places the window relative to the main window and activates it. After the window
 * has been active, losing activation hides it, and so do a click on it and its Ok button.
 * hideEvent clears the flag, so the state and the window always agree.
 */
#include "f_nom_tri.h"

#include "controles.h"
#include "etat.h"
#include "twips.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using plateforme::couleur;
using plateforme::police;
using plateforme::px;
using plateforme::rect_twips;
using plateforme::twips;

namespace {

// Every label here has MS Sans Serif 8.25, left aligned and vertically centred, and starts with no
// text; only the italic setting differs.
QLabel* etiquette(QWidget* parent, const QString& nom, const QRect& r, bool italique) {
    return plateforme::etiquette(parent, nom, QString(), r,
                                 police(QStringLiteral("MS Sans Serif"), 8.25, false, italique),
                                 Qt::AlignLeft | Qt::AlignVCenter);
}

// Builds names such as "genre_2", and also the "menu4_i" action names that Form_Load looks up.
QString nom_i(const char* nom, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

// Unchanged text is not set again, so a refresh with the same data causes no relayout.
void texte(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

} // namespace

f_nom_tri::f_nom_tri(Etat& etat, QWidget* parent) : QWidget(parent, Qt::Tool), etat_(etat) {
    setObjectName(QStringLiteral("f_nom_tri"));
    setWindowTitle(QStringLiteral("Nomenclatures"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur(BLANC));
    setPalette(p);
    setFixedSize(px(7125), px(3240));

    fam_ = etiquette(this, QStringLiteral("fam"), rect_twips(240, 480, 2610, 255), false);
    syn_ = etiquette(this, QStringLiteral("syn"), rect_twips(2880, 480, 3870, 255), true);
    // Index 0 is unused, so these tables line up with the 1-based label arrays.
    const int gauches[4] = {0, 285, 285, 240};
    const int hauts[4] = {0, 1200, 1740, 2310};
    for (int i = 1; i <= 3; ++i)
        genre_[i] = etiquette(this, nom_i("genre", i), rect_twips(gauches[i], hauts[i], 6450, 255), true);
    genre_[3]->hide();

    flor_lab_[0] = etiquette(this, nom_i("flor_lab", 0), rect_twips(60, 120, 1500, 255), false);
    flor_lab_[0]->setText(QStringLiteral("Famille: "));
    const int hauts_flor[4] = {0, 975, 1515, 2085};
    for (int i = 1; i <= 3; ++i)
        flor_lab_[i] =
            etiquette(this, nom_i("flor_lab", i), rect_twips(150, hauts_flor[i], 2400, 225), false);
    for (QLabel* l : flor_lab_)
        l->hide();
    // Below the client area; nothing writes them.
    for (int i = 1; i <= 3; ++i) {
        // The rows are 390 twips apart: y = 3465, 3855, 4245.
        espec_[i] =
            etiquette(this, nom_i("espec", i), rect_twips(285, 3465 + 390 * (i - 1), 3000, 255), true);
        varie_[i] =
            etiquette(this, nom_i("varie", i), rect_twips(3600, 3465 + 390 * (i - 1), 3000, 255), true);
    }

    Commande1_ = new QPushButton(QStringLiteral("Ok"), this);
    Commande1_->setObjectName(QStringLiteral("Commande1"));
    Commande1_->setGeometry(rect_twips(5880, 2700, 930, 420));
    Commande1_->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    connect(Commande1_, &QPushButton::clicked, this, [this] { Commande1_Click(); });

    // A click on a label is a click on the window.
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The names are filled before the first refresh, because rafraichir may already show the
    // window.
    Form_Load();
    rafraichir();
}

void f_nom_tri::Form_Load() {
    // The nomenclature names as the main window's menu shows them.
    static const char* const noms[4] = {"", "&Vezivod", "&Vuvuzevivaz", "&Bonnier"};
    // With no parent, the built-in names are kept.
    QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    for (int i = 1; i <= 3; ++i) {
        QString t = QString::fromUtf8(noms[i]);
        if (principale)
            if (auto* a = principale->findChild<QAction*>(nom_i("menu4", i))) t = a->text();
        flor_lab_[i]->setText(t);
    }
}

void f_nom_tri::rafraichir() {
    const NomTri& n = etat_.nom_tri;
    texte(fam_, n.fam);
    texte(syn_, n.syn);
    for (int i = 1; i <= 3; ++i)
        texte(genre_[i], n.genre[i]);
    // The flag is acted on only when it differs from the actual visibility, so repeated refreshes
    // neither move nor re-raise the window.
    if (n.visible && !isVisible())
        montrer();
    else if (!n.visible && isVisible())
        hide();
}

void f_nom_tri::montrer() {
    etat_.nom_tri.visible = true;
    // If the pop-up was not already shown and active, active_ is cleared. Otherwise the activation
    // change caused by showing it could hide it at once.
    active_ = isVisible() && isActiveWindow();
    Form_Activate();
    show();
    raise();
    activateWindow();
}

void f_nom_tri::masquer() {
    active_ = false;
    hide();
}

void f_nom_tri::Form_Activate() {
    QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    if (!principale) return;
    const QRect g = principale->frameGeometry();
    // The offset is added in twips: a main-window frame at twips (1000, 600) puts the pop-up at
    // (1500, 2600).
    move(px(twips(g.x()) + 500), px(twips(g.y()) + 2000));
}

void f_nom_tri::Form_Deactivate() {
    masquer();
}
void f_nom_tri::Form_Click() {
    masquer();
}
void f_nom_tri::Commande1_Click() {
    masquer();
}

void f_nom_tri::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        active_ = true;
        Form_Activate();
    } else if (active_ && isVisible()) {
        Form_Deactivate();
    }
}

void f_nom_tri::showEvent(QShowEvent* e) {
    // Placed before it is seen, whether or not the activation follows.
    Form_Activate();
    QWidget::showEvent(e);
}

void f_nom_tri::hideEvent(QHideEvent* e) {
    // Every way of hiding, including by the window system, clears the flag.
    etat_.nom_tri.visible = false;
    active_ = false;
    QWidget::hideEvent(e);
}

void f_nom_tri::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void f_nom_tri::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Only a release inside the window counts as a click, so dragging off it cancels.
    if (rect().contains(e->position().toPoint())) Form_Click();
}
