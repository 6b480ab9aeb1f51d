// Photographs: file names, the two picture folders, the counter, the
// navigation, the auto mode, the CD drive, the zoom's place and the
// clipboard command.
#include "disques.h"
#include "etat.h"
#include "ihm.h"
#include "photos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One recorded call to the message box: its text, code and title, plus what the photo box showed
// at that moment, so a test can check the order of display and message.
struct Message {
    QString texte;
    int code;
    QString titre;
    // What the photo box was last asked to show before the message came:
    // its counter and its caption.
    QString aff3, legend;
};

// Records what the logic asks of the windows.
class IhmTest : public Ihm {
  public:
    // Every message in call order; tests compare its size to count how many were shown.
    QList<Message> messages;
    // Each call is appended in order, so the first entry shows whether the box was cleared before
    // any load and the last is what stays shown.
    QStringList charges;    // paths given to charger_photo, "" for a clear
    // Matched by exact string against the path the logic passes, not by cleaned path.
    QStringList illisibles; // paths that are no picture
    // Keyed by cleaned path; a listed path makes charger_photo return the given code instead of
    // success.
    QMap<QString, int> echecs; // paths that fail to load, with their number
    // Each refresh in order; tests read the last zone or count the Fiche redraws.
    QList<Zone> zones;
    int copies = 0;
    // Set in init so rafraichir can copy the panel's counter and caption; while null, no snapshot
    // is taken.
    const Etat* etat = nullptr;
    QString aff3_montre, legend_montree;

    // Copies the last photo-box snapshot with the message, so a test sees what the box named when
    // the message appeared.
    void message(const QString& t, int c, const QString& ti) override {
        messages.append({t, c, ti, aff3_montre, legend_montree});
    }
    // Returns the first applicable result. An entry in echecs wins and yields its code. An exact
    // match in illisibles yields 481. Anything else yields 0, which the logic takes as a
    // successful load.
    int charger_photo(const QString& chemin) override {
        charges << chemin;
        if (echecs.contains(QDir::cleanPath(chemin))) return echecs.value(QDir::cleanPath(chemin));
        return illisibles.contains(chemin) ? 481 : 0;
    }
    // Only a Photo refresh updates the snapshot that later messages carry; other zones are just
    // recorded.
    void rafraichir(Zone z, int) override {
        zones << z;
        if (etat && z == Zone::Photo) {
            aff3_montre = etat->panneau.aff3;
            legend_montree = etat->panneau.legend;
        }
    }
    void copier_photo() override { ++copies; }
    // The last picture loaded, or "" when the last call cleared it.
    QString derniere() const { return charges.isEmpty() ? QString() : charges.last(); }
};

// Creates the missing parent folders first, so a test can write straight into a numbered photo
// folder. When no contents are given, eight fixed bytes are written.
void ecrire(const QString& chemin, const QByteArray& octets = QByteArray("\xFF\xD8\xFF\xE0jpeg", 8)) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // QVERIFY here returns from this helper only; the calling test is marked failed but carries
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Turns a host path into the Windows-style path the logic expects, through the current drive map;
// the folders set in init go through it.
QString win(const QString& hote) {
    return plateforme::Disques::courant().windows(hote);
}

} // namespace

// Needed so Variant can be a QTest data column in photos_par_rep_invalide_data.
Q_DECLARE_METATYPE(Variant)

