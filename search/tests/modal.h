#pragma once
// Drives a modal dialog of the search side while its exec() runs: the
// action runs once the dialog shows, and a dialog the action left open is
// closed afterwards so that a failing test never hangs.
#include "fenetres_recherche.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace modal {

// Shows dialog d modally through the windows and runs action on it.
inline void pendant(FenetresRecherche& f, Etat& etat, Dialogue d,
                    const std::function<void(QDialog*)>& action) {
    auto* t = new QTimer;
    bool fait = false;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [&] {
        QDialog* w = f.existante(d);
        if (fait || !w || !w->isVisible()) return;
        fait = true;
        t->stop();
        action(w);
        if (w->isVisible()) w->hide();
    });
    t->start();
    f.montrer_modal(etat, d);
    delete t;
}

} // namespace modal
