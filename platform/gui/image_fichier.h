#pragma once
// Pictures read from files, with the numbered failures the windows report.
#include <QImage>
#include <QString>

namespace plateforme {

// Reads a picture file whole, then decodes it: 0 when it is shown; 53 when
// the file does not exist, 76 when its folder does not, 75 when it is there
// but cannot be read (a folder, no right to read it, a read error); 481 when
// it is read but is no picture, or only the beginning of one (a file cut
// short). The image is null after any failure.
int lire_image(const QString& chemin_hote, QImage& image);

} // namespace plateforme