class TestPhotos : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    // Host-side folders standing for the hard-disk copy and the CD; both are recreated empty by
    // init.
    QString ima2, cd; // host folders
    IhmTest ihm;
    // Rebuilt in init so each test starts from a fresh Etat bound to a fresh IhmTest.
    std::unique_ptr<Etat> etat;

    // A plant with photo number num and nb photographs, captions "légende k".
    void plante(int num, int nb) {
        // Number used to build the file names: 3 gives names starting "0003_".
        etat->rec_esp.num_fiche = qint16(num);
        // Photo count; aff_photo caps it at nine in the counter.
        etat->rec_esp.nb_photo = qint16(nb);
        // Captions are indexed 1 to 9 and padded to 40 characters, so comparisons against
        // legende[k] include the padding.
        for (int k = 1; k <= 9; ++k)
            etat->rec_obs.legende[k] = QStringLiteral("légende %1").arg(k).leftJustified(40);
    }
    QString dans_ima2(const QString& rel) { return ima2 + "/" + rel; }
    QString dans_cd(const QString& rel) { return cd + "/" + rel; }

  private slots:
    // tmp lives as long as the test object, so each test gets new randomly named folders inside it
    // and never meets files from an earlier test.
    void init() {
        QVERIFY(tmp.isValid());
        // Resetting the recorder wipes loads, messages and failure lists left by the previous
        // test.
        ihm = IhmTest();
        etat = std::make_unique<Etat>();
        etat->ihm = &ihm;
        ihm.etat = etat.get();
        ima2 = tmp.path() + "/ima2_" + QString::number(QRandomGenerator::global()->generate());
        cd = tmp.path() + "/cd_" + QString::number(QRandomGenerator::global()->generate());
        QDir().mkpath(ima2);
        QDir().mkpath(cd);
        // Trailing backslashes matter: fich_photo joins the folder number straight onto the
        // prefix.
        etat->rep_ima2 = win(ima2) + "\\";
        etat->rep_ima_cd = win(cd) + "\\";
        // A hundred photographs per folder, so photo 3 lies in folder 1 unless a test changes it.
        etat->photos_par_rep = Variant{QStringLiteral("100"), true, 100};
        // Tests that do not set a photo start on the first one.
        etat->photo_cour = 1;
    }

    // Expected rule: the folder number is the floor of num / par_rep, plus 1, and the file is the
    // last four digits zero-padded, then "_k.jpg". For example 12345 / 100 gives 123 + 1 = 124 and
    // "2345_3.jpg". A par_rep of zero or below counts as 100.
    void fich_photo_data() {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("par_rep");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("photo 3, first of the CD") << 3 << 100 << 1 << "C:\\ima\\1\\0003_1.jpg";
        QTest::newRow("99 is the last of folder 1") << 99 << 100 << 2 << "C:\\ima\\1\\0099_2.jpg";
        QTest::newRow("100 opens folder 2") << 100 << 100 << 1 << "C:\\ima\\2\\0100_1.jpg";
        QTest::newRow("five digits keep the last four") << 12345 << 100 << 3 << "C:\\ima\\124\\2345_3.jpg";
        QTest::newRow("50 per folder, k 9") << 250 << 50 << 9 << "C:\\ima\\6\\0250_9.jpg";
        QTest::newRow("zero per folder: a hundred") << 150 << 0 << 1 << "C:\\ima\\2\\0150_1.jpg";
        QTest::newRow("negative per folder: a hundred") << 150 << -4 << 1 << "C:\\ima\\2\\0150_1.jpg";
        // Floor of -5 / 100 is -1, plus 1 gives folder 0, and "-5" padded to four gives "00-5".
        QTest::newRow("negative photo number rounds down") << -5 << 100 << 1 << "C:\\ima\\0\\00-5_1.jpg";
    }
    void fich_photo() {
        QFETCH(int, num);
        QFETCH(int, par_rep);
        QFETCH(int, k);
        QFETCH(QString, attendu);
        // The leading :: reaches the free function instead of this slot of the same name.
        QCOMPARE(::fich_photo(QStringLiteral("C:\\ima\\"), num, par_rep, k), attendu);
    }

    // Where the picture is taken from when it lies in one folder, both or none.
    void deux_dossiers_data() {
        QTest::addColumn<bool>("dans_premier");
        QTest::addColumn<bool>("dans_second");
        // The picture for photo 2 of record 3 is looked for as 1/0003_2.jpg in the first folder,
        // then in the CD folder.
        QTest::addColumn<int>("charge"); // 1 first folder, 2 second, 0 none
        QTest::newRow("first folder") << true << false << 1;
        QTest::newRow("both: the first wins") << true << true << 1;
        QTest::newRow("second only, silent fallback") << false << true << 2;
        QTest::newRow("neither") << false << false << 0;
    }
    void deux_dossiers() {
        QFETCH(bool, dans_premier);
        QFETCH(bool, dans_second);
        QFETCH(int, charge);
        // Five photographs, so the counter should read " 2 / 5" after the display.
        plante(3, 5);
        etat->photo_cour = 2;
        etat->panneau.legend = QStringLiteral("ancienne");
        // Set true beforehand to check that a record with photographs turns box_obs off.
        etat->panneau.box_obs = true;
        if (dans_premier) ecrire(dans_ima2("1/0003_2.jpg"));
        if (dans_second) ecrire(dans_cd("1/0003_2.jpg"));

        aff_photo(*etat);

        QVERIFY(ihm.messages.isEmpty());
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 2 / 5"));
        QCOMPARE(etat->panneau.box_obs, false);
        // The box is always cleared before any attempt, even when nothing is found later.
        QCOMPARE(ihm.charges.first(), QString()); // cleared first
        const QString attendu = charge == 1   ? QDir::cleanPath(dans_ima2("1/0003_2.jpg"))
                                : charge == 2 ? QDir::cleanPath(dans_cd("1/0003_2.jpg"))
                                              : QString();
        // Compared as cleaned paths because the logic may pass the host path in another form than
        // the test built.
        QCOMPARE(QDir::cleanPath(ihm.derniere()), QDir::cleanPath(attendu));
        QCOMPARE(QDir::cleanPath(etat->panneau.photo), QDir::cleanPath(attendu));
        // The caption follows the photograph; with none found it keeps its text.
        QCOMPARE(etat->panneau.legend, charge ? etat->rec_obs.legende[2] : QStringLiteral("ancienne"));
        // Whatever the outcome, the last refresh is the photo zone.
        QCOMPARE(ihm.zones.last(), Zone::Photo);
    }

    // First a record with photographs and a picture, then one with none, to see the second display
    // undo the first.
    void compteur_et_sans_photo() {
        plante(3, 4);
        ecrire(dans_ima2("1/0003_1.jpg"));
        aff_photo(*etat);
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 1 / 4"));
        QVERIFY(!etat->panneau.photo.isEmpty());

        // With no photographs the counter reads "0/0" and box_obs is on again. The last load call
        // clears the box, and no message appears.
        plante(7, 0);
        aff_photo(*etat);
        QCOMPARE(etat->panneau.aff3, QStringLiteral("0/0"));
        QCOMPARE(etat->panneau.box_obs, true);
        QVERIFY(etat->panneau.photo.isEmpty());
        QCOMPARE(ihm.derniere(), QString());
        QVERIFY(ihm.messages.isEmpty());
    }

    void photo_illisible() {
        // Photo 1 of 2 is current from init. The preset " 2 / 2" and caption let the test see them
        // replaced before the message.
        plante(3, 2);
        etat->panneau.aff3 = QStringLiteral(" 2 / 2");
        etat->panneau.legend = QStringLiteral("ancienne");
        ecrire(dans_ima2("1/0003_1.jpg"), "ceci n'est pas une image");
        // charger_photo matches illisibles by exact string, so both the cleaned form and the
        // drive-map form of the path are listed.
        ihm.illisibles << QDir::cleanPath(dans_ima2("1/0003_1.jpg"));
        // The logic passes the host path as the drive map gives it.
        ihm.illisibles << plateforme::Disques::courant().hote(etat->rep_ima2 + "1\\0003_1.jpg");
        aff_photo(*etat);
        QCOMPARE(ihm.messages.size(), 1);
        // The 481 returned by charger_photo appears in the text as the error number.
        QCOMPARE(ihm.messages[0].texte, QStringLiteral("Une erreur N° 481 s'est produite"));
        QCOMPARE(ihm.messages[0].code, 16);
        QCOMPARE(ihm.messages[0].titre, QStringLiteral("Erreur"));
        // The photo box names the photograph the message is about before it shows.
        QCOMPARE(ihm.messages[0].aff3, QStringLiteral(" 1 / 2"));
        QCOMPARE(ihm.messages[0].legend, etat->rec_obs.legende[1]);
        // The remaining steps still run; nothing is shown as loaded.
        QCOMPARE(etat->panneau.legend, etat->rec_obs.legende[1]);
        QVERIFY(etat->panneau.photo.isEmpty());
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 1 / 2"));
    }

    // A file of the first folder that fails as it is loaded (gone, or made
    // unreadable, since it was found) is a failed try: the CD folder comes
    // next, silently.
    void chargement_rate_data() {
        // Each code is a load failure that counts as a miss, like the file not being found.
        QTest::addColumn<int>("echec");
        QTest::newRow("illisible") << 75;
        QTest::newRow("disparu") << 53;
        QTest::newRow("dossier disparu") << 76;
    }
    void chargement_rate() {
        QFETCH(int, echec);
        plante(3, 2);
        ecrire(dans_ima2("1/0003_1.jpg"));
        ecrire(dans_cd("1/0003_1.jpg"));
        // Only the first folder's copy fails; the CD copy loads normally.
        ihm.echecs.insert(QDir::cleanPath(dans_ima2("1/0003_1.jpg")), echec);
        aff_photo(*etat);
        QVERIFY(ihm.messages.isEmpty());
        QCOMPARE(QDir::cleanPath(etat->panneau.photo), QDir::cleanPath(dans_cd("1/0003_1.jpg")));
        QCOMPARE(etat->panneau.legend, etat->rec_obs.legende[1]);
        // In neither folder: silence and no picture.
        ihm.echecs.insert(QDir::cleanPath(dans_cd("1/0003_1.jpg")), echec);
        etat->panneau.legend = QStringLiteral("ancienne");
        aff_photo(*etat);
        QVERIFY(ihm.messages.isEmpty());
        QVERIFY(etat->panneau.photo.isEmpty());
        QCOMPARE(etat->panneau.legend, QStringLiteral("ancienne"));
        // The counter is still updated even though nothing loaded.
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 1 / 2"));
    }

    // Photographs per folder that are not a positive number use a hundred.
    void photos_par_rep_invalide_data() {
        QTest::addColumn<Variant>("v");
        // Each row should end in folder 2 for photo 150, that is 150 / 100 + 1.
        QTest::newRow("zero") << Variant{QStringLiteral("0"), true, 0};
        QTest::newRow("negative") << Variant{QStringLiteral("-3"), true, -3};
        QTest::newRow("text") << Variant{QStringLiteral("beaucoup"), false, 0};
        QTest::newRow("empty") << Variant{};
    }
    void photos_par_rep_invalide() {
        QFETCH(Variant, v);
        etat->photos_par_rep = v;
        plante(150, 1);
        ecrire(dans_ima2("2/0150_1.jpg"));
        aff_photo(*etat);
        QCOMPARE(QDir::cleanPath(etat->panneau.photo), QDir::cleanPath(dans_ima2("2/0150_1.jpg")));
        QVERIFY(ihm.messages.isEmpty());
    }

    // Text "50" with the flag false is still read as 50: 150 / 50 + 1 gives folder 4.
    void photos_par_rep_texte_numerique() {
        etat->photos_par_rep = Variant{QStringLiteral("50"), false, 0};
        plante(150, 1);
        ecrire(dans_ima2("4/0150_1.jpg"));
        aff_photo(*etat);
        QCOMPARE(QDir::cleanPath(etat->panneau.photo), QDir::cleanPath(dans_ima2("4/0150_1.jpg")));
    }

    void navigation_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("depart");
        // Action codes used: 0 first, 1 previous, 2 next, 3 last; any other value just redisplays.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("cour");
        QTest::addColumn<QString>("compteur");
        QTest::newRow("next from the last wraps to 1") << 4 << 4 << 2 << 1 << " 1 / 4";
        QTest::newRow("next") << 4 << 2 << 2 << 3 << " 3 / 4";
        QTest::newRow("previous from 1 stays 1") << 4 << 1 << 1 << 1 << " 1 / 4";
        QTest::newRow("previous") << 4 << 3 << 1 << 2 << " 2 / 4";
        QTest::newRow("first") << 4 << 3 << 0 << 1 << " 1 / 4";
        QTest::newRow("last") << 4 << 1 << 3 << 4 << " 4 / 4";
        QTest::newRow("other action only redisplays") << 4 << 2 << 7 << 2 << " 2 / 4";
        // With no photographs "last" sets photo 0, while "next" leaves it at 1; both show "0/0".
        QTest::newRow("last without photographs") << 0 << 1 << 3 << 0 << "0/0";
        QTest::newRow("next without photographs") << 0 << 1 << 2 << 1 << "0/0";
    }
    void navigation() {
        QFETCH(int, nb);
        QFETCH(int, depart);
        QFETCH(int, action);
        QFETCH(int, cour);
        QFETCH(QString, compteur);
        plante(3, nb);
        etat->photo_cour = depart;
        aff_photo(*etat); // the counter that navigation reads
        nav_photo(*etat, qint16(action));
        QCOMPARE(etat->photo_cour, cour);
        QCOMPARE(etat->panneau.aff3, compteur);
        QCOMPARE(etat->panneau.box_obs, nb == 0);
        QVERIFY(ihm.messages.isEmpty());
    }

    // A count beyond nine, a counter never shown, a photograph beyond the captions.
    void valeurs_hors_bornes() {
        // Twelve photographs show as nine, and "last" goes to 9 rather than 12.
        plante(3, 12);
        aff_photo(*etat);
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 1 / 9"));
        nav_photo(*etat, 3);
        QCOMPARE(etat->photo_cour, 9);

        // Navigation reads the count from the counter text. Once it is emptied, "last" finds no
        // count and sets photo 0, while the redisplay still shows nine from the record.
        etat->panneau.aff3.clear();
        nav_photo(*etat, 3);
        QCOMPARE(etat->photo_cour, 0);
        QCOMPARE(etat->panneau.aff3, QStringLiteral(" 0 / 9"));

        // Photo 11 still loads its file 0003_11.jpg, but having no caption slot it gets an empty
        // caption.
        ecrire(dans_ima2("1/0003_11.jpg"));
        etat->photo_cour = 11;
        etat->panneau.legend = QStringLiteral("x");
        aff_photo(*etat);
        QVERIFY(!etat->panneau.photo.isEmpty());
        QCOMPARE(etat->panneau.legend, QString());
        QVERIFY(ihm.messages.isEmpty());
    }

    void mode_auto() {
        plante(3, 3);
        // The auto mode only acts while the photo box is shown.
        etat->panneau.Box_photo = true;
        aff_photo(*etat);
        // The test's own notes read the third argument 1 as Shift here and 3 as Shift+Ctrl further
        // down; the second argument 2 stops the mode.
        bout3_MouseDown(*etat, 2, 1, 1); // Shift+press on ">"
        QVERIFY(etat->photo_timer.isActive());
        QCOMPARE(etat->panneau.bout3_2, QStringLiteral("Auto"));
        QCOMPARE(etat->photo_cour, 1);

        // Three ticks only count; the fourth moves on and resets the tick counter to zero.
        for (int i = 0; i < 3; ++i)
            photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 1);
        photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 2);
        QCOMPARE(etat->cpt_auto, qint16(0));

        // A press starts the four ticks again.
        photo_timer_Timer(*etat);
        photo_timer_Timer(*etat);
        // A press on "<<" goes to photo 1 and restarts the count from zero, so four more ticks are
        // needed to advance.
        bout3_MouseDown(*etat, 0, 1, 0);
        QCOMPARE(etat->cpt_auto, qint16(0));
        QCOMPARE(etat->photo_cour, 1);
        for (int i = 0; i < 3; ++i)
            photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 1);
        photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 2);

        // From the last it wraps to the first.
        nav_photo(*etat, 3);
        for (int i = 0; i < 4; ++i)
            photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 1);

        // Box hidden: ticks do nothing, not even count.
        etat->panneau.Box_photo = false;
        for (int i = 0; i < 8; ++i)
            photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 1);
        QCOMPARE(etat->cpt_auto, qint16(0));

        // Shift+Ctrl on ">" moves instead of switching.
        etat->panneau.Box_photo = true;
        // With auto already on, Shift+Ctrl advances one photo (1 to 2) and leaves the timer
        // running.
        bout3_MouseDown(*etat, 2, 1, 3);
        QVERIFY(etat->photo_timer.isActive());
        QCOMPARE(etat->photo_cour, 2);

        // Any press with the second argument 2 on ">" stops auto, restores the label and leaves
        // the photo where it is.
        bout3_MouseDown(*etat, 2, 2, 1); // any button
        QVERIFY(!etat->photo_timer.isActive());
        QCOMPARE(etat->panneau.bout3_2, QStringLiteral(">"));
        QCOMPARE(etat->photo_cour, 2);
    }

    void mode_auto_immobile_data() {
        QTest::addColumn<int>("nb");
        QTest::newRow("one photograph") << 1;
        QTest::newRow("no photograph") << 0;
    }
    // With one photograph or none, twelve ticks move nothing, count nothing and load nothing more.
    void mode_auto_immobile() {
        QFETCH(int, nb);
        plante(3, nb);
        etat->panneau.Box_photo = true;
        aff_photo(*etat);
        const int avant = ihm.charges.size();
        for (int i = 0; i < 12; ++i)
            photo_timer_Timer(*etat);
        QCOMPARE(etat->photo_cour, 1);
        QCOMPARE(etat->cpt_auto, qint16(0));
        QCOMPARE(ihm.charges.size(), avant);
    }

    void indications_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("texte");
        QTest::newRow("<<") << 0 << "première photo";
        QTest::newRow("<") << 1 << "précédente...";
        QTest::newRow(">") << 2 << "suivante...(Maj.clic = mode Auto)";
        QTest::newRow(">>") << 3 << "dernière photo";
    }
    void indications() {
        QFETCH(int, index);
        QFETCH(QString, texte);
        // Hovering a navigation button puts its hint in fiche.messag and redraws the Fiche zone
        // once.
        bout3_MouseMove(*etat, index);
        QCOMPARE(etat->fiche.messag, texte);
        QCOMPARE(ihm.zones.count(Zone::Fiche), 1);
        // The same hint again is not redrawn, so the Fiche count stays at one.
        bout3_MouseMove(*etat, index); // unchanged: no redraw
        QCOMPARE(ihm.zones.count(Zone::Fiche), 1);
    }

    void cherche_cd_lecteurs() {
        auto& d = plateforme::Disques::courant();
        QTemporaryDir e, f, g, h;
        ecrire(e.path() + "/annu/ima/1/0003_1.jpg");
        // Same folder in capitals; the lookup ignores case, so this drive matches too.
        ecrire(f.path() + "/ANNU/IMA/1/0003_1.jpg"); // a CD copied in capitals
        ecrire(h.path() + "/annu/ima/1/0003_1.jpg");
        // The third argument marks the drive as a CD; H holds the pictures but is not one, so it
        // is skipped.
        d.monter('E', e.path(), true);
        d.monter('F', f.path(), true);
        d.monter('G', g.path(), true);  // a CD without the pictures
        d.monter('H', h.path(), false); // the pictures on a hard disk
        etat->rep_ima_cd = QStringLiteral("\\annu\\ima\\");
        const QString r = cherche_cd(*etat);
        // Drives are unmounted before any check, so a failing comparison cannot leave them mapped.
        for (char l : {'E', 'F', 'G', 'H'})
            d.demonter(QLatin1Char(l));
        // E and F both hold the pictures; F is scanned later and is kept. The drive is also
        // written in front of rep_ima_cd.
        QCOMPARE(r, QStringLiteral("F:")); // the last match wins
        QCOMPARE(etat->rep_ima_cd, QStringLiteral("F:\\annu\\ima\\"));

        // A CD folder that already has a drive is returned as it is, with no scan and no change.
        etat->rep_ima_cd = QStringLiteral("Q:\\photos\\");
        QCOMPARE(cherche_cd(*etat), QStringLiteral("Q:"));
        QCOMPARE(etat->rep_ima_cd, QStringLiteral("Q:\\photos\\"));
    }

    void cd_introuvable() {
        // A folder with no drive forces a CD scan, and no drive holds the pictures here.
        etat->rep_ima_cd = QStringLiteral("\\annu\\ima\\");
        plante(3, 4);
        etat->panneau.aff3 = QStringLiteral("1/4");
        etat->panneau.box_obs = true;
        // lecteur_cd stays empty after a failed scan, so each display scans again and repeats the
        // message.
        for (int fois = 1; fois <= 2; ++fois) {
            aff_photo(*etat);
            QCOMPARE(ihm.messages.size(), fois);
            QCOMPARE(ihm.messages.last().texte, QStringLiteral("Le cédé Tavelo est introuvable"));
            QCOMPARE(ihm.messages.last().code, 16);
            QCOMPARE(ihm.messages.last().titre, QStringLiteral("Erreur"));
        }
        QVERIFY(etat->lecteur_cd.isEmpty());
        // On failure the counter and box_obs keep their earlier values, and nothing is loaded.
        QCOMPARE(etat->panneau.aff3, QStringLiteral("1/4"));
        QCOMPARE(etat->panneau.box_obs, true);
        QVERIFY(ihm.charges.isEmpty());

        // Once found, the drive is kept and no scan runs again.
        auto& d = plateforme::Disques::courant();
        QTemporaryDir e;
        ecrire(e.path() + "/annu/ima/1/0003_1.jpg");
        d.monter('E', e.path(), true);
        aff_photo(*etat);
        // Unmounted before the checks. The next display still uses E: without scanning, so no
        // further message appears.
        d.demonter('E');
        QCOMPARE(etat->lecteur_cd, QStringLiteral("E:"));
        QCOMPARE(ihm.messages.size(), 2);
        QCOMPARE(QDir::cleanPath(etat->panneau.photo), QDir::cleanPath(e.path() + "/annu/ima/1/0003_1.jpg"));
        aff_photo(*etat);
        QCOMPARE(ihm.messages.size(), 2);
    }

    void zoom_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QRect>("attendu");
        // 8000 * 0.7211 = 5768.8; (6000 - 5769) / 2 = 115.5
        QTest::newRow("wider than the picture") << 6000 << 8000 << QRect(116, 0, 5769, 8000);
        // 6915 * 0.7211 = 4986.4; (4498 - 4986) / 2 = -244
        QTest::newRow("design size") << 4498 << 6915 << QRect(-244, 0, 4986, 6915);
        // (10000 - 7211) / 2 = 1394.5: halves round away from zero
        QTest::newRow("half twip") << 10000 << 10000 << QRect(1395, 0, 7211, 10000);
        // Zero height gives zero width and a zero offset.
        QTest::newRow("empty") << 0 << 0 << QRect(0, 0, 0, 0);
    }
    void zoom() {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(QRect, attendu);
        QCOMPARE(geometrie_zoom(largeur, hauteur), attendu);
    }

    void presse_papier() {
        // Nothing shown yet: no copy, only a warning with code 48.
        commande_exporte_photo(*etat);
        QCOMPARE(ihm.copies, 0);
        QCOMPARE(ihm.messages.size(), 1);
        QCOMPARE(ihm.messages[0].texte, QStringLiteral("Aucune photo n'est affichée"));
        QCOMPARE(ihm.messages[0].code, 48);

        plante(3, 1);
        ecrire(dans_ima2("1/0003_1.jpg"));
        aff_photo(*etat);
        // With a picture loaded, one copy is made and a confirmation follows with code 0 and its
        // own title.
        commande_exporte_photo(*etat);
        QCOMPARE(ihm.copies, 1);
        QCOMPARE(ihm.messages.size(), 2);
        QCOMPARE(ihm.messages[1].texte, QStringLiteral("La Photo a été collée dans le presse-papier"));
        QCOMPARE(ihm.messages[1].code, 0);
        QCOMPARE(ihm.messages[1].titre, QStringLiteral("Cédé Tavelo"));
    }
};

QTEST_GUILESS_MAIN(TestPhotos)
#include "tst_photos.moc"
