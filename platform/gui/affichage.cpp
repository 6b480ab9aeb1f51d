#include "affichage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace plateforme {

namespace {

// Qt's own connection to the X server, so that what is sent here keeps its
// place among Qt's requests; none on other window systems.
xcb_connection_t* connexion_x11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool attendre_exposition(QWidget* fenetre, int delai_ms) {
    const QEventLoop::ProcessEventsFlags seulement_systeme = QEventLoop::ExcludeUserInputEvents |
                                                             QEventLoop::ExcludeSocketNotifiers |
                                                             QEventLoop::X11ExcludeTimers;
    QElapsedTimer attente;
    attente.start();
    for (;;) {
        QCoreApplication::processEvents(seulement_systeme);
        const QWindow* w = fenetre->windowHandle();
        if (w && w->isExposed()) return true;
        if (attente.elapsed() >= delai_ms) return false;
        QThread::msleep(2);
    }
}

void synchroniser_affichage() {
    // A request that waits for its answer: the server has handled every
    // request before it.
    if (xcb_connection_t* c = connexion_x11())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace plateforme
