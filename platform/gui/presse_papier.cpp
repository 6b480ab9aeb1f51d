/*
 * Puts a picture on the system clipboard, emptying the clipboard first.
 */
#include "presse_papier.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plateforme {
void copier_image(const QImage& image) {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setImage(image);
}
} // namespace plateforme
