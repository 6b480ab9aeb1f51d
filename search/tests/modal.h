#pragma once
// Drives a modal dialog of the search side while its exec() runs: the
// action runs once the dialog shows, and a dialog the action left open is
// closed afterwards so that a failing test never hangs.
#include "fenetres_recherche.h"

#include <QTimer>
#include <functional>

namespace modal {

// While it lives, runs action once on dialog d as soon as it shows.
class Quand {
  public:
    Quand(FenetresRecherche& f, Dialogue d, std::function<void(QDialog*)> action)
        : f_(f), d_(d), action_(std::move(action)) {
        t_.setInterval(5);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            QDialog* w = f_.existante(d_);
            if (fait_ || !w || !w->isVisible()) return;
            fait_ = true;
            t_.stop();
            action_(w);
            if (w->isVisible()) w->hide();
        });
        t_.start();
    }
    bool fait() const { return fait_; }

  private:
    FenetresRecherche& f_;
    Dialogue d_;
    std::function<void(QDialog*)> action_;
    QTimer t_;
    bool fait_ = false;
};

// Shows dialog d modally through the windows and runs action on it.
inline void pendant(FenetresRecherche& f, Etat& etat, Dialogue d,
                    const std::function<void(QDialog*)>& action) {
    Quand q(f, d, action);
    f.montrer_modal(etat, d);
}

} // namespace modal
