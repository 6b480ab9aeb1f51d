#pragma once
#include <QImage>

namespace plateforme {
// Clears the clipboard and puts a picture on it.
void copier_image(const QImage& image);
} // namespace plateforme
