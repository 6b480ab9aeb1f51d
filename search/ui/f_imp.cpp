/*
 * Shows the search state's Text1 in an editable box and writes each edit back, turning LF line
 * ends into CR LF on the way back and CR LF into LF on the way in. The two buttons pass their
 * index, 0 for "Annule" and 1 for "Ok", to f_imp_Command1_Click. Activation runs the form's own
 * activate logic first and only then reloads the box, so the text that logic prepared is what
 * shows.
 */
#include "f_imp.h"

#include "etat.h"
#include "etat_recherche.h"
#include "impression_sel.h"
#include "twips.h"

#include <QPlainTextEdit>
#include <QPushButton>

using plateforme::police;
using plateforme::rect_twips;

f_imp::f_imp(Etat& etat, QWidget* principale) : DialogueRecherche(etat, Dialogue::f_imp, 0, principale) {
    setObjectName(QStringLiteral("f_imp"));
    setWindowTitle(QStringLiteral("Imprime sélection"));
    taille_twips(5925, 3750);
    fond_donnees();

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(rect_twips(240, 540, 5415, 2235));
    Text1_->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    // Tab goes to the buttons, as in a text box of a form.
    Text1_->setTabChangesFocus(true);
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(Text1_, &QPlainTextEdit::textChanged, this, [this] {
        // rafraichir sets maj_ while it fills the box, so filling it is not taken for an edit and
        // written back.
        if (maj_) return;
        // The printout reads the text with its CR LF line ends.
        etat_rech(etat_).Text1 = Text1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    });

    const char* legendes[2] = {"Annule", "Ok"};
    const int gauches[2] = {3360, 4560};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(legendes[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(rect_twips(gauches[i], 3120, 1035, 375));
        b->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
        connect(b, &QPushButton::clicked, this, [this, i] { f_imp_Command1_Click(etat_, i); });
        Command1_[i] = b;
    }
    setTabOrder(Text1_, Command1_[0]);
    setTabOrder(Command1_[0], Command1_[1]);
}

void f_imp::rafraichir() {
    // The box holds LF line ends, so the comparison is made after converting: a text that only
    // differs by its CR LF is not set again.
    const QString t = QString(etat_rech(etat_).Text1).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (Text1_->toPlainText() == t) return;
    maj_ = true;
    Text1_->setPlainText(t);
    maj_ = false;
}

void f_imp::sur_activation() {
    f_imp_Form_Activate(etat_);
    // Form_Activate may change Text1, so the box is reloaded after it; the cursor then goes back
    // to the start of the text.
    rafraichir();
    Text1_->moveCursor(QTextCursor::Start);
    Text1_->setFocus();
}
