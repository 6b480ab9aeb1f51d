#include "image_fichier.h"

#include "disques.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace plateforme {

int lire_image(const QString& chemin_hote, QImage& image) {
    image = QImage();
    QFile f(chemin_hote);
    // Only a plain file is opened: a pipe would wait for a writer.
    if (chemin_hote.isEmpty() || !QFileInfo(chemin_hote).isFile() || !f.open(QIODevice::ReadOnly)) {
        const int n = echec_lecture_hote(chemin_hote);
        return n != 0 ? n : 75;
    }
    // Read first, decoded after: a failure to read is told apart from a
    // file that holds no picture.
    QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) return 75;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(true);
    image = lecteur.read();
    return image.isNull() ? 481 : 0;
}

} // namespace plateforme
