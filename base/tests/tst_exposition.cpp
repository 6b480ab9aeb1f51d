// The exposure pictures under "EXPOSITION", read on the sheet of the
// program started on the sample: each value's picture is as light as its
// label says, a plant for half shade lighter than one for shade.
#include "demarrage.h"
#include "exemple.h"
#include "f_MDI.h"
#include "f_spe_fich.h"
#include "fiche.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// Mean luminance of a picture's painted pixels, each weighed by its
// opacity: 0 black, 255 white.
double luminance(const QPixmap& p) {
    const QImage im = p.toImage().convertToFormat(QImage::Format_ARGB32);
    double somme = 0, poids = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb c = im.pixel(x, y);
            const double a = qAlpha(c) / 255.0;
            somme += a * (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c));
            poids += a;
        }
    return poids > 0 ? somme / poids : -1;
}

} // namespace

class TstExposition : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString erreur = dir_.preparer();
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    }
    void cleanupTestCase() { dir_.quitter(); }

    void la_mi_ombre_plus_claire_que_l_ombre() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        // The values by their labels in the sample's criteria.
        int mi_ombre = 0, ombre = 0, soleil = 0;
        for (int k = 1; k <= e.nb_val_crit[21]; ++k) {
            const QString l = e.lib_crit[21][k].trimmed();
            if (l == QStringLiteral("mi-ombre")) mi_ombre = k;
            if (l == QStringLiteral("ombre")) ombre = k;
            if (l == QStringLiteral("soleil")) soleil = k;
        }
        QVERIFY(mi_ombre > 0 && ombre > 0 && soleil > 0);

        // A plant for both half shade and shade: both pictures on its sheet.
        int plante = 0;
        for (int n = 1; n <= e.nb_esp && !plante; ++n) {
            e.esp_cour = n;
            charge_fiche(e);
            if (e.rec_esp.multi(21, mi_ombre) == 1 && e.rec_esp.multi(21, ombre) == 1) plante = n;
        }
        QVERIFY(plante > 0);
        auto image = [&](int k) {
            auto* l = p.mdi->fiche()->findChild<QLabel*>(QStringLiteral("cm3_%1").arg(k));
            return l && l->isVisible() ? l->pixmap() : QPixmap();
        };
        const double l_mi_ombre = luminance(image(mi_ombre));
        const double l_ombre = luminance(image(ombre));
        QVERIFY(l_mi_ombre >= 0 && l_ombre >= 0);
        const QString mesure = QStringLiteral("mi-ombre %1, ombre %2").arg(l_mi_ombre).arg(l_ombre);
        QVERIFY2(l_mi_ombre > l_ombre, qPrintable(mesure));

        // Sun is lighter than either shade.
        const auto* l_soleil = p.mdi->fiche()->findChild<QLabel*>(QStringLiteral("cm3_%1").arg(soleil));
        QVERIFY(l_soleil);
        QVERIFY(luminance(l_soleil->pixmap()) > l_mi_ombre);
    }
};

QTEST_MAIN(TstExposition)
#include "tst_exposition.moc"
