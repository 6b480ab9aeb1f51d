/*
 * Builds the message window with a bold label and an "Ok" button. A click on "Ok", or a click
 * ending inside the label, runs the matching logic through gardien. The close box and Escape only
 * hide the window.
 */
#include "f_messag.h"

#include "affichage.h"
#include "gardien.h"
#include "messages.h"
#include "twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using plateforme::police;
using plateforme::rect_twips;

f_messag::f_messag(Etat& etat, QWidget* principale)
    : DialogueRecherche(etat, Dialogue::f_messag, 0, principale) {
    setObjectName(QStringLiteral("f_messag"));
    setWindowTitle(QString());
    plateforme::sans_legende(this);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    taille_twips(6645, 1125);

    Label1_ = new QLabel(QStringLiteral("Aucune sélection  en cours ..."), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(rect_twips(120, 120, 6435, 855));
    Label1_->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1_->setTextFormat(Qt::PlainText);
    // The label gets its clicks through eventFilter below.
    Label1_->installEventFilter(this);

    Command1_ = new QPushButton(QStringLiteral("Ok"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(rect_twips(5520, 540, 915, 375));
    connect(Command1_, &QPushButton::clicked, this,
            [this] { gardien(etat_, [this] { f_messag_Command1_Click(etat_); }); });
}

void f_messag::reject() {
    hide();
}

bool f_messag::eventFilter(QObject* objet, QEvent* e) {
    // Only a release that ends inside the label counts as a click, as with a button: pressing on
    // the label and dragging off it runs nothing.
    if (objet == Label1_ && e->type() == QEvent::MouseButtonRelease &&
        Label1_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        gardien(etat_, [this] { f_messag_Label1_Click(etat_); });
        // The release is consumed once the click is handled, so the label does no more with it.
        return true;
    }
    return DialogueRecherche::eventFilter(objet, e);
}
