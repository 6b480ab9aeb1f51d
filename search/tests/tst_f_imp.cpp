// The selection printing dialog driven as a user does: the description it
// shows, the focus and tab order, an edited text reaching the printout, and
// the ways to close it.
#include "modal.h"

#include "../../base/tests/jeu_listes.h"
#include "etat_recherche.h"
#include "impression_sel.h"
#include "selection.h"
#include "twips.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Keeps the journal of the last document given to imprimer, replacing any earlier one, and answers
// 0 without printing.
struct IhmImprimante : jeu::IhmTemoin {
    QStringList journal;
    int imprimer(const plateforme::Impression& doc) override {
        journal = doc.journal();
        return 0;
    }
};
} // namespace

class TstFImp : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Held by unique_ptr so that init rebuilds each one for every test, temporary folder included.
    std::unique_ptr<Etat> etat_;
    std::unique_ptr<IhmImprimante> ihm_;
    std::unique_ptr<Recherche> recherche_;
    std::unique_ptr<QMainWindow> principale_;
    std::unique_ptr<FenetresRecherche> fenetres_;

    static QPlainTextEdit* texte(QDialog* d) {
        return d->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    }
    static QPushButton* bouton(QDialog* d, int i) {
        return d->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    }
    void montrer(const std::function<void(QDialog*)>& action) {
        modal::pendant(*fenetres_, *etat_, Dialogue::f_imp, action);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        etat_ = std::make_unique<Etat>();
        ihm_ = std::make_unique<IhmImprimante>();
        recherche_ = std::make_unique<Recherche>();
        // The state points to the interface and the search before jeu::preparer fills it from the
        // temporary folder.
        etat_->ihm = ihm_.get();
        etat_->recherche = recherche_.get();
        jeu::preparer(*etat_, *dir_);
        charge_idx_genre(*etat_);
        remp_liste_gen(*etat_, 0, 1);
        principale_ = std::make_unique<QMainWindow>();
        principale_->setGeometry(50, 50, 900, 700);
        principale_->show();
        fenetres_ = std::make_unique<FenetresRecherche>(*etat_, principale_.get());
        // Two criteria make a description of two lines.
        etat_->op1[1] = 1;
        etat_->lib_crit[2] = {"Port", "dressé", "étalé"};
        // Value 2 of criterion 2 is "étalé", giving "Port = étalé"; with op1[1] ticked,
        // crit_multi[24][2] picks "doubles" for criterion 24.
        etat_->crit_val[2] = 2;
        etat_->lib_crit[24] = {"Fleurs", "simples", "doubles"};
        etat_->crit_multi[24][2] = 1;
    }
    // Windows first, then the state, then the objects the state points to, then the folder.
    void cleanup() {
        fenetres_.reset();
        principale_.reset();
        etat_.reset();
        recherche_.reset();
        ihm_.reset();
        dir_.reset();
    }

    void presentation() {
        // 3 is a sentinel; "Annule" must set dial_ret to 0.
        etat_->dial_ret = 3;
        montrer([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Imprime sélection"));
            QCOMPARE(d->size(), QSize(plateforme::px(5925), plateforme::px(3750)));
            QCOMPARE(texte(d)->toPlainText(), QStringLiteral("Port = étalé\nFleurs = doubles\n"));
            QVERIFY(!texte(d)->isReadOnly());
            QCOMPARE(texte(d)->geometry(), plateforme::rect_twips(240, 540, 5415, 2235));
            QCOMPARE(bouton(d, 0)->text(), QStringLiteral("Annule"));
            QCOMPARE(bouton(d, 1)->text(), QStringLiteral("Ok"));
            // The focus opens in the text; Tab goes to "Annule", then "Ok".
            QCOMPARE(d->focusWidget(), texte(d));
            QTest::keyClick(texte(d), Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), bouton(d, 0));
            QTest::keyClick(bouton(d, 0), Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), bouton(d, 1));
            QTest::mouseClick(bouton(d, 0), Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(etat_->dial_ret, qint16(0));
    }

    void texte_modifie_imprime() {
        // Setting the first field of entries 1 and 4 to -1 before remp_liste_sel gives a printout
        // that lists Begonia and Celosia.
        for (int i : {1, 4})
            etat_->sel[size_t(i)][0] = -1;
        remp_liste_sel(*etat_);
        montrer([&](QDialog* d) {
            // Ctrl+End goes past the description's last newline, so the typed text becomes a third
            // line.
            QTest::keyClick(texte(d), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(texte(d), QStringLiteral("pour le parc"));
            QTest::keyClick(texte(d), Qt::Key_Return);
            QTest::mouseClick(bouton(d, 1), Qt::LeftButton);
        });
        QCOMPARE(etat_->dial_ret, qint16(-1));
        // The kept text has "\r\n" line ends where the dialog showed "\n".
        QCOMPARE(etat_rech(*etat_).Text1,
                 QStringLiteral("Port = étalé\r\nFleurs = doubles\r\npour le parc\r\n"));
        imp_sel(*etat_);
        // Entries 0 to 7 are the font, two empty lines, the three text lines and two more empty
        // lines; entries 8 to 11 are the two selected plants.
        QCOMPARE(ihm_->journal.mid(0, 8), (QStringList{"police arial 12", "1|", "1|", "1|Port = étalé",
                                                       "1|Fleurs = doubles", "1|pour le parc", "1|", "1|"}));
        QCOMPARE(ihm_->journal.mid(8, 4), (QStringList{"10|Begonia", "15|Begonia semperflorens", "10|Celosia",
                                                       "15|Celosia argentea"}));
        // Shown again, the dialog starts from the description once more.
        montrer([&](QDialog* d) {
            QCOMPARE(texte(d)->toPlainText(), QStringLiteral("Port = étalé\nFleurs = doubles\n"));
            QCOMPARE(d->focusWidget(), texte(d));
            d->close();
        });
    }

    void fermetures() {
        etat_->dial_ret = -1;
        montrer([&](QDialog* d) { d->close(); });
        QCOMPARE(etat_->dial_ret, qint16(0));
        etat_->dial_ret = -1;
        // Escape cancels even with the key sent to "Ok".
        montrer([&](QDialog* d) { QTest::keyClick(bouton(d, 1), Qt::Key_Escape); });
        QCOMPARE(etat_->dial_ret, qint16(0));
        etat_->dial_ret = 0;
        // Space presses "Ok", which gives -1, unlike the 0 set just before.
        montrer([&](QDialog* d) { QTest::keyClick(bouton(d, 1), Qt::Key_Space); });
        QCOMPARE(etat_->dial_ret, qint16(-1));
    }
};

QTEST_MAIN(TstFImp)
#include "tst_f_imp.moc"
