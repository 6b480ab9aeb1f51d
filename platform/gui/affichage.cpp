#include "affichage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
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

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Empties the window's names before each showing reaches the window manager.
class SansLegende : public QObject {
  public:
    explicit SansLegende(QWidget* fenetre) : QObject(fenetre) { fenetre->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // The show event comes once the native window exists, before it is mapped.
        if (e->type() == QEvent::Show && objet == parent()) vider(static_cast<QWidget*>(objet));
        return false;
    }

  private:
    static void vider(QWidget* fenetre) {
        xcb_connection_t* c = connexion_x11();
        if (!c || !fenetre->windowHandle()) return;
        const xcb_window_t w = xcb_window_t(fenetre->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atome(c, "_NET_WM_NAME"), atome(c, "UTF8_STRING"), 8,
                            0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
    }
};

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

void sans_legende(QWidget* fenetre) {
    new SansLegende(fenetre);
}

} // namespace plateforme
