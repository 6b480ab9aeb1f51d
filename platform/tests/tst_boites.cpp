// Message and input boxes: their texts, answers and size.
#include "boites.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TstBoites : public QObject {
    Q_OBJECT

    // Runs f on the modal box once it shows.
    template <typename F> static void quand_visible(F f) {
        auto* t = new QTimer;
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [t, f] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                t->stop();
                t->deleteLater();
                f(d);
            }
        });
        t->start();
    }

  private slots:
    // The box is wide enough for its title in bold, with room for the title
    // bar's icon and buttons, and shows its prompt whole on one line.
    void saisie_assez_large_data() {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("invite");
        QTest::newRow("fiches") << "Imprime fiches"
                                << "de - à ... (0=annul)";
        QTest::newRow("titre long") << "Impression des fiches de la sélection en cours"
                                    << "de - à";
        QTest::newRow("invite longue") << "Fiches"
                                       << "Numéros de la première et de la dernière fiche (0=annul)";
    }
    void saisie_assez_large() {
        QFETCH(QString, titre);
        QFETCH(QString, invite);
        int largeur = 0, largeur_etiquette = 0, besoin_titre = 0, besoin_invite = 0;
        QString titre_vu, invite_vue;
        quand_visible([&](QDialog* d) {
            QFont gras = d->font();
            gras.setBold(true);
            const QFontMetrics m(gras);
            besoin_titre = m.horizontalAdvance(titre) + 8 * m.height();
            largeur = d->width();
            titre_vu = d->windowTitle();
            auto* etiquette = d->findChild<QLabel*>();
            invite_vue = etiquette->text();
            largeur_etiquette = etiquette->width();
            besoin_invite = etiquette->fontMetrics().horizontalAdvance(invite);
            auto* champ = d->findChild<QLineEdit*>();
            champ->selectAll();
            QTest::keyClicks(champ, "3-7");
            QTest::keyClick(champ, Qt::Key_Return);
        });
        const QString r = plateforme::boite_saisie(nullptr, invite, titre, QStringLiteral("1- 3"));
        QCOMPARE(r, QString("3-7"));
        QCOMPARE(titre_vu, titre);
        QCOMPARE(invite_vue, invite);
        QVERIFY2(largeur >= besoin_titre,
                 qPrintable(QStringLiteral("%1 < %2").arg(largeur).arg(besoin_titre)));
        QVERIFY(largeur_etiquette >= besoin_invite);
        QVERIFY(largeur <= QGuiApplication::primaryScreen()->availableGeometry().width());
    }

    void saisie_annulee() {
        quand_visible([](QDialog* d) { d->reject(); });
        QCOMPARE(plateforme::boite_saisie(nullptr, "x", "y", "defaut"), QString());
    }

    void message_et_icone() {
        QString texte, titre;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        quand_visible([&](QDialog* d) {
            auto* b = qobject_cast<QMessageBox*>(d);
            texte = b->text();
            titre = b->windowTitle();
            icone = b->icon();
            b->accept();
        });
        plateforme::boite_message(nullptr, "l'imprimante est introuvable !", 16, "Erreur");
        QCOMPARE(texte, QString("l'imprimante est introuvable !"));
        QCOMPARE(titre, QString("Erreur"));
        QCOMPARE(icone, QMessageBox::Critical);
    }
};

QTEST_MAIN(TstBoites)
#include "tst_boites.moc"
