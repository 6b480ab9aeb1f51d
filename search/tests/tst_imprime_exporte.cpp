// Printing and exporting from the menus of the started program: a
// selection made by hand exported through the dialog, one made of marks
// printed into a PDF file read back with pdftotext, and a range of sheets
// printed in the authoring mode.
#include "../../base/tests/jeu_complet.h"
#include "modal.h"

#include "demarrage.h"
#include "etat_recherche.h"
#include "f_MDI.h"
#include "imprimante.h"
#include "liste_box.h"
#include "selection.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

class TstImprimeExporte : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;
    std::unique_ptr<Programme> p_;

    plateforme::ListeBox* liste(const char* nom, int page) {
        return p_->mdi->findChild<plateforme::ListeBox*>(
            QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(page));
    }
    void cliquer(plateforme::ListeBox* l, int ligne, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, m, l->visualItemRect(l->item(ligne)).center());
    }
    template <typename W> static void cliquer(QDialog* d, const char* nom) {
        W* w = d->findChild<W*>(QLatin1String(nom));
        QVERIFY2(w, nom);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    // Plants 1 to 3 selected, and the selection page rebuilt.
    void selectionner_trois() {
        Etat& e = p_->etat;
        for (int i = 1; i <= 3; ++i)
            e.sel[size_t(i)][0] = -1;
        e.recherche->remp_liste_sel(e);
    }
    // The pages of a PDF as pdftotext reads them: their lines that are not
    // blank, with their blanks folded.
    static QList<QStringList> pages_pdf(const QString& pdf) {
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        if (!t.waitForFinished(30000)) return {};
        QList<QStringList> pages;
        for (const QString& page : QString::fromUtf8(t.readAllStandardOutput()).split(QLatin1Char('\f'))) {
            QStringList lignes;
            for (const QString& l : page.split(QLatin1Char('\n')))
                if (!l.trimmed().isEmpty()) lignes << l.simplified();
            if (!lignes.isEmpty()) pages << lignes;
        }
        return pages;
    }
    // Where the first line of text stands on each page of a PDF: the least
    // top of its words, in points.
    static QList<double> hauts_des_pages(const QString& pdf) {
        QProcess t;
        t.start("pdftotext", {"-tsv", pdf, "-"});
        if (!t.waitForFinished(60000)) return {};
        QMap<int, double> hauts;
        for (const QString& l : QString::fromUtf8(t.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // level, page, paragraph, block, line, word, left, top, width, height, conf, text
            const QStringList c = l.split(QLatin1Char('\t'));
            if (c.size() < 12 || c[0] != QLatin1String("5") || c[11].trimmed().isEmpty()) continue;
            const int page = c[1].toInt();
            const double haut = c[7].toDouble();
            hauts[page] = hauts.contains(page) ? qMin(hauts[page], haut) : haut;
        }
        return hauts.values();
    }
    QByteArray lire(const QString& nom) {
        QFile f(dir_->chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

  private slots:
    void init() {
        dir_ = std::make_unique<jeu_complet::Dossier>();
        p_ = std::make_unique<Programme>();
        QVERIFY(Main(*p_, QString()));
    }
    void cleanup() {
        p_.reset();
        dir_.reset();
        qunsetenv("TAVELO_PDF");
    }

    // Begonia holds rex (plant 3) and semperflorens (plant 2); Tagetes
    // patula is plant 1. The species lists give Begonia rex, Begonia
    // semperflorens, Tagetes patula.
    void export_d_une_selection_faite_a_la_main() {
        jeu_complet::Boites boites;
        Etat& e = p_->etat;
        cliquer(liste("liste_esp", 0), 1, Qt::ShiftModifier);
        cliquer(liste("liste_gen", 0), 1);
        cliquer(liste("liste_esp", 0), 0, Qt::ShiftModifier);
        QCOMPARE(e.nb_sel, qint16(2));

        // "Annuler" writes nothing.
        {
            modal::Quand q(*p_->fenetres, Dialogue::f_export,
                           [&](QDialog* d) { cliquer<QPushButton>(d, "bout_annul"); });
            p_->mdi->entree(3, 5)->trigger();
            QVERIFY(q.fait());
        }
        QVERIFY(!QFile::exists(dir_->chemin("uti/Export.txt")));

        modal::Quand q(*p_->fenetres, Dialogue::f_export, [&](QDialog* d) {
            cliquer<QCheckBox>(d, "op1_0");
            cliquer<QCheckBox>(d, "op1_4");
            cliquer<QRadioButton>(d, "op2_2");
            cliquer<QRadioButton>(d, "op3_2");
            cliquer<QPushButton>(d, "bout_ok");
        });
        p_->mdi->entree(3, 5)->trigger();
        QVERIFY(q.fait());
        QCOMPARE(lire("uti/Export.xls"), QByteArray("B\xe9goniac\xe9"
                                                    "es,Begonia,semperflorens,,Plante 2\r\n"
                                                    "Ast\xe9rac\xe9"
                                                    "es,Tagetes,patula,,Plante 1\r\n"));
        // The sheet still shows the current plant.
        QCOMPARE(e.esp_cour, 1);
        QCOMPARE(e.rec_esp.genre[1].trimmed(), QStringLiteral("Tagetes"));
        QVERIFY(boites.textes.isEmpty());
    }

    void impression_d_une_selection_de_marques() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        jeu_complet::Boites boites;
        Etat& e = p_->etat;
        e.sel_manu = 1;
        selectionner_trois();
        QCOMPARE(e.nb_sel, qint16(3));
        // The user looks at Tagetes on the selection page.
        cliquer(liste("liste_gen", 1), 1);
        QCOMPARE(e.esp_cour, 1);

        const QString pdf = dir_->chemin("selection.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        {
            modal::Quand q(*p_->fenetres, Dialogue::f_imp,
                           [&](QDialog* d) { cliquer<QPushButton>(d, "Command1_0"); });
            p_->mdi->entree(3, 1)->trigger();
            QVERIFY(q.fait());
        }
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(e.esp_cour, 1);

        modal::Quand q(*p_->fenetres, Dialogue::f_imp,
                       [&](QDialog* d) { cliquer<QPushButton>(d, "Command1_1"); });
        p_->mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        QVERIFY(boites.textes.isEmpty());
        const QList<QStringList> pages = pages_pdf(pdf);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0], (QStringList{"Sélection personnalisée ...", "Begonia", "Begonia rex",
                                        "Begonia semperflorens", "Tagetes", "Tagetes patula",
                                        "Cédé de création TAVELO 2026 Annuelles"}));
        // Back on the first genus of the page, its first species current.
        QCOMPARE(liste("liste_gen", 1)->currentRow(), 0);
        QCOMPARE(e.esp_cour, 3);
        QCOMPARE(e.fiche.espec.trimmed(), QStringLiteral("rex"));
    }

    // A description typed with lines that the printer breaks over several:
    // the printout's own page breaks come first, so that every page ends
    // with its footer and the printer never breaks a page itself.
    void impression_d_une_description_aux_longues_lignes() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        jeu_complet::Boites boites;
        selectionner_trois();
        QStringList description;
        for (int i = 1; i <= 20; ++i)
            description << QStringLiteral("Ligne %1 : ").arg(i) +
                               QStringLiteral("Floraison abondante de juin aux gelées, ").repeated(5);
        const QString pdf = dir_->chemin("selection.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        modal::Quand q(*p_->fenetres, Dialogue::f_imp, [&](QDialog* d) {
            d->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(description.join('\n'));
            cliquer<QPushButton>(d, "Command1_1");
        });
        p_->mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        QVERIFY(boites.textes.isEmpty());
        const QList<QStringList> pages = pages_pdf(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const QString pied = QStringLiteral("Cédé de création TAVELO 2026 Annuelles");
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].last() == pied,
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(pages[i].last())));
            QCOMPARE(pages[i].count(pied), 1);
        }
        // Nothing lost on the way: the lines of the description in order,
        // then the list.
        QStringList debuts;
        for (const QStringList& page : std::as_const(pages))
            for (const QString& l : page)
                if (l.startsWith(QStringLiteral("Ligne ")))
                    debuts << l.section(QLatin1Char(':'), 0, 0).trimmed();
        QStringList attendus;
        for (int i = 1; i <= 20; ++i)
            attendus << QStringLiteral("Ligne %1").arg(i);
        QCOMPARE(debuts, attendus);
        QCOMPARE(pages.last().mid(pages.last().size() - 6),
                 (QStringList{"Begonia", "Begonia rex", "Begonia semperflorens", "Tagetes", "Tagetes patula",
                              pied}));
    }

    // A description line pasted from a long text, many pages long once
    // printed: it is broken across pages at its printed lines, every page
    // ends with its footer and every later page opens as the printout's
    // later pages do, two blank lines down; the list follows it.
    void impression_d_une_description_de_plusieurs_pages() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        jeu_complet::Boites boites;
        selectionner_trois();
        const int fois = 4000;
        const QString phrase = QStringLiteral("Floraison abondante de juin aux gelées, ");
        const QString pdf = dir_->chemin("selection.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        modal::Quand q(*p_->fenetres, Dialogue::f_imp, [&](QDialog* d) {
            d->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(phrase.repeated(fois));
            cliquer<QPushButton>(d, "Command1_1");
        });
        p_->mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        QVERIFY(boites.textes.isEmpty());

        plateforme::OpImpression police;
        police.genre = plateforme::OpImpression::Police;
        police.nom = QStringLiteral("arial");
        police.taille = 12;
        const qsizetype imprimees = plateforme::Mesureur().lignes(police, phrase.repeated(fois), 1).size();
        QVERIFY2(imprimees > 500, qPrintable(QString::number(imprimees)));
        const QList<QStringList> pages = pages_pdf(pdf);
        // Fifty of its lines on the first page, 51 on every later one, and
        // maybe one page more for the list.
        const qsizetype au_plus = 2 + qCeil((imprimees - 50) / 51.0);
        QVERIFY2(pages.size() >= imprimees / 52 && pages.size() <= au_plus,
                 qPrintable(QStringLiteral("%1 pages, %2 lignes").arg(pages.size()).arg(imprimees)));
        const QString pied = QStringLiteral("Cédé de création TAVELO 2026 Annuelles");
        qsizetype phrases = 0;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].last() == pied,
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(pages[i].last())));
            QCOMPARE(pages[i].count(pied), 1);
            for (const QString& l : pages[i])
                phrases += l.count(QStringLiteral("Floraison"));
        }
        // Nothing lost on the way, and the list after it.
        QCOMPARE(phrases, qsizetype(fois));
        QCOMPARE(pages.last().mid(pages.last().size() - 6),
                 (QStringList{"Begonia", "Begonia rex", "Begonia semperflorens", "Tagetes", "Tagetes patula",
                              pied}));
        const QList<double> hauts = hauts_des_pages(pdf);
        QCOMPARE(hauts.size(), pages.size());
        for (qsizetype i = 1; i < hauts.size(); ++i)
            QVERIFY2(qAbs(hauts[i] - hauts[0]) < 0.5,
                     qPrintable(QStringLiteral("page %1: %2 / %3").arg(i + 1).arg(hauts[i]).arg(hauts[0])));
    }

    // In the authoring mode "&Fiche" asks for a range of plants: the PDF file
    // holds all their sheets, each on its own page, in the order asked.
    void impression_d_une_suite_de_fiches() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QByteArray phcoll = "\"Photographies\"\r\n\"b\"\r\n\"jpg\"\r\n100\r\n288\r\n400\r\n80\r\n";
        for (int i = 0; i < 10; ++i)
            phcoll += QByteArray::number(i) + ",\"Type " + QByteArray::number(i) + "\",0\r\n";
        jeu_complet::ecrire(dir_->chemin("phcoll.ini"), phcoll);
        p_ = std::make_unique<Programme>();
        QVERIFY(Main(*p_, QString()));
        QVERIFY(p_->etat.titre.contains(QStringLiteral("creat.")));
        jeu_complet::Boites boites;

        const QString pdf = dir_->chemin("fiches.pdf");
        qputenv("TAVELO_PDF", pdf.toLocal8Bit());
        QString defaut;
        QTimer t;
        t.setInterval(10);
        connect(&t, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                t.stop();
                defaut = d->textValue();
                d->setTextValue(QStringLiteral("1-3"));
                d->accept();
            }
        });
        t.start();
        p_->mdi->entree(3, 2)->trigger();
        QCOMPARE(defaut, QStringLiteral("1- 3"));
        QVERIFY(boites.textes.isEmpty());
        const QList<QStringList> pages = pages_pdf(pdf);
        const QStringList plantes{"Tagetes patula", "Begonia semperflorens", "Begonia rex"};
        QCOMPARE(pages.size(), plantes.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(
                         QStringLiteral("Caractères morphologiques _______________________________________")),
                     qPrintable(pages[i].join('|')));
            QCOMPARE(pages[i].last(), QStringLiteral("Cédé de création TAVELO 2026 Annuelles ") + plantes[i]);
        }
        QCOMPARE(p_->etat.esp_cour, 3);
    }

    // A PDF file that cannot be made: "&Fiche" says why, by its number, in
    // the message of a failed printout, and leaves nothing behind.
    void pdf_qui_ne_peut_etre_fait_data() {
        QTest::addColumn<QString>("pdf"); // in the data set's folder
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "absent/fiche.pdf"
                                        << "Une erreur N° 76 s'est produite";
        QTest::newRow("a folder of that name") << "uti"
                                               << "Une erreur N° 75 s'est produite";
    }
    void pdf_qui_ne_peut_etre_fait() {
        QFETCH(QString, pdf);
        QFETCH(QString, message);
        QVERIFY(QFileInfo(dir_->chemin("uti")).isDir());
        jeu_complet::Boites boites;
        qputenv("TAVELO_PDF", dir_->chemin(pdf).toLocal8Bit());
        p_->mdi->entree(3, 2)->trigger();
        QCOMPARE(boites.textes, QStringList{message});
        QCOMPARE(boites.titres, QStringList{QStringLiteral("Erreur")});
        QCOMPARE(boites.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(!QFileInfo(dir_->chemin(pdf)).isFile());
        QVERIFY(!QFileInfo::exists(dir_->chemin("absent")));
    }
};

QTEST_MAIN(TstImprimeExporte)
#include "tst_imprime_exporte.moc"
