/*
 * Mirrors a ListeTriee in a list widget and turns the user's actions into signals. synchroniser
 * refills the rows only when the model's version has changed, then shows the model's index, with
 * the widget's own signals blocked throughout. The mouse and key handlers write the new selection
 * into the model before emitting clic, so its handlers read the updated index. Keys are reported
 * as Windows-style codes from code_touche.
 */
#include "liste_box.h"

#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plateforme {

namespace {
// Maps Qt key values to Windows key codes. Printable ASCII keys pass through unchanged, so Key_A
// (0x41) gives 65. Any other key gives 0.
int code_touche(int cle) {
    switch (cle) {
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    default:
        return (cle >= 0x20 && cle < 0x7F) ? cle : 0;
    }
}
} // namespace

ListeBox::ListeBox(ListeTriee& modele, QWidget* parent) : QListWidget(parent), modele_(modele) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Hover reports come from the viewport, which tracks the pointer only when asked.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setUniformItemSizes(true);
    synchroniser();
}

// A negative model index clears both the selection and the current row, so no row is left
// highlighted.
void ListeBox::montrer_index() {
    en_synchro_ = true;
    if (modele_.index() < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(modele_.index());
    }
    en_synchro_ = false;
}

void ListeBox::synchroniser() {
    const bool bloque = blockSignals(true);
    // version_ starts at all ones, so the first call always fills the rows.
    if (version_ != modele_.version()) {
        version_ = modele_.version();
        // Updates stay off while the rows are cleared and refilled, so the list is repainted once.
        setUpdatesEnabled(false);
        clear();
        QStringList textes;
        textes.reserve(modele_.nombre());
        for (const auto& it : modele_.items())
            textes << it.texte;
        addItems(textes);
        setUpdatesEnabled(true);
    }
    montrer_index();
    blockSignals(bloque);
}

void ListeBox::mousePressEvent(QMouseEvent* e) {
    // A click below the last item gives row -1. The model is then left as it was and no clic is
    // emitted, but appui still is.
    const int ligne = indexAt(e->position().toPoint()).row();
    setFocus(Qt::MouseFocusReason);
    const int avant = modele_.index();
    if (ligne >= 0) modele_.fixer_index(ligne);
    montrer_index();
    // The click first: the mouse-down handler then sees what it left (the
    // sheet of the clicked item loaded, for a species).
    if (ligne >= 0 && (ligne != avant || clic_sur_la_ligne_choisie_)) emit clic();
    emit appui(code_bouton(e->button()), etat_shift(e->modifiers()));
}

void ListeBox::mouseMoveEvent(QMouseEvent* e) {
    emit survol();
    e->accept();
}

void ListeBox::keyPressEvent(QKeyEvent* e) {
    const int code = code_touche(e->key());
    emit touche(code, etat_shift(e->modifiers()));
    // Returning here keeps QListWidget from seeing Up and Down, so the selection does not move.
    if (fleches_au_gestionnaire_ && (code == 38 || code == 40)) return; // the handler moves the selection
    const int avant = currentRow();
    QListWidget::keyPressEvent(e);
    const int apres = currentRow();
    // A key that leaves the current row where it was, or leaves no current row, changes nothing in
    // the model and emits no clic.
    if (apres != avant && apres >= 0) {
        modele_.fixer_index(apres);
        emit clic();
    }
}

} // namespace plateforme
