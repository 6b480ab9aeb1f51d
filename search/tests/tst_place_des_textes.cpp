// The sample data set's texts in the boxes of the designs, in the program
// started on it: every observation text of every plant in its label, every
// criterion value beside its check box's mark on every tab, and the tabs'
// hover lists on the window's bottom line. A text the box can hold shows
// whole; the hover lists too long for the line are named and measured.
#include "../../base/tests/exemple.h"
#include "controles.h"
#include "demarrage.h"
#include "etat_recherche.h"
#include "f_MDI.h"
#include "fenetres_recherche.h"
#include "fiche.h"
#include "multicritere.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether the label's text, wrapped as the label wraps it, fits its height.
bool tient(const QLabel* l) {
    return l->heightForWidth(l->width()) <= l->height();
}

// Width left to a check box's caption by the style's mark and its spacing.
int place_legende(QCheckBox* c) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = c->text();
    return c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width();
}

} // namespace

class TstPlaceDesTextes : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString echec = dir_.preparer();
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
    }
    void cleanupTestCase() { dir_.quitter(); }

    void observations() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        auto* obs1 = p.mdi->findChild<QLabel*>("l_obs_1");
        auto* obs2 = p.mdi->findChild<QLabel*>("l_obs_2");
        QVERIFY(obs1 && obs2);
        QStringList coupes;
        bool vodka = false;
        for (qint16 i = 1; i <= e.nb_esp; ++i) {
            e.esp_cour = i;
            charge_fiche(e);
            QCOMPARE(obs1->text(), e.panneau.l_obs[1]);
            QCOMPARE(obs2->text(), e.panneau.l_obs[2]);
            for (const QLabel* l : {obs1, obs2})
                if (!tient(l))
                    coupes << QStringLiteral("%1 %2: %3 > %4")
                                  .arg(i)
                                  .arg(l->objectName())
                                  .arg(l->heightForWidth(l->width()))
                                  .arg(l->height());
            if (e.rec_esp.variete[1].trimmed() == QStringLiteral("'Cocktail Vodka'")) {
                // The longest first text of the sample, 446 characters.
                vodka = true;
                QCOMPARE(obs1->text().size(), 446);
                QVERIFY(obs1->text().endsWith(QStringLiteral("la pourriture du collet.")));
                QVERIFY(tient(obs1));
            }
        }
        QVERIFY(vodka);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral("; "))));
    }

    void cases_et_survol() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        QWidget* rech = p.fenetres->fenetre(Dialogue::f_rech);
        auto* mess = rech->findChild<QLabel*>("mess");
        QStringList coupees, legendes, listes_longues;
        for (int t = 1; t <= 10; ++t) {
            if (e.lab_ongl[size_t(t)].trimmed().isEmpty()) continue;
            lab_ongl_Click(e, t);
            p.fenetres->rafraichir(Dialogue::f_rech);
            for (QCheckBox* c : rech->findChildren<QCheckBox*>(QRegularExpression("^Coche"))) {
                if (c->isHidden() || c->parentWidget()->isHidden()) continue;
                legendes << c->text();
                if (c->fontMetrics().horizontalAdvance(c->text()) > place_legende(c))
                    coupees << QStringLiteral("%1 (%2 > %3)")
                                   .arg(c->text())
                                   .arg(c->fontMetrics().horizontalAdvance(c->text()))
                                   .arg(place_legende(c));
            }
            // The hover list of the tab, over the top of its label.
            lab_ongl_MouseMove(e, t, 0);
            p.fenetres->rafraichir(Dialogue::f_rech);
            const QString liste = etat_rech(e).f_rech.mess;
            QVERIFY(liste.size() > 2);
            // Every list shows whole on its line, or, too long for it, up to
            // its last whole title that fits, then an ellipsis.
            QVERIFY(mess->fontMetrics().horizontalAdvance(mess->text()) <= mess->contentsRect().width());
            if (mess->text() != liste) {
                listes_longues << e.lab_ongl[size_t(t)].trimmed();
                QVERIFY2(mess->text().endsWith(QStringLiteral(", ") + QChar(0x2026)),
                         qPrintable(mess->text()));
                const QString debut = mess->text().chopped(3);
                QVERIFY2(liste.startsWith(debut + QStringLiteral(", ")), qPrintable(mess->text()));
            }
        }
        // The two captions that the window cut.
        QVERIFY(legendes.contains(QString::fromUtf8("suppression des fleurs fanées")));
        QVERIFY(legendes.contains(QString::fromUtf8("plante à tubercule ou rhizome")));
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join(QStringLiteral("; "))));
        // What the line of 4515 twips cannot hold even in the narrowest font:
        // these tabs name more criteria, or longer ones.
        QCOMPARE(listes_longues, (QStringList{QString::fromUtf8("Aérien"), QStringLiteral("Culture")}));
    }
};

QTEST_MAIN(TstPlaceDesTextes)
#include "tst_place_des_textes.moc"
