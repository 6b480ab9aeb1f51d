// The export options dialog driven as a user does: its first showing, the
// refused "Ok" and its warning, the file type, the name's length, the
// folder's tip, the authoring-mode boxes, and the ways to close it.
#include "../../platform/tests/texte_vu.h"
#include "modal.h"

#include "boites.h"
#include "disques.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using plateforme::px;

namespace {
struct IhmNote : Ihm {
    QStringList messages;
    // The program's own message box, as the main window shows it.
    bool boites = false;
    void message(const QString& texte, int code, const QString& titre) override {
        messages << QStringLiteral("%1|%2|%3").arg(texte).arg(code).arg(titre);
        if (boites) plateforme::boite_message(nullptr, texte, code, titre);
    }
};

QString refus(const QString& nom) {
    return QStringLiteral("Le nom de fichier « ") + nom +
           QStringLiteral(" » ne convient pas : il ne peut être vide ni fait seulement de points ou de "
                          "blancs, ni contenir de caractère de contrôle ni \\ / : * ? \" < > |");
}
} // namespace

class TstFExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Etat> etat_;
    std::unique_ptr<QMainWindow> principale_;
    std::unique_ptr<FenetresRecherche> fenetres_;
    IhmNote ihm_;

    template <typename W> static W* c(QDialog* d, const QString& nom) {
        W* w = d->findChild<W*>(nom);
        if (!w) qWarning("no control %s", qPrintable(nom));
        return w;
    }
    static QCheckBox* op1(QDialog* d, int i) { return c<QCheckBox>(d, QStringLiteral("op1_%1").arg(i)); }
    static void cliquer(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void montrer(const std::function<void(QDialog*)>& action) {
        modal::pendant(*fenetres_, *etat_, Dialogue::f_export, action);
    }
    EtatRecherche& r() { return etat_rech(*etat_); }
    // "dans " and the folder as Label3 shows it: whole when it fits the
    // label's visible width, otherwise cut in its middle, so that its start
    // and its end, the folder the file goes to, stay readable; the whole
    // of it in the label's tip.
    static void dossier_montre(QDialog* d, const QString& dossier, const QString& fin = QString()) {
        auto* l = c<QLabel>(d, "Label3");
        const QString attendu = QStringLiteral("dans ") + dossier;
        const QString vu = vu::texte(l);
        QCOMPARE(vu, l->text());
        const int largeur = l->geometry().intersected(d->rect()).width();
        const QFontMetricsF m(l->font());
        QVERIFY2(m.horizontalAdvance(vu) <= largeur, qPrintable(vu));
        if (m.horizontalAdvance(attendu) <= largeur) {
            QCOMPARE(vu, attendu);
        } else {
            const QStringList bouts = vu.split(QChar(0x2026));
            QCOMPARE(bouts.size(), 2);
            QVERIFY2(bouts[0].startsWith(QStringLiteral("dans ")) && attendu.startsWith(bouts[0]),
                     qPrintable(vu));
            QVERIFY2(attendu.endsWith(bouts[1]), qPrintable(vu));
            // At least the last folder whole.
            const QString bout =
                fin.isEmpty() ? QLatin1Char('\\') + dossier.section(QLatin1Char('\\'), -2) : fin;
            QVERIFY2(bouts[1].endsWith(bout), qPrintable(vu));
        }
        QCOMPARE(vu::texte(l->toolTip()), attendu);
    }

  private slots:
    void init() {
        etat_ = std::make_unique<Etat>();
        ihm_.messages.clear();
        etat_->ihm = &ihm_;
        etat_->rep_data = plateforme::Disques::courant().windows(dir_.path()) + '\\';
        etat_->rep_uti = etat_->rep_data + QStringLiteral("uti\\");
        principale_ = std::make_unique<QMainWindow>();
        principale_->setGeometry(100, 100, 800, 600);
        principale_->show();
        fenetres_ = std::make_unique<FenetresRecherche>(*etat_, principale_.get());
    }
    void cleanup() {
        fenetres_.reset();
        principale_.reset();
        etat_.reset();
    }

    void premiere_presentation() {
        etat_->dial_ret = 9;
        montrer([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Exporte sélection"));
            QCOMPARE(d->size(), QSize(px(5130), px(3255)));
            dossier_montre(d, etat_->rep_uti);
            // The name's box, wider than designed where eight letters need
            // it: the extension, its frame's end and the folder's label move
            // by as much; the folder's label keeps its end.
            const int en_plus = c<QLineEdit>(d, "exp_name")->width() - px(675);
            QVERIFY(en_plus >= 0);
            QCOMPARE(c<QLineEdit>(d, "exp_name")->geometry(),
                     plateforme::rect_twips(60, 60, 675, 195).adjusted(0, 0, en_plus, 0));
            QCOMPARE(c<QFrame>(d, "Picture1")->geometry(),
                     plateforme::rect_twips(1020, 120, 1095, 375).adjusted(0, 0, en_plus, 0));
            QCOMPARE(c<QLabel>(d, "ext")->geometry(),
                     plateforme::rect_twips(720, 60, 315, 195).translated(en_plus, 0));
            QCOMPARE(c<QLabel>(d, "Label3")->geometry(),
                     plateforme::rect_twips(2280, 195, 2895, 195).adjusted(en_plus, 0, 0, 0));
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            const QList<bool> coches{false, true, true, true, false, false, false, false};
            for (int i = 0; i < 8; ++i) {
                QCOMPARE(op1(d, i)->isChecked(), coches[i]);
                QCOMPARE(op1(d, i)->isVisible(), i < 5);
            }
            QCOMPARE(op1(d, 4)->text(), QStringLiteral("Nom Français"));
            // As high as the step between boxes, so the box shows whole.
            QCOMPARE(op1(d, 4)->geometry(), plateforme::rect_twips(180, 1320, 1500, 240));
            QCOMPARE(c<QGroupBox>(d, "Frame3")->geometry(), plateforme::rect_twips(300, 960, 1875, 1815));
            QVERIFY(c<QRadioButton>(d, "op2_1")->isChecked());
            QCOMPARE(c<QRadioButton>(d, "op2_1")->text(), QStringLiteral("Tab"));
            QVERIFY(c<QRadioButton>(d, "op3_0")->isChecked());
            QCOMPARE(c<QLineEdit>(d, "exp_name")->text(), QStringLiteral("Export"));
            QCOMPARE(c<QLabel>(d, "ext")->text(), QStringLiteral(".txt"));
            // The focus opens on "Annuler", and Tab goes on to "Ok".
            QCOMPARE(d->focusWidget(), c<QPushButton>(d, "bout_annul"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), c<QPushButton>(d, "bout_ok"));
            cliquer(c<QPushButton>(d, "bout_annul"));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(etat_->dial_ret, qint16(0));
    }

    void ok_refuse_puis_accepte() {
        etat_->dial_ret = 7;
        montrer([&](QDialog* d) {
            for (int i : {1, 2, 3})
                cliquer(op1(d, i));
            QCOMPARE(r().exp.op1, (std::array<qint16, 8>{0, 0, 0, 0, 0, 0, 0, 0}));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(d->isVisible());
            QVERIFY(c<QLabel>(d, "avertiss")->isVisible());
            QCOMPARE(c<QLabel>(d, "avertiss")->text(),
                     QStringLiteral("  Vous devez sélectionner au moins une option"));
            QCOMPARE(etat_->dial_ret, qint16(7));
            // Any field box clicked hides the warning, ticked or not.
            cliquer(op1(d, 4));
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            cliquer(op1(d, 4));
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(c<QLabel>(d, "avertiss")->isVisible());
            cliquer(op1(d, 0));
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(etat_->dial_ret, qint16(-1));
        QCOMPARE(r().exp.op1, (std::array<qint16, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
        // The next showing keeps the ticks and hides the warning again.
        r().avertiss = true;
        montrer([&](QDialog* d) {
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            QVERIFY(op1(d, 0)->isChecked());
            QVERIFY(!op1(d, 1)->isChecked());
            d->close();
        });
    }

    void choix_gardes() {
        montrer([&](QDialog* d) {
            cliquer(c<QRadioButton>(d, "op3_2"));
            QCOMPARE(c<QLabel>(d, "ext")->text(), QStringLiteral(".xls"));
            cliquer(c<QRadioButton>(d, "op2_2"));
            auto* nom = c<QLineEdit>(d, "exp_name");
            nom->selectAll();
            QTest::keyClicks(nom, QStringLiteral("plantation"));
            QCOMPARE(nom->text(), QStringLiteral("plantati"));
            cliquer(c<QPushButton>(d, "bout_ok"));
        });
        QCOMPARE(etat_->dial_ret, qint16(-1));
        QCOMPARE(r().exp.ext, QStringLiteral(".xls"));
        QCOMPARE(r().exp.exp_name, QStringLiteral("plantati"));
        QCOMPARE(r().exp.op2, (std::array<bool, 3>{false, false, true}));
        montrer([&](QDialog* d) {
            QVERIFY(c<QRadioButton>(d, "op3_2")->isChecked());
            QVERIFY(!c<QRadioButton>(d, "op3_0")->isChecked());
            QCOMPARE(c<QLabel>(d, "ext")->text(), QStringLiteral(".xls"));
            QVERIFY(c<QRadioButton>(d, "op2_2")->isChecked());
            QCOMPARE(c<QLineEdit>(d, "exp_name")->text(), QStringLiteral("plantati"));
            cliquer(c<QRadioButton>(d, "op3_1"));
            QCOMPARE(c<QLabel>(d, "ext")->text(), QStringLiteral(".doc"));
            cliquer(c<QPushButton>(d, "bout_annul"));
        });
        QCOMPARE(etat_->dial_ret, qint16(0));
        // The choices live on after "Annuler", as the controls stay as left.
        QCOMPARE(r().exp.ext, QStringLiteral(".doc"));
    }

    // A name that names no file of the user folder: the message, and the
    // dialog stays open with the name until it is mended.
    void nom_refuse() {
        etat_->dial_ret = 3;
        montrer([&](QDialog* d) {
            // Enter goes to the button with the focus, which the activation
            // gives to "Annuler": the user clicks into the name first.
            QVERIFY(QTest::qWaitForWindowActive(d));
            auto* nom = c<QLineEdit>(d, "exp_name");
            QTest::mouseClick(nom, Qt::LeftButton);
            QCOMPARE(d->focusWidget(), nom);
            nom->selectAll();
            QTest::keyClicks(nom, QStringLiteral("../a*b"));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(d->isVisible());
            QCOMPARE(nom->text(), QStringLiteral("../a*b"));
            QCOMPARE(
                ihm_.messages,
                QStringList{"Le nom de fichier « ../a*b » ne convient pas : il ne peut être vide ni fait "
                            "seulement de points ou de blancs, ni contenir de caractère de contrôle ni "
                            "\\ / : * ? \" < > ||16|Erreur"});
            QCOMPARE(etat_->dial_ret, qint16(3));
            QTest::mouseClick(nom, Qt::LeftButton);
            nom->selectAll();
            QTest::keyClicks(nom, QStringLiteral(".."));
            QTest::keyClick(nom, Qt::Key_Return);
            QVERIFY(d->isVisible());
            QCOMPARE(ihm_.messages.size(), 2);
            QVERIFY(ihm_.messages[1].startsWith("Le nom de fichier « .. » ne convient pas"));
            // No name column: the warning, and no message about the name.
            for (int i : {1, 2, 3})
                cliquer(op1(d, i));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(c<QLabel>(d, "avertiss")->isVisible());
            QCOMPARE(ihm_.messages.size(), 2);
            cliquer(op1(d, 1));
            nom->selectAll();
            QTest::keyClicks(nom, QStringLiteral("ab"));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(etat_->dial_ret, qint16(-1));
        QCOMPARE(r().exp.exp_name, QStringLiteral("ab"));
        QCOMPARE(ihm_.messages.size(), 2);
    }

    // A name of eight letters, the longest that can be typed, shows whole
    // with the cursor at its end, wide letters too, and its extension after
    // it; so does the design's name.
    void nom_entier_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("abcdefgh") << QStringLiteral("abcdefgh");
        QTest::newRow("WWWWWWWW") << QStringLiteral("WWWWWWWW");
        QTest::newRow("@@@@@@@@") << QStringLiteral("@@@@@@@@");
        QTest::newRow("Export") << QStringLiteral("Export");
    }
    void nom_entier() {
        QFETCH(QString, nom);
        montrer([&](QDialog* d) {
            auto* z = c<QLineEdit>(d, "exp_name");
            QTest::mouseClick(z, Qt::LeftButton);
            z->selectAll();
            QTest::keyClicks(z, nom);
            // Eight letters at most.
            if (nom.size() == 8) QTest::keyClicks(z, QStringLiteral("xyz"));
            QCOMPARE(z->text(), nom);
            QCOMPARE(z->cursorPosition(), z->text().size());
            const QString cache = vu::zone_cachee(z);
            QVERIFY2(cache.isEmpty(), qPrintable(cache));
            // Still inside its frame, the extension whole after it.
            auto* ext = c<QLabel>(d, "ext");
            QVERIFY(c<QFrame>(d, "Picture1")->contentsRect().contains(z->geometry()));
            QVERIFY(ext->geometry().left() >= z->geometry().right() - 1);
            QVERIFY(c<QFrame>(d, "Picture1")->contentsRect().contains(ext->geometry()));
            for (const char* e : {".txt", ".doc", ".xls"})
                QVERIFY(ext->fontMetrics().horizontalAdvance(QLatin1String(e)) <=
                        ext->contentsRect().width());
            d->close();
        });
        QCOMPARE(r().exp.exp_name, nom);
    }

    // A name that looks like markup, or of blanks only: the message shows
    // it as typed, with the whole of its text, and the dialog stays open.
    void nom_montre_tel_quel_data() { vu::noms_refuses(); }
    void nom_montre_tel_quel() {
        QFETCH(QString, nom);
        ihm_.boites = true;
        etat_->dial_ret = 3;
        montrer([&](QDialog* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            auto* champ = c<QLineEdit>(d, "exp_name");
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClicks(champ, nom);
            QCOMPARE(champ->text(), nom);
            vu::BoiteAttendue boite;
            cliquer(c<QPushButton>(d, "bout_ok"));
            QCOMPARE(boite.vues, 1);
            QCOMPARE(boite.montre, refus(nom));
            QCOMPARE(boite.format, Qt::PlainText);
            QVERIFY(d->isVisible());
            QCOMPARE(champ->text(), nom);
            cliquer(c<QPushButton>(d, "bout_annul"));
        });
        QCOMPARE(etat_->dial_ret, qint16(0));
    }

    // The folder the file goes to, cut in its middle when it is too long,
    // and shown as it is even when it looks like markup.
    void dossier_data() {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("fin");
        QTest::newRow("série")
            << QStringLiteral(
                   "C:\\Documents and Settings\\Enseignant\\Mes documents\\Tavelo\\build\\exemple\\uti\\3\\")
            << QStringLiteral("\\exemple\\uti\\3\\");
        QTest::newRow("utilisateur")
            << QStringLiteral("C:\\Documents and Settings\\Enseignant\\Mes documents\\Tavelo\\exemple\\uti\\")
            << QStringLiteral("\\exemple\\uti\\");
        QTest::newRow("d'un seul mot")
            << QStringLiteral("C:\\") + QString(60, QLatin1Char('x')) + QStringLiteral("\\uti\\")
            << QStringLiteral("x\\uti\\");
        QTest::newRow("balises") << QStringLiteral("C:\\<b>gras</b>\\uti\\") << QString();
        QTest::newRow("court") << QStringLiteral("C:\\uti\\") << QString();
    }
    void dossier() {
        QFETCH(QString, dossier);
        QFETCH(QString, fin);
        etat_->rep_uti = dossier;
        montrer([&](QDialog* d) {
            dossier_montre(d, dossier, fin);
            d->close();
        });
        if (QTest::currentTestFailed()) return;
        // Each showing tells the folder of the moment.
        etat_->rep_uti = dossier + QStringLiteral("7\\");
        montrer([&](QDialog* d) {
            dossier_montre(d, etat_->rep_uti, fin.isEmpty() ? fin : fin + QStringLiteral("7\\"));
            d->close();
        });
    }

    // The mouse on the folder's label: a tip of "dans " and the folder that
    // fits the screen shows on one line; a longer one is wrapped within the
    // screen.
    void bulle_du_dossier_data() {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<bool>("une_ligne");
        QTest::newRow("court") << QStringLiteral("C:\\Tavelo\\Utilisateur\\Annuelle\\uti\\") << true;
        QTest::newRow("utilisateur")
            << QStringLiteral("C:\\Documents and Settings\\Enseignant\\Mes documents\\Tavelo\\exemple\\uti\\")
            << true;
        QString long_dossier = QStringLiteral("C:\\");
        for (int i = 1; i <= 40; ++i)
            long_dossier += QStringLiteral("Dossier_d_exportation_%1\\").arg(i);
        QTest::newRow("plus large que l'écran") << long_dossier << false;
    }
    void bulle_du_dossier() {
        QFETCH(QString, dossier);
        QFETCH(bool, une_ligne);
        etat_->rep_uti = dossier;
        montrer([&](QDialog* d) {
            auto* l = c<QLabel>(d, "Label3");
            QLabel* bulle = vu::survoler(l, QPoint(10, l->height() / 2));
            QVERIFY(bulle);
            QCOMPARE(vu::texte(bulle->text()), QStringLiteral("dans ") + dossier);
            const QRect ecran = l->screen()->geometry();
            QVERIFY(ecran.contains(bulle->geometry()));
            const int ligne = bulle->fontMetrics().lineSpacing();
            QVERIFY2(une_ligne ? bulle->height() < 2 * ligne : bulle->height() > 3 * ligne,
                     qPrintable(QStringLiteral("%1 pixels high, %2 a line").arg(bulle->height()).arg(ligne)));
            QToolTip::hideText();
            d->close();
        });
    }

    void fermetures() {
        etat_->dial_ret = -1;
        montrer([&](QDialog* d) { d->close(); });
        QCOMPARE(etat_->dial_ret, qint16(0));
        etat_->dial_ret = -1;
        montrer([&](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(etat_->dial_ret, qint16(0));
        QVERIFY(!fenetres_->existante(Dialogue::f_export)->isVisible());
    }

    void mode_creation() {
        etat_->export_visible[5] = etat_->export_visible[6] = etat_->export_visible[7] = true;
        etat_->rep_uti += QStringLiteral("3\\");
        etat_->dial_ret = 4;
        montrer([&](QDialog* d) {
            dossier_montre(d, etat_->rep_uti);
            auto* cadre = c<QGroupBox>(d, "Frame3");
            QRect precedente = op1(d, 4)->geometry();
            for (int i = 5; i <= 7; ++i) {
                QCheckBox* b = op1(d, i);
                QVERIFY(b->isVisible());
                QVERIFY(!b->isChecked());
                // One below the other under "Nom Français", inside the frame.
                QVERIFY(b->geometry().top() >= precedente.bottom());
                QCOMPARE(b->geometry().left(), precedente.left());
                QVERIFY(cadre->rect().contains(b->geometry()));
                precedente = b->geometry();
            }
            // Its caption shows on two lines, whole.
            QCOMPARE(op1(d, 7)->text(), QStringLiteral("Sauf fiches\ncomplètes"));
            for (int i = 4; i <= 7; ++i)
                QVERIFY(op1(d, i)->sizeHint().width() <= op1(d, i)->width());
            const QFontMetrics m(op1(d, 7)->font());
            QVERIFY(m.boundingRect(QRect(0, 0, 1000, 1000), 0, op1(d, 7)->text()).height() <=
                    op1(d, 7)->height());
            QVERIFY(d->rect().contains(cadre->geometry()));
            // The photo boxes alone are no name column.
            for (int i : {1, 2, 3})
                cliquer(op1(d, i));
            cliquer(op1(d, 5));
            cliquer(op1(d, 6));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(d->isVisible());
            QVERIFY(c<QLabel>(d, "avertiss")->isVisible());
            cliquer(op1(d, 7));
            QVERIFY(!c<QLabel>(d, "avertiss")->isVisible());
            cliquer(op1(d, 2));
            cliquer(c<QPushButton>(d, "bout_ok"));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(etat_->dial_ret, qint16(-1));
        QCOMPARE(r().exp.op1, (std::array<qint16, 8>{0, 0, 1, 0, 0, 1, 1, 1}));
    }
};

QTEST_MAIN(TstFExport)
#include "tst_f_export.moc"
