#pragma once
// What the window system shows: a window drawn before a long step that
// handles no event, and a title bar without a caption. On X11 a window
// manager maps the windows and draws their frames, and the X server is
// reached through Qt's own connection; on other window systems the X11
// parts do nothing.
#include <QtGlobal>

class QWidget;

namespace plateforme {

// Waits until the shown window is on the screen, handling only the window
// system's events (neither the user's input nor timers), delai_ms at most:
// a window manager that is slow or absent cannot hold the program up. True
// when the window is on the screen.
bool attendre_exposition(QWidget* fenetre, int delai_ms);
// Returns once the window system has carried out what was asked of it, the
// drawing of the windows included.
void synchroniser_affichage();
// Keeps the title bar of a window without a caption empty: Qt gives an empty
// title the application's name, so the names the window manager reads are
// emptied each time the window is shown.
void sans_legende(QWidget* fenetre);

} // namespace plateforme
