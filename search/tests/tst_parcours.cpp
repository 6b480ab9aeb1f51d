// One user's road through the program started on the sample data set, only
// through its menus and the widgets of its dialogs: an observation search, the
// same result narrowed by a criterion in the "Question ..." dialog, the
// criteria saved, cleared and opened again, the selection printed into a PDF
// file and exported, then printing asked for with nothing selected. What
// each step should give is worked out here from the data files' own bytes.
#include "../../base/tests/exemple.h"
#include "../../base/tests/jeu_complet.h"
#include "modal.h"

#include "demarrage.h"
#include "encodage.h"
#include "f_MDI.h"
#include "liste_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A plant as the data files describe it, in their own bytes.
struct Plante {
    int num = 0;
    int famille = 0;                    // record of famill.dat, 0 for a name
    QByteArray genre, espece, cultivar; // nomenclature 1, blanks trimmed
    qint16 port = 0;                    // single-choice criterion 2
    QString obs1;                       // first observation text
};

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fixed-width text field without the blanks around it.
QByteArray octets_champ(const QByteArray& rec, int offset, int largeur) {
    QByteArray c = rec.mid(offset, largeur);
    while (c.endsWith(' '))
        c.chop(1);
    while (c.startsWith(' '))
        c.remove(0, 1);
    return c;
}

qint16 entier(const QByteArray& rec, int offset) {
    return qint16(quint8(rec[offset]) | (quint8(rec[offset + 1]) << 8));
}

// The leading number of a text, 0 when it does not begin with one.
int nombre(const QByteArray& texte) {
    int n = 0, i = 0;
    while (i < texte.size() && texte[i] == ' ')
        ++i;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
        n = n * 10 + (texte[i] - '0');
    return n;
}

// Plant records of 1224 bytes: family text at 0 (40), genus at 40 (40),
// species at 160 (70), cultivar at 370 (70), criterion c at 780 + 2 (c - 1),
// observation number at 1220. Observation records of 1560 bytes: the first
// text at 0 (600).
QList<Plante> plantes(const QString& data) {
    const QByteArray dat = lire(data + "annu.dat");
    const QByteArray obs = lire(data + "annu.obs");
    QList<Plante> l;
    for (int i = 0; (i + 1) * 1224 <= dat.size(); ++i) {
        const QByteArray r = dat.mid(i * 1224, 1224);
        Plante p;
        p.num = i + 1;
        p.famille = nombre(r.left(40));
        p.genre = octets_champ(r, 40, 40);
        p.espece = octets_champ(r, 160, 70);
        p.cultivar = octets_champ(r, 370, 70);
        p.port = entier(r, 780 + 2 * (2 - 1));
        const int fiche = entier(r, 1220);
        if (fiche > 0) p.obs1 = encodage::depuis_1252(obs.mid((fiche - 1) * 1560, 600));
        l << p;
    }
    return l;
}

// Line n (0 up) of a text file, an item without its quotes.
QString item(const QByteArray& fichier, int n) {
    QByteArray l = fichier.split('\n').value(n);
    l.replace('\r', "");
    if (l.size() >= 2 && l.startsWith('"') && l.endsWith('"')) l = l.mid(1, l.size() - 2);
    return encodage::depuis_1252(l);
}

// What the selection page shows: the selected plants in species-list order
// of nomenclature 1 (records of 144 bytes: name 140, plant number at 140,
// genus index at 142), each genus line before its species; the genera alone
// in genres.
QStringList page(const QString& data, const QSet<int>& choisis, QStringList* genres) {
    const QByteArray en = lire(data + "annu.en1");
    const QByteArray gn = lire(data + "annu.gn1");
    QStringList l;
    QString genre;
    for (int r = 0; (r + 1) * 144 <= en.size(); ++r) {
        const QByteArray rec = en.mid(r * 144, 144);
        if (!choisis.contains(entier(rec, 140))) continue;
        const QString g = item(gn, entier(rec, 142)).section(QLatin1Char(','), 0, 0);
        if (g != genre) {
            l << g;
            *genres << g;
        }
        genre = g;
        l << encodage::depuis_1252(octets_champ(rec, 0, 140));
    }
    return l;
}

