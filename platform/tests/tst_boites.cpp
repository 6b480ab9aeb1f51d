// Message and input boxes: their texts, answers and size.
#include "boites.h"
#include "texte_vu.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// The tip of a small window of the test, given texte, as it shows when the
// pointer rests on the window; null when it does not show.
static QLabel* bulle_de(QWidget& w, const QString& texte) {
    w.setGeometry(20, 20, 200, 100);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return nullptr;
    plateforme::bulle(&w, texte);
    return vu::survoler(&w, QPoint(10, 10));
}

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

    // Names, paths and record texts go into messages, prompts and tips as
    // the user typed or the files hold them: shown as they are, whatever
    // markup they look like, with their line breaks and blanks.
    void textes_tels_quels_data() {
        QTest::addColumn<QString>("texte");
        const QString refus = QStringLiteral(" » ne convient pas : il ne peut être vide ni fait seulement de "
                                             "points ou de blancs, ni contenir de caractère de contrôle ni "
                                             "\\ / : * ? \" < > |");
        QTest::newRow("a<b") << QStringLiteral("Le nom de fichier « a<b") + refus;
        QTest::newRow("<h1>XY") << QStringLiteral("Le nom de fichier « <h1>XY") + refus;
        QTest::newRow("a<b>c") << QStringLiteral("Le nom de fichier « a<b>c") + refus;
        QTest::newRow("en tête") << QStringLiteral("<h1>XY au début");
        QTest::newRow("entité") << QStringLiteral("Fichier a&lt;b introuvable");
        QTest::newRow("lignes") << QStringLiteral("Une erreur N° 53 s'est produite\n<b>C:\\a  b\\</b>");
        QTest::newRow("esperluette") << QStringLiteral("Semis & bouturage");
    }
    void textes_tels_quels() {
        QFETCH(QString, texte);
        vu::BoiteAttendue message;
        plateforme::boite_message(nullptr, texte, 16, QStringLiteral("Erreur"));
        QCOMPARE(message.vues, 1);
        QCOMPARE(message.montre, texte);
        QCOMPARE(message.format, Qt::PlainText);

        QString invite;
        Qt::TextFormat format = Qt::AutoText;
        quand_visible([&](QDialog* d) {
            const auto* l = d->findChild<QLabel*>();
            invite = vu::texte(l);
            format = l->textFormat();
            d->reject();
        });
        plateforme::boite_saisie(nullptr, texte, QStringLiteral("Fiches"), QString());
        QCOMPARE(invite, texte);
        QCOMPARE(format, Qt::PlainText);

        QWidget w;
        plateforme::bulle(&w, texte);
        QCOMPARE(vu::texte(w.toolTip()), texte);
        // The same tip again changes nothing; an empty one is no tip.
        const QString avant = w.toolTip();
        plateforme::bulle(&w, texte);
        QCOMPARE(w.toolTip(), avant);
        plateforme::bulle(&w, QString());
        QCOMPARE(w.toolTip(), QString());
    }

    // A tip that holds a long folder, which has no blanks, or a long word
    // wraps so that it is never wider than the screen, and still shows its
    // text as it is.
    void bulle_dans_l_ecran_data() {
        QTest::addColumn<QString>("texte");
        QString dossier = QStringLiteral("C:\\");
        for (int i = 1; i <= 40; ++i)
            dossier += QStringLiteral("Dossier_d_exportation_%1\\").arg(i);
        QTest::newRow("dossier") << dossier;
        QTest::newRow("mot long") << QString(400, QLatin1Char('W'));
        QTest::newRow("dossier d'un seul mot")
            << QStringLiteral("C:\\") + QString(300, QLatin1Char('x')) + QStringLiteral("\\uti\\");
        QTest::newRow("balises") << QStringLiteral("C:\\<b>gras</b>\\") + dossier.mid(3);
        QTest::newRow("blancs et lignes") << QStringLiteral("dans  deux\nlignes ") + dossier;
    }
    void bulle_dans_l_ecran() {
        QFETCH(QString, texte);
        QWidget w;
        QLabel* bulle = bulle_de(w, texte);
        QVERIFY(bulle);
        const QRect ecran = w.screen()->geometry();
        QVERIFY2(bulle->width() <= ecran.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(bulle->width()).arg(ecran.width())));
        QVERIFY(ecran.contains(bulle->geometry()));
        // Wrapped on lines, and nothing cut: the label is as large as its text.
        QVERIFY(bulle->height() > 3 * bulle->fontMetrics().height());
        QVERIFY(bulle->sizeHint().width() <= bulle->width());
        QCOMPARE(vu::texte(bulle->text()), texte);
        QToolTip::hideText();
    }

    // A tip whose lines fit the screen's width shows them unwrapped: a
    // short folder on one line, as markup-like text or a sentence of words
    // that spans most of the screen; a text with a line break on its lines.
    void bulle_sans_coupure_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("lignes");
        QTest::newRow("dossier de 40 caractères")
            << QStringLiteral("dans C:\\Tavelo\\Utilisateur\\Annuelle\\uti\\") << 1;
        QTest::newRow("balises") << QStringLiteral("dans C:\\<b>gras</b>\\uti\\") << 1;
        QString phrase = QStringLiteral("Plantes");
        const int ecran = QGuiApplication::primaryScreen()->geometry().width();
        while (QFontMetrics(QToolTip::font()).horizontalAdvance(phrase) < ecran * 3 / 4)
            phrase += QStringLiteral(" de massif");
        QTest::newRow("phrase des trois quarts de l'écran") << phrase << 1;
        QTest::newRow("deux lignes") << QStringLiteral("dans  deux\nlignes C:\\Tavelo\\uti\\") << 2;
    }
    void bulle_sans_coupure() {
        QFETCH(QString, texte);
        QFETCH(int, lignes);
        QWidget w;
        QLabel* bulle = bulle_de(w, texte);
        QVERIFY(bulle);
        QCOMPARE(vu::texte(bulle->text()), texte);
        const QRect ecran = w.screen()->geometry();
        QVERIFY(ecran.contains(bulle->geometry()));
        const QFontMetrics m(bulle->font());
        int large = 0;
        for (const QString& l : texte.split(QLatin1Char('\n')))
            large = qMax(large, m.horizontalAdvance(l));
        QVERIFY2(bulle->width() >= large,
                 qPrintable(QStringLiteral("%1 < %2").arg(bulle->width()).arg(large)));
        QVERIFY2(bulle->height() >= lignes * m.lineSpacing() &&
                     bulle->height() < (lignes + 1) * m.lineSpacing(),
                 qPrintable(
                     QStringLiteral("%1 pixels high, %2 a line").arg(bulle->height()).arg(m.lineSpacing())));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TstBoites)
#include "tst_boites.moc"
