// The side panel and the zoom, driven through their real widgets on a small
// data set: photo buttons, auto mode, observation box, zoom, clipboard,
// hints and lists.
#include "../../platform/tests/texte_vu.h"

#include "disques.h"
#include "etat.h"
#include "f_com_fich.h"
#include "f_zoom.h"
#include "fiche.h"
#include "ihm.h"
#include "jeu_listes.h"
#include "lecture_interdite.h"
#include "liste_box.h"
#include "listes.h"
#include "photos.h"
#include "records.h"
#include "twips.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// The program's windows as far as the panel goes; messages are recorded.
class IhmPanneau : public Ihm {
  public:
    f_com_fich* panneau = nullptr;
    QStringList messages;
    // With modale, a message is a modal box, as the program shows it; what
    // is on the panel while it shows is noted, then pendant runs (the user's
    // hand while the box is up) and the box is closed.
    bool modale = false;
    std::function<void()> pendant;
    struct Vu {
        QString aff3, legend;
        bool bouton_enfonce = false;
    };
    QList<Vu> vus;
    void rafraichir(Zone z, int page) override {
        if (panneau && (z == Zone::Panneau || z == Zone::Liste || z == Zone::Photo))
            panneau->rafraichir(z, page);
    }
    void message(const QString& texte, int, const QString&) override {
        messages << texte;
        if (!modale || !panneau) return;
        QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte, QMessageBox::Ok, panneau);
        QTimer::singleShot(0, &boite, [&] {
            Vu v{panneau->findChild<QLabel*>("aff3")->text(), panneau->findChild<QLabel*>("legend")->text()};
            for (auto* b : panneau->findChildren<QPushButton*>())
                v.bouton_enfonce = v.bouton_enfonce || b->isDown();
            vus << v;
            if (pendant) pendant();
            boite.accept();
        });
        boite.exec();
    }
    int charger_photo(const QString& chemin) override { return panneau ? panneau->charger_photo(chemin) : 0; }
    void focus_liste(int page) override {
        if (panneau) panneau->focus_liste(page);
    }
    void copier_photo() override {
        if (panneau) panneau->copier_photo();
    }
};

void ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// A photograph: a flower on a green ground, petals of the given colour.
QImage photographie(const QColor& petales, QSize taille) {
    QImage im(taille, QImage::Format_RGB32);
    QPainter g(&im);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, taille.height());
    fond.setColorAt(0, QColor(0x9c, 0xc4, 0x7a));
    fond.setColorAt(1, QColor(0x3d, 0x6b, 0x32));
    g.fillRect(im.rect(), fond);
    const QPointF c(taille.width() / 2.0, taille.height() * 0.42);
    g.setPen(QPen(QColor(0x2f, 0x55, 0x25), 6));
    g.drawLine(c, QPointF(c.x(), taille.height()));
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        g.save();
        g.translate(c);
        g.rotate(i * 45);
        g.setBrush(petales);
        g.drawEllipse(QPointF(0, -45), 22, 45);
        g.restore();
    }
    g.setBrush(QColor(0xf2, 0xc9, 0x2f));
    g.drawEllipse(c, 22, 22);
    return im;
}

struct Plante {
    const char* genre;
    const char* espece;
    qint16 num_fiche;
    qint16 nb_photo;
};
// Plant record numbers 1..3.
const Plante PLANTES[] = {
    {"Begonia", "semperflorens", 3, 3},
    {"Begonia", "rex", 4, 0},
    {"Tagetes", "patula", 5, 1},
};

} // namespace