QList<int> tries(const QSet<int>& s) {
    QList<int> l(s.begin(), s.end());
    std::sort(l.begin(), l.end());
    return l;
}

template <typename W> W* controle(QWidget* d, const char* nom) {
    W* w = d->findChild<W*>(QLatin1String(nom));
    if (!w) qWarning("no control %s in %s", nom, qPrintable(d->objectName()));
    return w;
}

template <typename W> void cliquer(QWidget* d, const char* nom) {
    if (W* w = controle<W>(d, nom)) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// Types a text key by key, accented capitals included.
void taper(QWidget* w, const QString& texte) {
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList lignes(QListWidget* l) {
    QStringList t;
    for (int i = 0; l && i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QList<int> marques(const Etat& e) {
    QList<int> l;
    for (int i = 1; i <= e.nb_esp; ++i)
        if (e.sel[size_t(i)][0] == -1) l << i;
    return l;
}

} // namespace

class TstParcours : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString echec = dir_.preparer();
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
    }
    void cleanupTestCase() {
        dir_.quitter();
        qunsetenv("TAVELO_PDF");
    }

    void parcours();
};

void TstParcours::parcours() {
    const QString data = dir_.filePath("data/");
    const QString uti = dir_.filePath("uti/");
    const QList<Plante> base = plantes(data);
    QCOMPARE(base.size(), 113);

    // The observation search: plants of a numbered family whose first text
    // holds the word, whatever its case.
    const QString mot = QStringLiteral("SÉCHERESSE");
    QSet<int> texte;
    for (const Plante& p : base)
        if (p.famille != 0 && p.obs1.contains(mot, Qt::CaseInsensitive)) texte << p.num;
    QVERIFY(texte.size() > 2);
    // The habit most of them share narrows the result without emptying it.
    QMap<int, int> ports;
    for (int n : std::as_const(texte))
        ++ports[base[n - 1].port];
    int port = 0;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        if (it.key() > 0 && (port == 0 || it.value() > ports[port])) port = it.key();
    QSet<int> combine;
    for (int n : std::as_const(texte))
        if (base[n - 1].port == port) combine << n;
    QVERIFY(combine.size() > 1 && combine.size() < texte.size());
    const QByteArray lco = lire(data + "annu.lco");
    const QStringList description{"Observation N°1 contient " + mot, "--- Combiné avec .... ",
                                  item(lco, 21) + " = " + item(lco, 21 + port)};

    jeu_complet::Boites boites;
    Programme p;
    QVERIFY(Main(p, QString()));
    Etat& e = p.etat;
    FenetresRecherche& f = *p.fenetres;
    auto* aff1 = p.mdi->findChild<QLabel*>(QStringLiteral("aff1"));
    auto* genres = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_gen_1"));
    QVERIFY(aff1 && genres);
    QCOMPARE(e.nb_esp, qint32(base.size()));

    // 1. "O&bservations ...": the word in capitals, Enter.
    QCOMPARE(p.mdi->entree(2, 3)->text(), QStringLiteral("O&bservations ..."));
    {
        modal::Quand q(f, Dialogue::f_obs, [&](QDialog* d) {
            auto* lobs1 = controle<QLineEdit>(d, "lobs_1");
            QVERIFY(lobs1);
            taper(lobs1, mot);
            QTest::keyClick(lobs1, Qt::Key_Return);
        });
        p.mdi->entree(2, 3)->trigger();
        QVERIFY(q.fait());
    }
    QCOMPARE(aff1->text(), QString::number(texte.size()));
    QCOMPARE(marques(e), tries(texte));

    // 2. "&Multicritère ...": the habit on the first tab, then "Question ...";
    // the "Question ..." dialog opens 10 ms later, "Texte" ticked there
    // combines the observation result with the habit.
    QStringList decrite;
    {
        modal::Quand rech(f, Dialogue::f_rech, [&](QDialog* d) {
            cliquer<QCheckBox>(d, qPrintable(QStringLiteral("Coche2_%1").arg(port)));
            if (auto* b = controle<QPushButton>(d, "bout_4")) QTest::mousePress(b, Qt::LeftButton);
        });
        modal::Quand crit(f, Dialogue::f_crit, [&](QDialog* d) {
            QVERIFY(controle<QCheckBox>(d, "op1_1")->isChecked());
            QVERIFY(!controle<QCheckBox>(d, "op1_0")->isChecked());
            cliquer<QCheckBox>(d, "op1_0");
            decrite = lignes(controle<QListWidget>(d, "Liste1"));
            cliquer<QPushButton>(d, "bout_0");
        });
        p.mdi->entree(2, 6)->trigger();
        QVERIFY(rech.fait());
        QCOMPARE(e.cmd_diff, QStringLiteral("quest"));
        QTRY_VERIFY_WITH_TIMEOUT(crit.fait(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(aff1->text(), QString::number(combine.size()), 10000);
    }
    QCOMPARE(decrite, description);
    QCOMPARE(marques(e), tries(combine));
    QStringList genres_page;
    const QStringList affichee = page(data, combine, &genres_page);
    QCOMPARE(lignes(genres), genres_page);

    // 3. "&Enregistrer" > "N°&1": the criteria and the selection in the
    // user folder; "&Annulation" empties the page; "&Ouvrir" > "N°&1" brings
    // both back.
    p.mdi->entree(12, 1)->trigger();
    const QList<QByteArray> fichier = lire(uti + "1.crt").split('\n');
    // Items 1 to 5, the three description lines, 8 fields, 220 values, one
    // line per plant, each ended by CR LF.
    QCOMPARE(fichier.size(), 5 + 3 + 228 + base.size() + 1);
    QCOMPARE(fichier.mid(0, 8),
             (QList<QByteArray>{" 1 \r", " 1 \r", " 1 \r", " 0 \r", " 3 \r",
                                "Observation N\xb0"
                                "1 contient S\xc9"
                                "CHERESSE\r",
                                "--- Combin\xe9 avec .... \r", encodage::vers_1252(description[2]) + "\r"}));
    QCOMPARE(fichier[8 + 6], QByteArray("S\xc9"
                                        "CHERESSE\r"));
    QCOMPARE(fichier[16 + 1], QByteArray(" ") + QByteArray::number(port) + " \r");
    for (const Plante& pl : base) {
        const auto marque = [](bool oui) { return QByteArray(oui ? "-1 " : " 0 "); };
        QCOMPARE(fichier[235 + pl.num], marque(combine.contains(pl.num)) + QByteArray(11, ' ') +
                                            marque(texte.contains(pl.num)) + "\r");
    }

    p.mdi->entree(2, 9)->trigger();
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    QCOMPARE(genres->count(), 0);
    QCOMPARE(e.nb_sel, qint16(0));

    p.mdi->entree(11, 1)->trigger();
    QCOMPARE(aff1->text(), QString::number(combine.size()));
    QCOMPARE(marques(e), tries(combine));
    QCOMPARE(lignes(genres), genres_page);
    {
        modal::Quand q(f, Dialogue::f_crit, [&](QDialog* d) {
            decrite = lignes(controle<QListWidget>(d, "Liste1"));
            QVERIFY(controle<QCheckBox>(d, "op1_0")->isChecked());
            QVERIFY(controle<QCheckBox>(d, "op1_1")->isChecked());
            cliquer<QPushButton>(d, "bout_1");
        });
        p.mdi->entree(2, 8)->trigger();
        QVERIFY(q.fait());
    }
    QCOMPARE(decrite, description);
    // Looking at the description leaves the selection as it was.
    QCOMPARE(aff1->text(), QString::number(combine.size()));
    QCOMPARE(marques(e), tries(combine));

    // 4. "&Imprime" > "&Sélection": the description in the dialog, "Ok",
    // printed into a PDF file.
    const QString pdf = dir_.filePath("selection.pdf");
    qputenv("TAVELO_PDF", pdf.toLocal8Bit());
    {
        QString texte_imp;
        modal::Quand q(f, Dialogue::f_imp, [&](QDialog* d) {
            texte_imp = controle<QPlainTextEdit>(d, "Text1")->toPlainText();
            cliquer<QPushButton>(d, "Command1_1");
        });
        p.mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        QCOMPARE(texte_imp, description.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(t.waitForFinished(30000));
        QStringList imprime;
        for (const QString& l : QString::fromUtf8(t.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) imprime << l.simplified();
        QStringList attendu;
        for (const QString& l : description + affichee)
            attendu << l.simplified();
        attendu << "Cédé de création TAVELO " + g_ver_programme.simplified();
        QCOMPARE(imprime, attendu);
    } else {
        qWarning("pdftotext is not installed: the printed text is not read back");
    }
    QCOMPARE(marques(e), tries(combine));

    // 5. "&Imprime" > "E&xporte sélection ...": the family added to the
    // names, commas, a name of the user's.
    {
        modal::Quand q(f, Dialogue::f_export, [&](QDialog* d) {
            cliquer<QCheckBox>(d, "op1_0");
            cliquer<QRadioButton>(d, "op2_2");
            auto* nom = controle<QLineEdit>(d, "exp_name");
            QVERIFY(nom);
            QTest::mouseClick(nom, Qt::LeftButton);
            QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(nom, QStringLiteral("parcours"));
            cliquer<QPushButton>(d, "bout_ok");
        });
        p.mdi->entree(3, 5)->trigger();
        QVERIFY(q.fait());
    }
    {
        // Family records of 210 bytes: the name at 0 (70).
        const QByteArray familles = lire(data + "famill.dat");
        const QByteArray en = lire(data + "annu.en1");
        QByteArray attendu;
        for (int r = 0; (r + 1) * 144 <= en.size(); ++r) {
            const int n = entier(en.mid(r * 144, 144), 140);
            if (!combine.contains(n)) continue;
            const Plante& pl = base[n - 1];
            attendu += octets_champ(familles, (pl.famille - 1) * 210, 70) + ',' + pl.genre + ',' + pl.espece +
                       ',' + pl.cultivar + "\r\n";
        }
        QCOMPARE(lire(uti + "parcours.txt"), attendu);
        QCOMPARE(attendu.count('\n'), combine.size());
    }

    // 6. "&Annulation", then "&Sélection": the message window alone.
    p.mdi->entree(2, 9)->trigger();
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    QVERIFY(QFile::remove(pdf));
    {
        QString message;
        modal::Quand imp(f, Dialogue::f_imp, [&](QDialog* d) { cliquer<QPushButton>(d, "Command1_0"); });
        modal::Quand q(f, Dialogue::f_messag, [&](QDialog* d) {
            message = controle<QLabel>(d, "Label1")->text();
            cliquer<QPushButton>(d, "Command1");
            QVERIFY(!d->isVisible());
        });
        p.mdi->entree(3, 1)->trigger();
        QVERIFY(q.fait());
        QVERIFY(!imp.fait());
        QCOMPARE(message, QStringLiteral("Aucune sélection  en cours ..."));
    }
    QVERIFY(!QFile::exists(pdf));
    QVERIFY2(boites.textes.isEmpty(), qPrintable(boites.textes.join(" | ")));
    QVERIFY(!p.mdi->termine());
}

QTEST_MAIN(TstParcours)
#include "tst_parcours.moc"
