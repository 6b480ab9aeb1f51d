// The sample data set and the synthetic one, built by construire_donnees
// into a temporary folder and read back with the program's readers.
// The builder is a separate target: ctest needs a full build.
#include "disques.h"
#include "exemple.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "liste_triee.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Length of one annu.ndx record: each plant i owns a 16-bit flag at byte 2 * (i - 1), and flags
// are checked for up to 3000 plants, so 3000 * 2 = 6000 bytes.
constexpr int LONGUEUR_NDX = 6000;

// Turns a host path into the Windows form through the current drive mapping. The data set's own
// paths and the readers below work in that form.
QString win(const QString& hote) {
    return plateforme::Disques::courant().windows(hote);
}

// One criterion as stored in annu.lco: a title followed by exactly 20 labels. Label index 0 is
// value 1.
struct Critere {
    QString titre;
    QStringList libelles; // values 1..n
};

// What a data set holds, read back through the program's readers.
struct Jeu {
    QString racine; // Windows form, ending with a backslash
    // The data folder, always racine + "data\\", where every annu.* file is read.
    QString data;
    QList<t_fiche> plantes; // plant 1 first
    // Indexed 1..30 by criterion number; entry 0 is left empty by lire.
    std::array<Critere, 31> criteres;
    // First annu.ndx record of each criterion, indexed 1..30 from annu.c_o; entry 0 stays zero.
    std::array<int, 31> ndx_deb{};
};

// The drawn plant of a habit picture: its leaves (green) and its stems and
// stakes (brown), above the ground line along the bottom.
struct Silhouette {
    // Converted to ARGB32 so that qAlpha gives a real transparency for every source format.
    QImage image;
    // Starts as a null rectangle, and the constructor grows it to the union of all leaf pixels.
    QRect vert; // bounds of the leaves

    // Scans every pixel once. Uniting each 1x1 leaf square into vert leaves the tightest box
    // around the green parts.
    explicit Silhouette(const QImage& im) : image(im.convertToFormat(QImage::Format_ARGB32)) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (feuille(x, y)) vert |= QRect(x, y, 1, 1);
    }
    // A leaf pixel is mostly opaque and greener than red by more than 20. For example, red 100 and
    // green 150 counts as a leaf, while red 140 and green 150 does not.
    bool feuille(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return qAlpha(p) > 128 && qGreen(p) > qRed(p) + 20;
    }
    // Stems and stakes; the ground's shadow lies in the last rows.
    bool bois(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        // Red above green marks brown wood. Green leaves fail this test, so no pixel is both leaf
        // and wood.
        return y < image.height() - 4 && qAlpha(p) > 128 && qRed(p) > qGreen(p);
    }
    // Counts only leaf pixels in row y, so stems and stakes do not widen the result.
    int largeur(int y) const {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += feuille(x, y);
        return n;
    }
    // Separate runs of plant (leaves or stems) along row y.
    int troncons(int y) const {
        int n = 0;
        bool dedans = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool plante = feuille(x, y) || bois(x, y);
            n += plante && !dedans;
            // A leaf pixel next to a stem pixel continues the same run, because both count as
            // plant.
            dedans = plante;
        }
        return n;
    }
    // Total wood pixels in the whole picture, the ground rows excepted.
    int bois_total() const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += bois(x, y);
        return n;
    }
    // Share of the leaf box that is actually leaf. A filled disc gives about 0.785 (pi/4); a thin
    // fan of blades gives much less.
    double remplissage() const {
        int n = 0;
        for (int y = vert.top(); y <= vert.bottom(); ++y)
            n += largeur(y);
        return double(n) / (vert.width() * vert.height());
    }
};

} // namespace

