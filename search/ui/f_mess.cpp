#include "f_mess.h"

#include "affichage.h"
#include "controles.h"
#include "dialogue_recherche.h"
#include "etat.h"
#include "twips.h"

#include <QLabel>
#include <QPainter>

using plateforme::couleur;
using plateforme::police;
using plateforme::px;
using plateforme::rect_twips;

f_mess::f_mess(Etat& etat, QWidget* principale) : QDialog(principale), etat_(etat), principale_(principale) {
    setObjectName(QStringLiteral("f_mess"));
    // A title bar without a caption and without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString());
    plateforme::sans_legende(this);
    setFixedSize(px(7755), px(4440));
    plateforme::couleurs(this, BLANC);
    fond_ = DialogueRecherche::fond_fd_bt(etat_);

    Etiquette1_ = new QLabel(QStringLiteral("Recherche en cours ..."), this);
    Etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    Etiquette1_->setGeometry(rect_twips(1575, 1590, 4605, 465));
    Etiquette1_->setFont(police(QStringLiteral("MS Sans Serif"), 12, true));
    Etiquette1_->setAlignment(Qt::AlignCenter);
    Etiquette1_->setTextFormat(Qt::PlainText);
    plateforme::couleurs(Etiquette1_, BLANC, 0x00C000);
    centrer();
}

void f_mess::centrer() {
    DialogueRecherche::centrer_sur(this, principale_);
}

void f_mess::montrer() {
    centrer();
    peint_ = false;
    show();
    raise();
    // The search that follows handles no event: the window is put on the
    // screen and drawn now. A window manager maps it some time after show(),
    // and a window not yet on the screen cannot be drawn: wait for it, a
    // little at most, handling only the window system's events.
    plateforme::attendre_exposition(this, ATTENTE_MS);
    if (!peint_) repaint();
    // The drawing reaches the screen before the search holds the program.
    plateforme::synchroniser_affichage();
}

void f_mess::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    ++dessins_;
    peint_ = true;
    QPainter p(this);
    if (!fond_.isNull()) p.drawPixmap(0, 0, fond_);
    // Forme1, the frame around the text.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect_twips(810, 960, 5910, 2085).adjusted(0, 0, -1, -1));
}