class TestComFich : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    IhmPanneau ihm;
    std::unique_ptr<Etat> etat;
    std::unique_ptr<f_com_fich> panneau;
    QString ima2;

    template <typename T> T* ctrl(const QString& nom) {
        T* w = panneau->findChild<T*>(nom);
        if (!w) qFatal("control %s missing", qPrintable(nom));
        return w;
    }
    QLabel* label(const QString& nom) { return ctrl<QLabel>(nom); }
    QPushButton* bouton(int i) { return ctrl<QPushButton>(QStringLiteral("bout3_%1").arg(i)); }

    void ecrire_jeu() {
        const QString d = tmp.path() + "/data/";
        QByteArray dat, obs, en;
        for (int i = 0; i < 3; ++i) {
            t_fiche f;
            f.famille = QStringLiteral("1");
            for (int n = 1; n <= 3; ++n) {
                f.genre[n] = QString::fromLatin1(PLANTES[i].genre);
                f.espece[n] = QString::fromLatin1(PLANTES[i].espece);
            }
            f.nom_fr = QStringLiteral("Plante %1").arg(i + 1);
            f.num_fiche = PLANTES[i].num_fiche;
            f.nb_photo = PLANTES[i].nb_photo;
            dat += f.ecrire();
        }
        for (int n = 1; n <= 6; ++n) {
            t_obs o;
            o.obs1 = QStringLiteral(
                         "Floraison abondante de juin aux gelées ; supporte la mi-ombre. Observation %1.")
                         .arg(n);
            o.obs2 =
                QStringLiteral("Pincer les jeunes plants pour les ramifier ; arrosages réguliers en été.");
            for (int k = 1; k <= 9; ++k)
                o.legende[k] = QStringLiteral("Massif en juillet, vue %1").arg(k);
            obs += o.ecrire();
        }
        // Species list in genus order: Begonia rex, Begonia semperflorens, Tagetes patula.
        en = jeu::en_octets({{"Begonia rex", 2, 0}, {"Begonia semperflorens", 1, 0}, {"Tagetes patula", 3, 1}});
        ecrire(d + "jeu.dat", dat);
        ecrire(d + "jeu.obs", obs);
        ecrire(d + "jeu.en1", en);
        ecrire(d + "jeu.gn1", "\"Begonia\",1,2\r\n\"Tagetes\",3,1\r\n");
        ecrire(d + "famill.dat", t_famille{QStringLiteral("Bégoniacées"), QString()}.ecrire());
        const QColor couleurs[] = {QColor(0xe0, 0x3c, 0x5a), QColor(0xf0, 0x90, 0xb0),
                                   QColor(0xff, 0xff, 0xff)};
        for (int k = 1; k <= 3; ++k) {
            const QString f = ima2 + QStringLiteral("/1/0003_%1.jpg").arg(k);
            QDir().mkpath(QFileInfo(f).absolutePath());
            QVERIFY(photographie(couleurs[k - 1], QSize(300, 416)).save(f, "JPG"));
        }
        QVERIFY(photographie(QColor(0xf5, 0x9a, 0x1c), QSize(280, 390)).save(ima2 + "/1/0005_1.jpg", "JPG"));
        ecrire(ima2 + "/1/0004_1.jpg", "pas une image");

        auto& disques = plateforme::Disques::courant();
        etat->rep_data = disques.windows(d) + "\\";
        etat->nom_base = QStringLiteral("jeu");
        etat->rep_ima2 = disques.windows(ima2) + "\\";
        etat->rep_ima_cd = disques.windows(tmp.path() + "/cd") + "\\";
        etat->photos_par_rep = Variant{QStringLiteral("100"), true, 100};
        etat->nb_esp = 3;
        etat->sel.assign(4, {0, 0, 0});
        etat->serie_marq.assign(4, 0);
    }

    // Plant i's sheet, then the photo box as the "Photo" button opens it.
    void montrer_plante(int i) {
        etat->esp_cour = i;
        charge_fiche(*etat);
        etat->panneau.Box_photo = true;
        etat->photo_cour = 1;
        aff_photo(*etat);
    }

  private slots:
    void init() {
        QVERIFY(tmp.isValid());
        ima2 = tmp.path() + "/ima2";
        etat = std::make_unique<Etat>();
        ihm = IhmPanneau();
        etat->ihm = &ihm;
        ecrire_jeu();
        panneau = std::make_unique<f_com_fich>(*etat, nullptr);
        ihm.panneau = panneau.get();
        panneau->show();
        QVERIFY(QTest::qWaitForWindowExposed(panneau.get()));
    }
    void cleanup() {
        ihm.panneau = nullptr;
        panneau.reset();
        etat.reset();
    }

    void places_et_depart() {
        QCOMPARE(panneau->size(), QSize(plateforme::px(4180), plateforme::px(6510)));
        QCOMPARE(ctrl<QWidget>("Box_photo")->pos(), QPoint(0, plateforme::px(320)));
        QCOMPARE(ctrl<QWidget>("box_obs")->pos(), QPoint(0, plateforme::px(660)));
        QCOMPARE(ctrl<QWidget>("liste_2")->pos(), QPoint(0, 0));
        QCOMPARE(ctrl<QWidget>("liste_0")->pos(), QPoint(0, plateforme::px(660)));
        QVERIFY(ctrl<QWidget>("liste_0")->isVisible());
        QVERIFY(ctrl<QWidget>("Image1")->isVisible());
        for (const char* cache : {"liste_1", "liste_2", "Box_photo", "box_obs"})
            QVERIFY2(!ctrl<QWidget>(cache)->isVisible(), cache);
        QCOMPARE(label("aff1")->text(), QStringLiteral("0"));
        QCOMPARE(label("aff3")->text(), QStringLiteral("1/4"));
    }

    void boutons_photo() {
        montrer_plante(1);
        QVERIFY(ctrl<QWidget>("Box_photo")->isVisible());
        QVERIFY(!ctrl<QWidget>("box_obs")->isVisible());
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 1 / 3"));
        QCOMPARE(label("legend")->text(), QStringLiteral("Massif en juillet, vue 1"));
        QCOMPARE(panneau->image_photo().size(), QSize(300, 416));

        const struct { int bouton, cour; } pas[] = {{2, 2}, {3, 3}, {2, 1}, {1, 1}, {3, 3}, {1, 2}, {0, 1}};
        for (const auto& p : pas) {
            QTest::mouseClick(bouton(p.bouton), Qt::LeftButton);
            QCOMPARE(etat->photo_cour, p.cour);
            QCOMPARE(label("aff3")->text(), QStringLiteral(" %1 / 3").arg(p.cour));
            QCOMPARE(label("legend")->text(), QStringLiteral("Massif en juillet, vue %1").arg(p.cour));
            QVERIFY(!panneau->image_photo().isNull());
        }
        // Any mouse button acts, on the press.
        QTest::mousePress(bouton(2), Qt::RightButton);
        QCOMPARE(etat->photo_cour, 2);
        QTest::mouseRelease(bouton(2), Qt::RightButton);
        QVERIFY(ihm.messages.isEmpty());
    }

    void mode_auto() {
        montrer_plante(1);
        QTest::mousePress(bouton(2), Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseRelease(bouton(2), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(bouton(2)->text(), QStringLiteral("Auto"));
        QVERIFY(etat->photo_timer.isActive());
        QCOMPARE(etat->photo_cour, 1);
        // The panel's own connection to the timer moves on the fourth tick.
        etat->photo_timer.setInterval(5);
        QTRY_COMPARE(etat->photo_cour, 2);
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 2 / 3"));

        QTest::mousePress(bouton(2), Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseRelease(bouton(2), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(bouton(2)->text(), QStringLiteral(">"));
        QVERIFY(!etat->photo_timer.isActive());
    }

    void sans_photographie() {
        montrer_plante(2);
        QWidget* obs = ctrl<QWidget>("box_obs");
        QWidget* photo = ctrl<QWidget>("photo");
        QLabel* aff3 = label("aff3");
        QVERIFY(obs->isVisible());
        QCOMPARE(aff3->text(), QStringLiteral("0/0"));
        QVERIFY(panneau->image_photo().isNull());
        // The observation box lies over the photo area; the counter row stays in sight.
        const QPoint milieu_photo = photo->mapTo(panneau.get(), photo->rect().center());
        QWidget* dessus = panneau->childAt(milieu_photo);
        QVERIFY(dessus == obs || obs->isAncestorOf(dessus));
        QCOMPARE(panneau->childAt(aff3->mapTo(panneau.get(), aff3->rect().center())), aff3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(panneau->childAt(bouton(i)->mapTo(panneau.get(), bouton(i)->rect().center())),
                     bouton(i));
        QCOMPARE(label("l_obs_1")->text(), etat->rec_obs.obs1.trimmed());

        // A right press on an observation changes nothing.
        const QImage avant = panneau->grab().toImage();
        QTest::mouseClick(label("l_obs_1"), Qt::RightButton);
        QTest::mouseClick(label("l_obs_2"), Qt::RightButton);
        QCOMPARE(panneau->grab().toImage(), avant);
        QVERIFY(ihm.messages.isEmpty());

        // Back to a plant with photographs: the box goes away.
        montrer_plante(1);
        QVERIFY(!obs->isVisible());
        QCOMPARE(aff3->text(), QStringLiteral(" 1 / 3"));
    }

    void photo_illisible() {
        // Plant 2 (photo number 4) given one photograph: its file is no picture.
        montrer_plante(1);
        etat->rec_esp.num_fiche = 4;
        etat->rec_esp.nb_photo = 1;
        aff_photo(*etat);
        QCOMPARE(ihm.messages, QStringList{QStringLiteral("Une erreur N° 481 s'est produite")});
        QVERIFY(panneau->image_photo().isNull());
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 1 / 1"));
    }

    // A photograph that is no picture, reached with ">": the counter and the
    // caption name it when the message shows, and the button, whose release
    // the message took, is not left drawn down. The press goes through the
    // window, as the user's does.
    void message_apres_le_compteur() {
        montrer_plante(1);
        ecrire(ima2 + "/1/0003_2.jpg", "pas une image");
        ihm.modale = true;
        QWindow* fenetre = panneau->windowHandle();
        auto centre = [&](int i) { return bouton(i)->mapTo(panneau.get(), bouton(i)->rect().center()); };
        ihm.pendant = [&] { QTest::mouseRelease(fenetre, Qt::LeftButton, {}, centre(2)); };
        QTest::mousePress(fenetre, Qt::LeftButton, {}, centre(2));
        QCOMPARE(ihm.messages, QStringList{QStringLiteral("Une erreur N° 481 s'est produite")});
        QCOMPARE(ihm.vus.size(), 1);
        QCOMPARE(ihm.vus[0].aff3, QStringLiteral(" 2 / 3"));
        QCOMPARE(ihm.vus[0].legend, QStringLiteral("Massif en juillet, vue 2"));
        QVERIFY(!ihm.vus[0].bouton_enfonce);
        QVERIFY(!bouton(2)->isDown());
        QTest::qWait(20);
        QVERIFY(!bouton(2)->isDown());
        QVERIFY(panneau->image_photo().isNull());

        // The next click acts as ever, and leaves its button up.
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, centre(2));
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 3 / 3"));
        QVERIFY(!panneau->image_photo().isNull());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!bouton(i)->isDown());
        QCOMPARE(ihm.messages.size(), 1);
    }

    // A photograph cut in half (a copy stopped on the way), reached with
    // ">": its decoder gives back the top half over grey, but it is told as
    // a file that is no picture, once, with the counter and the caption
    // naming it; the zoom and the clipboard get nothing of it either.
    void photo_coupee() {
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        QVERIFY(tampon.open(QIODevice::WriteOnly));
        QVERIFY(photographie(QColor(0xe0, 0x3c, 0x5a), QSize(300, 416)).save(&tampon, "JPG"));
        ecrire(ima2 + "/1/0003_2.jpg", jpeg.left(jpeg.size() / 2));
        montrer_plante(1);
        ihm.modale = true;
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(ihm.messages, QStringList{QStringLiteral("Une erreur N° 481 s'est produite")});
        QCOMPARE(ihm.vus.size(), 1);
        QCOMPARE(ihm.vus[0].aff3, QStringLiteral(" 2 / 3"));
        QCOMPARE(ihm.vus[0].legend, QStringLiteral("Massif en juillet, vue 2"));
        QVERIFY(panneau->image_photo().isNull());

        QTest::mouseClick(ctrl<QWidget>("photo"), Qt::LeftButton);
        f_zoom* z = panneau->zoom();
        QVERIFY(z && z->isVisible());
        QVERIFY(z->Image1()->image().isNull());
        z->hide();

        QClipboard* pp = QGuiApplication::clipboard();
        pp->clear();
        commande_exporte_photo(*etat);
        QCOMPARE(ihm.messages.last(), QStringLiteral("Aucune photo n'est affichée"));
        QVERIFY(pp->image().isNull());

        // The next photograph is shown as ever.
        ihm.messages.clear();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 3 / 3"));
        QCOMPARE(panneau->image_photo().size(), QSize(300, 416));
        QVERIFY(ihm.messages.isEmpty());
    }

    // What loading a picture reports: a file that cannot be read is told
    // apart from a file that is read but is no picture.
    void chargement_des_photos() {
        QDir().mkpath(tmp.path() + "/dossier.jpg");
        ecrire(tmp.path() + "/illisible.jpg", QByteArray(10, 'x'));
        QCOMPARE(panneau->charger_photo(ima2 + "/1/0003_1.jpg"), 0);
        QCOMPARE(panneau->image_photo().size(), QSize(300, 416));
        QCOMPARE(panneau->charger_photo(ima2 + "/1/0004_1.jpg"), 481);
        QVERIFY(panneau->image_photo().isNull());
        QCOMPARE(panneau->charger_photo(ima2 + "/1/absente.jpg"), 53);
        QCOMPARE(panneau->charger_photo(ima2 + "/9/absente.jpg"), 76);
        QCOMPARE(panneau->charger_photo(tmp.path() + "/dossier.jpg"), 75);
        QVERIFY(panneau->image_photo().isNull());
        LectureInterdite interdite(tmp.path() + "/illisible.jpg");
        if (interdite.efficace()) QCOMPARE(panneau->charger_photo(tmp.path() + "/illisible.jpg"), 75);
    }

    // A photograph that cannot be read in the first folder: the CD's copy is
    // shown, without a message.
    void photo_illisible_puis_cd() {
        const QString cd = tmp.path() + "/cd/1/0003_1.jpg";
        QDir().mkpath(QFileInfo(cd).absolutePath());
        QVERIFY(photographie(QColor(0x40, 0x60, 0xd0), QSize(200, 280)).save(cd, "JPG"));
        LectureInterdite interdite(ima2 + "/1/0003_1.jpg");
        if (!interdite.efficace()) QSKIP("every file can be read here");
        montrer_plante(1);
        QVERIFY(ihm.messages.isEmpty());
        QCOMPARE(panneau->image_photo().size(), QSize(200, 280));
        QCOMPARE(label("aff3")->text(), QStringLiteral(" 1 / 3"));
    }

    void zoom() {
        montrer_plante(1);
        QTest::mouseClick(ctrl<QWidget>("photo"), Qt::LeftButton);
        f_zoom* z = panneau->zoom();
        QVERIFY(z);
        QVERIFY(z->isVisible());
        QCOMPARE(z->windowTitle(), QStringLiteral("Zoom"));
        ImageControle* image = z->Image1();
        QCOMPARE(image->image().size(), QSize(300, 416));

        for (const QSize taille : {QSize(500, 400), QSize(300, 600), QSize(640, 480)}) {
            z->resize(taille);
            QTRY_COMPARE(z->size(), taille);
            const QSize dehors = z->frameGeometry().size();
            const QRect r = image->geometry();
            QCOMPARE(r.top(), 0);
            QCOMPARE(r.height(), dehors.height());
            QVERIFY2(qAbs(r.width() - dehors.height() * 0.7211) <= 1.0,
                     qPrintable(QString::number(r.width())));
            QVERIFY(qAbs((r.left() + r.width() / 2.0) - dehors.width() / 2.0) <= 1.0);
        }
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(image->width() / 2, 10));
        QVERIFY(!z->isVisible());

        // Loaded once: the next click shows the same window with the new picture.
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QTest::mouseClick(ctrl<QWidget>("photo"), Qt::LeftButton);
        QCOMPARE(panneau->zoom(), z);
        QVERIFY(z->isVisible());
        QCOMPARE(image->image(), panneau->image_photo());
        z->hide();
    }

    void presse_papier() {
        QClipboard* pp = QGuiApplication::clipboard();
        pp->clear();
        montrer_plante(2); // no photograph
        commande_exporte_photo(*etat);
        QCOMPARE(ihm.messages.last(), QStringLiteral("Aucune photo n'est affichée"));
        QVERIFY(pp->image().isNull());

        montrer_plante(1);
        commande_exporte_photo(*etat);
        QCOMPARE(ihm.messages.last(), QStringLiteral("La Photo a été collée dans le presse-papier"));
        QVERIFY(!pp->image().isNull());
        QCOMPARE(pp->image().size(), panneau->image_photo().size());
    }

    void indications() {
        montrer_plante(1);
        const char* textes[] = {"première photo", "précédente...", "suivante...(Maj.clic = mode Auto)",
                                "dernière photo"};
        for (int i = 0; i < 4; ++i) {
            QTest::mouseMove(bouton(i));
            QTRY_COMPARE(etat->fiche.messag, QString::fromUtf8(textes[i]));
        }
        // The window's own ground below the pages empties the status line.
        etat->panneau.Box_photo = false;
        panneau->rafraichir(Zone::Photo);
        QTest::mouseMove(panneau.get(), QPoint(20, panneau->height() - 2));
        QTRY_COMPARE(etat->fiche.messag, QString());
    }

    // The family, the observations and the photo captions as the files
    // hold them, even those that look like markup; the family's tip too.
    void textes_des_fichiers_tels_quels() {
        const QString d = tmp.path() + "/data/";
        const QString famille = QStringLiteral("<b>Bégon</b>iacées");
        ecrire(d + "famill.dat", t_famille{famille, QString()}.ecrire());
        QByteArray obs;
        for (int n = 1; n <= 6; ++n) {
            t_obs o;
            o.obs1 = QStringLiteral("<h1>Floraison %1 : a<b en juin").arg(n);
            o.obs2 = QStringLiteral("Pincer a<b>c ; arroser &lt;souvent&gt;");
            for (int k = 1; k <= 9; ++k)
                o.legende[k] = QStringLiteral("<i>Massif</i>, vue %1").arg(k);
            obs += o.ecrire();
        }
        ecrire(d + "jeu.obs", obs);
        montrer_plante(1);
        const QList<QPair<QString, QString>> attendus{
            {"famil", famille},
            {"l_obs_1", etat->panneau.l_obs[1]},
            {"l_obs_2", etat->panneau.l_obs[2]},
            {"legend", QStringLiteral("<i>Massif</i>, vue 1")},
        };
        QVERIFY(etat->panneau.l_obs[1].contains(QStringLiteral("<h1>Floraison")));
        QVERIFY(etat->panneau.l_obs[2].contains(QStringLiteral("a<b>c ; arroser &lt;souvent&gt;")));
        for (const auto& [nom, texte] : attendus) {
            QCOMPARE(vu::texte(label(nom)), texte);
            QCOMPARE(label(nom)->textFormat(), Qt::PlainText);
        }
        QCOMPARE(vu::texte(label("famil")->toolTip()), famille);
    }

    void listes() {
        charge_idx_genre(*etat);
        remp_liste_gen(*etat, 0, 1);
        auto* gen = ctrl<plateforme::ListeBox>("liste_gen_0");
        auto* esp = ctrl<plateforme::ListeBox>("liste_esp_0");
        QCOMPARE(gen->count(), 2);
        QCOMPARE(gen->currentRow(), 0);
        QCOMPARE(esp->count(), 2);
        QCOMPARE(esp->item(0)->text(), QStringLiteral("Begonia rex"));
        QCOMPARE(etat->esp_cour, 2);
        QCOMPARE(label("famil")->text(), QStringLiteral("Bégoniacées"));

        // A click on a species makes it the current plant.
        QTest::mouseClick(esp->viewport(), Qt::LeftButton, {}, esp->visualItemRect(esp->item(1)).center());
        QCOMPARE(etat->esp_cour, 1);
        QCOMPARE(esp->currentRow(), 1);
        QCOMPARE(etat->rec_esp.num_fiche, qint16(3));

        // A click on the other genus refills the species list.
        QTest::mouseClick(gen->viewport(), Qt::LeftButton, {}, gen->visualItemRect(gen->item(1)).center());
        QCOMPARE(esp->count(), 1);
        QCOMPARE(esp->item(0)->text(), QStringLiteral("Tagetes patula"));
        QCOMPARE(etat->esp_cour, 3);

        QTest::mouseClick(gen->viewport(), Qt::LeftButton, {}, gen->visualItemRect(gen->item(0)).center());
        QCOMPARE(etat->esp_cour, 2);

        // Ctrl+click shows the plant and observation numbers.
        QTest::mouseClick(esp->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          esp->visualItemRect(esp->item(0)).center());
        QCOMPARE(label("aff1")->text(), QStringLiteral("2"));
        QCOMPARE(label("aff2")->text(), QStringLiteral("4"));

        QTest::mouseMove(esp->viewport(), esp->visualItemRect(esp->item(1)).center());
        QTRY_COMPARE(etat->fiche.messag, QStringLiteral("Maj+Clic Ajoute à la Sélection"));

        QTest::mouseMove(gen->viewport(), gen->visualItemRect(gen->item(0)).center());
        QTRY_COMPARE(etat->fiche.messag, QString());

        // Down on the last species steps to the next genus through the panel's timer.
        panneau->focus_liste(0);
        QTRY_VERIFY(esp->hasFocus());
        QTest::keyClick(esp, Qt::Key_Down);
        QCOMPARE(etat->esp_cour, 1);
        QTest::keyClick(esp, Qt::Key_Down);
        QTRY_COMPARE(etat->esp_cour, 3);
        QCOMPARE(gen->currentRow(), 1);
        QCOMPARE(esp->item(0)->text(), QStringLiteral("Tagetes patula"));
        // Up on the first species goes back to the previous genus, on its first species.
        QTest::keyClick(esp, Qt::Key_Up);
        QTRY_COMPARE(gen->currentRow(), 0);
        QCOMPARE(etat->esp_cour, 2);
    }
};

QTEST_MAIN(TestComFich)
#include "tst_f_com_fich.moc"
