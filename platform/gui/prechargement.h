#pragma once
// What start-up can prepare alongside its work: the font database and the
// windows' pictures. Built one window after the other, start-up would read
// the font configuration at the first text it measures and decode each
// picture as its window needs it, all on the thread that shows the main
// window; they are prepared at once instead, in two threads of their own,
// while start-up goes on, and the windows take the pictures from there.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace plateforme {

// Starts reading the font configuration, once, in a thread of its own; the
// first text measured waits for it to end.
void precharger_polices();

// Starts decoding the pictures of the folder (a resource folder such as
// ":/images") whose names match the filters (as "fiche_*"), the largest
// first; those decoded or asked for already are left alone.
void precharger_images(const QString& dossier, const QStringList& filtres);

// The picture at chemin: the one decoded in advance, waited for while a
// thread decodes it; decoded here when no thread has started on it yet or
// it was not asked for in advance. The same picture for the rest of the
// run; a null pixmap where chemin holds no picture.
QPixmap image_prechargee(const QString& chemin);

// Waits for the threads still at work and lets go of the pictures: the
// font database and the pictures must not outlive the window system. What
// is asked for afterwards is prepared anew.
void terminer_prechargement();

} // namespace plateforme