// Both data sets are built once in initTestCase and read into jeux_. Each data-driven test then
// picks its set through the "nom" column, using jeu().
class TstDonneesExemple : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    // Keyed "exemple" and "synthetique", matching the row names of jeux_data.
    QMap<QString, Jeu> jeux_;

    // The plant count is the annu.dat length divided by the record length; integer division drops
    // any partial tail. annu.lco is read as 30 blocks of a title plus 20 labels, and annu.c_o as
    // 30 integers, in criterion order.
    Jeu lire(const QString& dossier) {
        Jeu j;
        j.racine = win(dossier) + '\\';
        j.data = j.racine + "data\\";
        const qint64 longueur = plateforme::longueur_fichier(j.data + "annu.dat");
        FichierRec dat(j.data + "annu.dat", t_fiche::LONGUEUR);
        // FichierRec records are numbered from 1, so plant i is appended at list index i - 1.
        for (qint64 i = 1; i <= longueur / t_fiche::LONGUEUR; ++i)
            j.plantes.append(t_fiche::lire(dat.lire(i)));
        LecteurTexte lco(j.data + "annu.lco");
        for (int c = 1; c <= 30; ++c) {
            j.criteres[c].titre = lco.lire_texte();
            for (int k = 1; k <= 20; ++k)
                j.criteres[c].libelles << lco.lire_texte();
        }
        LecteurTexte c_o(j.data + "annu.c_o");
        for (int c = 1; c <= 30; ++c)
            j.ndx_deb[c] = c_o.lire_entier();
        return j;
    }

    // QFETCH only works inside a test function whose data function declared "nom".
    // QMap::operator[] would add an empty Jeu for an unknown name.
    const Jeu& jeu() {
        QFETCH(QString, nom);
        return jeux_[nom];
    }

    // Values of criterion c: the labels before the first empty one.
    static int nb_val(const Jeu& j, int c) {
        const int n = int(j.criteres[c].libelles.indexOf(QString()));
        return n < 0 ? 20 : n;
    }

  private slots:
    // Both builds must return 0 before anything is read. The sample is built with --creation, and
    // the synthetic set with 3000 plants, the largest count the builder accepts.
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        QVERIFY2(QFile::exists(exemple::constructeur()), "construire_donnees must be built first");
        QString sortie;
        QCOMPARE(exemple::construire({tmp_.filePath("exemple"), "--creation"}, &sortie), 0);
        QCOMPARE(exemple::construire({tmp_.filePath("synthetique"), "--synthetique", "3000"}, &sortie), 0);
        jeux_["exemple"] = lire(tmp_.filePath("exemple"));
        jeux_["synthetique"] = lire(tmp_.filePath("synthetique"));
    }

    // Shared by every test that runs once per data set; the other *_data functions simply call it.
    void jeux_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("exemple") << "exemple";
        QTest::newRow("synthetique") << "synthetique";
    }

    void reglages_data() { jeux_data(); }
    // tavelo.ini is read in sequence, so each comparison also checks the item's position: three
    // paths, a zero, the number 100, two user folders, "annu", then ".crt" and the end.
    void reglages() {
        const Jeu& j = jeu();
        LecteurTexte ini(j.racine + "tavelo.ini");
        QCOMPARE(ini.lire_variant().texte, j.racine + "data\\");
        QCOMPARE(ini.lire_variant().texte, j.racine + "cd\\annu\\ima\\");
        QCOMPARE(ini.lire_variant().texte, j.racine + "copie\\");
        QCOMPARE(int(ini.lire_entier()), 0);
        // This item must read back as a number, not as text holding digits.
        const Variant par_rep = ini.lire_variant();
        QVERIFY(par_rep.nombre);
        QCOMPARE(int(par_rep.entier()), 100);
        QCOMPARE(ini.lire_variant().texte, j.racine + "uti\\");
        QCOMPARE(ini.lire_variant().texte, j.racine + "uti2\\");
        QCOMPARE(ini.lire_variant().texte, QStringLiteral("annu"));
        QCOMPARE(ini.lire_texte(), QStringLiteral(".crt"));
        QVERIFY(ini.fin());
        // Every folder the settings point to must exist, along with the help folder.
        for (const char* d : {"data", "uti", "uti2", "copie", "cd\\annu\\ima", "data\\aide"})
            QVERIFY2(plateforme::dossier_existe(j.racine + d), d);
        QVERIFY(plateforme::fichier_existe(j.data + "fd_bt.jpg"));
        QVERIFY(plateforme::fichier_existe(j.data + "aide\\pin.bmp"));
    }

    // The authoring file: 7 items, then ten lines of three items.
    void fichier_creation() {
        const QString ph = jeux_["exemple"].racine + "phcoll.ini";
        LecteurTexte l(ph);
        // The seven header items are skipped unchecked.
        for (int i = 0; i < 7; ++i)
            l.lire_variant();
        for (int i = 0; i < 10; ++i) {
            // Each of the ten lines starts with its own index, 0 to 9, then a non-empty text; its
            // third item is not checked.
            QCOMPARE(int(l.lire_variant().entier()), i);
            QVERIFY(!l.lire_variant().texte.isEmpty());
            l.lire_variant();
        }
        QVERIFY(l.fin());
        QVERIFY(!plateforme::fichier_existe(jeux_["synthetique"].racine + "phcoll.ini"));
    }

    void fichiers_de_plantes_data() { jeux_data(); }
    // Each plant file holds one fixed-size record per plant. With 3000 plants, annu.dat is 3000 *
    // 1224 = 3 672 000 bytes.
    void fichiers_de_plantes() {
        const Jeu& j = jeu();
        const qint64 n = j.plantes.size();
        QCOMPARE(plateforme::longueur_fichier(j.data + "annu.dat"), n * 1224);
        QCOMPARE(plateforme::longueur_fichier(j.data + "annu.obs"), n * 1560);
        QCOMPARE(plateforme::longueur_fichier(j.data + "annu.tph"), n * 20);
        QVERIFY(n >= 1 && n <= 3000);
        // famill.dat holds 210-byte records numbered from 1, so a valid family number lies in
        // 1..familles.
        const int familles = int(plateforme::longueur_fichier(j.data + "famill.dat") / 210);
        QVERIFY(familles > 0);
        FichierRec fam(j.data + "famill.dat", t_famille::LONGUEUR);
        // Numbers in 1..n that are all distinct mean num_fiche is a permutation of the plants.
        QSet<int> fiches;
        for (const t_fiche& p : j.plantes) {
            QVERIFY(p.num_famille() >= 1 && p.num_famille() <= familles);
            QVERIFY(!t_famille::lire(fam.lire(p.num_famille())).nom.trimmed().isEmpty());
            QVERIFY(!p.genre[1].trimmed().isEmpty() && !p.nom_fr.trimmed().isEmpty());
            QVERIFY(p.num_fiche >= 1 && p.num_fiche <= n);
            fiches.insert(p.num_fiche);
            QVERIFY(p.nb_photo >= 0 && p.nb_photo <= 9);
        }
        QCOMPARE(qint64(fiches.size()), n); // every observation number once
    }

    // Photographs, captions and photo types of the sample.
    void photographies() {
        // Sample only. decales counts plants whose observation number differs from their place,
        // which proves the readers follow num_fiche rather than position.
        const Jeu& j = jeux_["exemple"];
        FichierRec obs(j.data + "annu.obs", t_obs::LONGUEUR);
        FichierRec tph(j.data + "annu.tph", t_tph::LONGUEUR);
        int sans_photo = 0, neuf = 0, decales = 0, completes = 0;
        qint64 copies = 0;
        for (int i = 1; i <= j.plantes.size(); ++i) {
            const t_fiche& p = j.plantes[i - 1];
            decales += p.num_fiche != i;
            sans_photo += p.nb_photo == 0;
            neuf += p.nb_photo == 9;
            // Observation and photo-type records are addressed by num_fiche, not by the plant's
            // place in annu.dat.
            const t_obs o = t_obs::lire(obs.lire(p.num_fiche));
            const t_tph t = t_tph::lire(tph.lire(p.num_fiche));
            int types = 0;
            // The first nine flags are 0 or 1 and sum to nb_photo; the tenth is counted on its own
            // as completes.
            for (int k = 0; k < 9; ++k) {
                QVERIFY(t.tph[k] == 0 || t.tph[k] == 1);
                types += t.tph[k];
            }
            QCOMPARE(types, int(p.nb_photo));
            completes += t.tph[9] == 1;
            // Photos are grouped by hundreds: fiche 99 goes in "1\\" and fiche 250 in "3\\". Fiche
            // 250, photo 2 is "0250_2.jpg".
            const QString sous = QString::number(p.num_fiche / 100 + 1) + '\\';
            for (int k = 1; k <= 9; ++k) {
                const QString nom = QStringLiteral("%1_%2.jpg").arg(p.num_fiche, 4, 10, QChar('0')).arg(k);
                const QString cd = j.racine + "cd\\annu\\ima\\" + sous + nom;
                // Photo k exists on the CD, and caption k is non-empty, exactly when k <=
                // nb_photo.
                QCOMPARE(plateforme::fichier_existe(cd), k <= p.nb_photo);
                QCOMPARE(o.legende[k].trimmed().isEmpty(), k > p.nb_photo);
                // Counts copies on disk; a plant may have none there and still have its photos on
                // the CD.
                copies += plateforme::fichier_existe(j.racine + "copie\\" + sous + nom);
            }
        }
        QVERIFY(decales > 0);
        QVERIFY(sans_photo > 0);
        // Exactly one plant has the full nine photographs.
        QCOMPARE(neuf, 1);
        QVERIFY(completes > 0);
        QVERIFY(copies > 0 && copies < 10); // a few, to show the fallback to the CD
        // The path goes back to host form for QImageReader, which reads the size from the file
        // header without decoding the image.
        QImageReader photo(plateforme::Disques::courant().hote(j.racine + "cd\\annu\\ima\\1\\0003_1.jpg"));
        QCOMPARE(photo.size(), QSize(288, 400));
    }

    void sonde_du_cd_data() { jeux_data(); }
    // Both sets, the synthetic one included, have fiche 3's first photograph on the CD.
    void sonde_du_cd() { QVERIFY(plateforme::fichier_existe(jeu().racine + "cd\\annu\\ima\\1\\0003_1.jpg")); }

    // Sample content: a named French plant, an obs1 text longer than 300 characters, at least one
    // empty obs2, and at least 90 plants.
    void textes_de_l_exemple() {
        const Jeu& j = jeux_["exemple"];
        FichierRec obs(j.data + "annu.obs", t_obs::LONGUEUR);
        bool oeillet = false, longue = false, vide = false;
        for (const t_fiche& p : j.plantes) {
            oeillet = oeillet || p.nom_fr.trimmed() == QStringLiteral("Œillet d'Inde");
            const t_obs o = t_obs::lire(obs.lire(p.num_fiche));
            longue = longue || o.obs1.trimmed().size() > 300;
            vide = vide || o.obs2.trimmed().isEmpty();
        }
        QVERIFY(oeillet);
        QVERIFY(longue);
        QVERIFY(vide);
        QVERIFY(j.plantes.size() >= 90);
    }

    void criteres_data() { jeux_data(); }
    // Reading exactly 630 items, 30 * (1 + 20), and then reaching the end shows the file holds no
    // extra items.
    void criteres() {
        const Jeu& j = jeu();
        LecteurTexte lco(j.data + "annu.lco");
        for (int i = 0; i < 630; ++i)
            lco.lire_texte();
        QVERIFY(lco.fin()); // 630 items, no more
        for (int c = 1; c <= 30; ++c) {
            const int n = nb_val(j, c);
            QVERIFY2(!j.criteres[c].titre.isEmpty() && n >= 1, qPrintable(QString::number(c)));
            // Labels are packed: once one is empty, all the rest of that criterion must be too.
            for (int k = n; k < 20; ++k) // no label after the first empty one
                QVERIFY2(j.criteres[c].libelles[k].isEmpty(), qPrintable(QString::number(c)));
        }
        QVERIFY(nb_val(j, 2) <= 12);
        QVERIFY(nb_val(j, 21) <= 4 && nb_val(j, 26) <= 4);
        // Criteria 22 and 23 have twelve values each; criterion 23 runs from January to December.
        QCOMPARE(nb_val(j, 22), 12);
        QCOMPARE(nb_val(j, 23), 12);
        QCOMPARE(j.criteres[23].libelles[0], QStringLiteral("janvier"));
        QCOMPARE(j.criteres[23].libelles[11], QStringLiteral("décembre"));
        QVERIFY(nb_val(j, 25) >= 7);
        // Each label of criterion 10 must yield a positive number through valeur_numerique.
        for (int k = 0; k < nb_val(j, 10); ++k)
            QVERIFY(valeur_numerique(j.criteres[10].libelles[k]) > 0); // spacing in centimetres
        // A label with a comma was quoted and reads back whole.
        QVERIFY(j.criteres[1].libelles.contains(QStringLiteral("80 cm à 1,20 m")));
    }

    // The sheet shows habit picture k for value k of criterion 2: each
    // picture shows the habit the sample names for that value.
    void images_de_port() {
        // The pictures are the windows' resources, linked in from their library.
        Q_INIT_RESOURCE(images);
        // Label index k is value k + 1, so the picture is port_(k + 1), two digits: the label at
        // index 2 gives ":/images/port_03.png".
        const QStringList ports = jeux_["exemple"].criteres[2].libelles;
        auto silhouette = [&](const char* libelle) {
            const qsizetype k = ports.indexOf(QString::fromUtf8(libelle));
            // qFatal stops the whole run instead of failing one check, since no shape test can go
            // on without its picture.
            if (k < 0) qFatal("no habit \"%s\" in the sample", libelle);
            const QImage im(QStringLiteral(":/images/port_%1.png").arg(k + 1, 2, 10, QLatin1Char('0')));
            if (im.isNull()) qFatal("no habit picture %lld", qlonglong(k + 1));
            return Silhouette(im);
        };

        // A ball resting on the ground, without stem or stake.
        const Silhouette boule = silhouette("port en boule");
        // Almost as wide as tall, mostly filled, reaching within 6 rows of the bottom, and with no
        // wood at all.
        const double rapport = double(boule.vert.width()) / boule.vert.height();
        QVERIFY2(rapport > 0.85 && rapport < 1.2, qPrintable(QString::number(rapport)));
        QVERIFY(boule.remplissage() > 0.7);
        QVERIFY(boule.vert.bottom() >= boule.image.height() - 6);
        QCOMPARE(boule.bois_total(), 0);

        // A climber up a stake that runs most of its height.
        const Silhouette grimpant = silhouette("port grimpant");
        // Finds the leftmost column whose wood spans more than 60% of the leaf height; a leaf box
        // 200 rows tall needs over 120 wood pixels. That stake must lie strictly inside the
        // leaves.
        int tuteur = -1;
        for (int x = 0; x < grimpant.image.width() && tuteur < 0; ++x) {
            int n = 0;
            for (int y = grimpant.vert.top(); y <= grimpant.vert.bottom(); ++y)
                n += grimpant.bois(x, y);
            if (n > grimpant.vert.height() * 6 / 10) tuteur = x;
        }
        QVERIFY(tuteur > grimpant.vert.left() && tuteur < grimpant.vert.right());

        // Several stems from the foot under a wide mass of leaves.
        const Silhouette buisson = silhouette("port buissonnant");
        // Row height - 5 is the lowest row bois still counts, just above the 4 ground rows, where
        // separate stems should show as 3 or more runs.
        QVERIFY(buisson.vert.width() > buisson.vert.height());
        QVERIFY2(buisson.troncons(buisson.image.height() - 5) >= 3,
                 qPrintable(QString::number(buisson.troncons(buisson.image.height() - 5))));

        // Narrow at the foot, flaring open at the top.
        const Silhouette evase = silhouette("port évasé");
        // Compares leaf widths a quarter of the way down and a quarter of the way up. A leaf box
        // from row 10 with height 80 samples rows 30 and 69.
        const int haut = evase.largeur(evase.vert.top() + evase.vert.height() / 4);
        const int bas = evase.largeur(evase.vert.bottom() - evase.vert.height() / 4);
        QVERIFY2(haut >= 2 * bas, qPrintable(QStringLiteral("%1 %2").arg(haut).arg(bas)));

        // Tall, separate narrow blades, like a grass.
        const Silhouette herbe = silhouette("port graminiforme");
        // The blades must cover at least half the picture's height, split into 3 or more runs at
        // mid-height, and fill under half their box.
        QVERIFY(herbe.vert.height() >= herbe.image.height() / 2);
        QVERIFY(herbe.troncons(herbe.vert.top() + herbe.vert.height() / 2) >= 3);
        QVERIFY(herbe.remplissage() < 0.5);
    }

    // Every index flag equals the plant records: single-choice value v of c
    // in record ndx_deb(c) + v - 1, multi-choice value v in ndx_deb(c) + v.
    void index_data() { jeux_data(); }
    // The file must be a whole number of 6000-byte records. All records are loaded first; record()
    // is 1-based and stops the run on an out-of-range number.
    void index() {
        const Jeu& j = jeu();
        const qint64 nb_rec = plateforme::longueur_fichier(j.data + "annu.ndx") / LONGUEUR_NDX;
        QCOMPARE(plateforme::longueur_fichier(j.data + "annu.ndx"), nb_rec * LONGUEUR_NDX);
        FichierRec ndx(j.data + "annu.ndx", LONGUEUR_NDX);
        QList<QByteArray> recs;
        for (qint64 r = 1; r <= nb_rec; ++r)
            recs.append(ndx.lire(r));
        // Records claimed so far. A criterion overlapping another one fails at once.
        QSet<int> pris;
        auto record = [&](int r) -> const QByteArray& {
            if (r < 1 || r > nb_rec) qFatal("index record %d outside the file", r);
            return recs[r - 1];
        };
        for (int c = 1; c <= 30; ++c) {
            const int n = nb_val(j, c);
            // A multi-choice criterion skips its first record. With ndx_deb = 150 and 4 values,
            // record 150 is all zeros and values 1 to 4 are records 151 to 154.
            const int premier = c <= 20 ? j.ndx_deb[c] : j.ndx_deb[c] + 1;
            QVERIFY(premier >= 1 && premier + n - 1 <= nb_rec);
            for (int r = j.ndx_deb[c]; r < premier + n; ++r) {
                QVERIFY2(!pris.contains(r), "two criteria share an index record");
                pris.insert(r);
            }
            if (c > 20) // the unused first record of a multi-choice criterion
                QCOMPARE(record(j.ndx_deb[c]), QByteArray(LONGUEUR_NDX, '\0'));
            for (int v = 1; v <= n; ++v) {
                const QByteArray& rec = record(premier + v - 1);
                for (int i = 1; i <= j.plantes.size(); ++i) {
                    const t_fiche& p = j.plantes[i - 1];
                    // The expected flag is 1 when the single choice equals v, or else the
                    // multi-choice flag stored in the plant.
                    const qint16 attendu = c <= 20 ? qint16(p.crit[c] == v) : p.multi(c, v);
                    // Flags follow each plant's place in annu.dat, not its num_fiche.
                    QCOMPARE(champ::entier(rec, 2 * (i - 1)), attendu);
                }
                // Slots past the last plant, up to 3000, must stay zero.
                for (int i = int(j.plantes.size()) + 1; i <= 3000; ++i)
                    QCOMPARE(champ::entier(rec, 2 * (i - 1)), qint16(0));
            }
        }
        // Single-choice values lie in 0..n. Multi-choice flags are 0 or 1, and 1 is allowed only
        // for a value that has a label.
        for (const t_fiche& p : j.plantes) {
            for (int c = 1; c <= 20; ++c)
                QVERIFY(p.crit[c] >= 0 && p.crit[c] <= nb_val(j, c));
            for (int c = 21; c <= 30; ++c)
                for (int k = 1; k <= 20; ++k)
                    QVERIFY(p.multi(c, k) == 0 || (p.multi(c, k) == 1 && k <= nb_val(j, c)));
        }
    }

    // Species lists and genus lists of the four nomenclatures.
    void listes_data() {
        // Eight rows: each data set crossed with nomenclatures 1 to 4.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("n");
        for (const char* nom : {"exemple", "synthetique"})
            for (int n = 1; n <= 4; ++n)
                QTest::addRow("%s %d", nom, n) << QString::fromLatin1(nom) << n;
    }
    // annu.en<n> holds one 144-byte entry per plant. annu.gn<n> holds triples of genus, first
    // entry and count; the genus blocks must follow one another from entry 1.
    void listes() {
        const Jeu& j = jeu();
        QFETCH(int, n);
        const int nb = int(j.plantes.size());
        const QString en = j.data + "annu.en" + QString::number(n);
        QCOMPARE(plateforme::longueur_fichier(en), qint64(nb) * 144);
        FichierRec liste(en, t_liste::LONGUEUR);
        LecteurTexte gn(j.data + "annu.gn" + QString::number(n));
        plateforme::ListeTriee boite; // the genus list box of the side panel
        QList<int> vus(nb + 1, 0);
        int suivant = 1, g = 0, plus_grand = 0;
        while (!gn.fin()) {
            const QString genre = gn.lire_variant().texte;
            const int premier = gn.lire_variant().long_();
            const int nombre = gn.lire_variant().long_();
            QCOMPARE(premier, suivant);
            QVERIFY(nombre >= 1 && nombre < 1000);
            plus_grand = qMax(plus_grand, nombre);
            // The sorted list box puts every genus at its place in the file.
            QCOMPARE(boite.ajouter(genre, premier * 1000 + nombre), g);
            QString precedent;
            for (int r = premier; r < premier + nombre; ++r) {
                const t_liste l = t_liste::lire(liste.lire(r));
                QVERIFY(l.num >= 1 && l.num <= nb);
                ++vus[l.num];
                QCOMPARE(int(l.idx_genre), g);
                const QString nom = l.nom.trimmed();
                // Within a genus, names never go backwards under comparer_alpha; the empty first
                // precedent accepts any name.
                QVERIFY(plateforme::comparer_alpha(precedent, nom) <= 0);
                precedent = nom;
                const t_fiche& p = j.plantes[l.num - 1];
                // Nomenclatures 1 to 3 match the plant's genre[n]; number 4 is keyed on the French
                // name instead.
                if (n <= 3) QCOMPARE(p.genre[n].trimmed(), genre);
                QVERIFY2(nom.startsWith(genre), qPrintable(nom));
                if (n == 4) QVERIFY(nom.startsWith(p.nom_fr.trimmed()));
            }
            suivant += nombre;
            ++g;
        }
        // The blocks must cover exactly nb entries, and each plant must appear once.
        QCOMPARE(suivant - 1, nb);
        for (int i = 1; i <= nb; ++i)
            QCOMPARE(vus[i], 1); // each plant once per nomenclature
        // With 3000 plants, nomenclature 1 has a genus of 999 species, the most the encoding
        // allows.
        if (j.racine == jeux_["synthetique"].racine && n == 1) QCOMPARE(plus_grand, 999);
        if (j.racine == jeux_["exemple"].racine)
            QVERIFY(plus_grand >= 3 && plus_grand <= 7); // lists with some depth
    }

    void onglets_data() { jeux_data(); }
    // annu.mnu is one leading item, then 10 tabs of a value, a name and 9 frame criteria: 1 + 10 *
    // 11 = 111 items. An empty name counts as a hidden tab.
    void onglets() {
        const Jeu& j = jeu();
        LecteurTexte mnu(j.data + "annu.mnu");
        mnu.lire_texte();
        QSet<int> places;
        int caches = 0;
        for (int t = 1; t <= 10; ++t) {
            mnu.lire_variant();
            caches += mnu.lire_texte().isEmpty();
            std::array<int, 10> cadre{};
            for (int k = 1; k <= 9; ++k) {
                cadre[k] = mnu.lire_entier();
                QVERIFY(cadre[k] >= 0 && cadre[k] <= 30);
                // Frames 4 to 9 are short, so a criterion placed there may have at most 9 values.
                if (cadre[k] > 0 && k > 3) // short frames hold 9 boxes
                    QVERIFY2(nb_val(j, cadre[k]) <= 9, qPrintable(QString::number(cadre[k])));
                places.insert(cadre[k]);
            }
            // A tall frame takes the place of the two short frames of its column.
            QVERIFY(!cadre[1] || (!cadre[4] && !cadre[6]));
            QVERIFY(!cadre[2] || (!cadre[5] && !cadre[7]));
            QVERIFY(!cadre[3] || (!cadre[8] && !cadre[9]));
        }
        QVERIFY(mnu.fin()); // 111 items
        QVERIFY(caches > 0 && caches < 10);
        // Every criterion 1 to 30 must appear in some frame.
        for (int c = 1; c <= 30; ++c)
            QVERIFY2(places.contains(c), qPrintable(QString::number(c)));
    }

    // A second build into the same folder replaces the files whole.
    void reconstruction() {
        const QString dossier = tmp_.filePath("reconstruit");
        // Builds 50 plants and then 20 into the same folder. Sizes of exactly 20 records, such as
        // 20 * 1224 = 24 480 bytes, show that nothing is left over from the first build.
        QCOMPARE(exemple::construire({dossier, "--synthetique", "50"}), 0);
        QCOMPARE(exemple::construire({dossier, "--synthetique", "20"}), 0);
        const QString data = win(dossier) + "\\data\\";
        QCOMPARE(plateforme::longueur_fichier(data + "annu.dat"), qint64(20 * 1224));
        QCOMPARE(plateforme::longueur_fichier(data + "annu.en4"), qint64(20 * 144));
        QCOMPARE(plateforme::longueur_fichier(data + "annu.obs"), qint64(20 * 1560));
    }

    // Each bad argument list must make the build exit with 1 and print the given text.
    void erreurs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("trop de plantes") << QStringList{"--synthetique", "3001"} << "3000";
        QTest::newRow("pas un nombre") << QStringList{"--synthetique", "beaucoup"} << "nombre";
        QTest::newRow("source absente") << QStringList{"--source", "/nulle/part"} << "criteres.txt";
    }
    void erreurs() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QString sortie;
        // The output folder always comes first, followed by the row's arguments.
        QCOMPARE(exemple::construire(QStringList{tmp_.filePath("erreur")} + arguments, &sortie), 1);
        QVERIFY2(sortie.contains(message), qPrintable(sortie));
    }

    // A fault in the source names its file and line, and nothing is written.
    void source_fautive() {
        // Copies the four shared source files, then writes one plant whose fifth line gives c30
        // the value "turquoise". The build must reject it, name a.txt:5 and the value, and leave
        // no annu.dat behind.
        const QString src = tmp_.filePath("source");
        QDir().mkpath(src + "/plantes");
        // TAVELO_SOURCE_DIR is a string literal, so it joins the path by literal concatenation.
        const QString origine = QStringLiteral(TAVELO_SOURCE_DIR "/sample/donnees/");
        for (const char* f : {"criteres.txt", "familles.txt", "onglets.txt", "types_photo.txt"})
            QVERIFY(QFile::copy(origine + f, src + '/' + f));
        QFile p(src + "/plantes/a.txt");
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.write("[plante]\nfamille: 1\ngenre: Tagetes\nnom: Tagète\nc30: turquoise\n");
        p.close();
        QString sortie;
        QCOMPARE(exemple::construire({tmp_.filePath("fautif"), "--source", src}, &sortie), 1);
        QVERIFY2(sortie.contains("a.txt:5") && sortie.contains("turquoise"), qPrintable(sortie));
        QVERIFY(!QFile::exists(tmp_.filePath("fautif/data/annu.dat")));
    }
};

// Runs with a non-GUI application object.
QTEST_GUILESS_MAIN(TstDonneesExemple)
#include "tst_donnees_exemple.moc"
