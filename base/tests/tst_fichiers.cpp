// Text items, numbers, print zones and fixed-length records on disk.
#include "disques.h"
#include "encodage.h"
#include "erreur.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "lecture_interdite.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstFichiers : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString win(const QString& nom) { return plateforme::Disques::courant().windows(dir_.filePath(nom)); }
    QByteArray octets(const QString& nom) {
        QFile f(dir_.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    void lecture_items_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("quoted comma") << QByteArray("\"a, b\"\r\n") << QStringList{"a, b"};
        QTest::newRow("unquoted comma") << QByteArray("a, b\r\n") << QStringList{"a", "b"};
        QTest::newRow("after quote skipped") << QByteArray("\"x\"junk,y\r\n") << QStringList{"x", "y"};
        QTest::newRow("empty items") << QByteArray(",\r\n\r\nz") << QStringList{"", "", "", "z"};
        QTest::newRow("line ends are separators")
            << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("leading blanks") << QByteArray("   t\t,  u") << QStringList{"t", "u"};
        QTest::newRow("windows-1252") << QByteArray("\xC9t\xE9 \x9C"
                                                    "illet\r\n")
                                      << QStringList{"Été œillet"};
    }
    void lecture_items() {
        QFETCH(QByteArray, fichier);
        QFETCH(QStringList, textes);
        LecteurTexte l = LecteurTexte::depuis_octets(fichier);
        for (const QString& t : textes)
            QCOMPARE(l.lire_texte(), t);
        QVERIFY(l.fin());
    }

    void lecture_entiers_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QList<int>>("valeurs");
        QTest::newRow(" 1 ") << QByteArray(" 1 \r\n") << QList<int>{1};
        QTest::newRow("-1 ") << QByteArray("-1 \r\n") << QList<int>{-1};
        QTest::newRow("abc") << QByteArray("abc\r\n") << QList<int>{0};
        QTest::newRow("zones") << QByteArray("-1             0 \r\n") << QList<int>{-1, 0};
        QTest::newRow("commas") << QByteArray("3,4,5") << QList<int>{3, 4, 5};
    }
    void lecture_entiers() {
        QFETCH(QByteArray, fichier);
        QFETCH(QList<int>, valeurs);
        LecteurTexte l = LecteurTexte::depuis_octets(fichier);
        for (int v : valeurs)
            QCOMPARE(int(l.lire_entier()), v);
        QVERIFY(l.fin());
    }

    void variants() {
        LecteurTexte l = LecteurTexte::depuis_octets("\"12\",12,C:\\annu\\,,2.5\r\n");
        const Variant q = l.lire_variant();
        QVERIFY(!q.nombre);
        QCOMPARE(q.texte, QString("12"));
        const Variant n = l.lire_variant();
        QVERIFY(n.nombre);
        QCOMPARE(int(n.entier()), 12);
        QCOMPARE(l.lire_variant().texte, QString("C:\\annu\\"));
        QVERIFY(l.lire_variant().vide());
        const Variant d = l.lire_variant();
        QVERIFY(d.nombre);
        QCOMPARE(int(d.entier()), 2); // half to even
    }

    void erreurs_de_lecture() {
        LecteurTexte l = LecteurTexte::depuis_octets("seul\r\n");
        l.lire_texte();
        QVERIFY(l.fin());
        try {
            l.lire_texte();
            QFAIL("an item past the end must fail");
        } catch (const Erreur& e) {
            QCOMPARE(e.numero(), 62);
        }
        try {
            LecteurTexte absent(win("absent.txt"));
            QFAIL("a missing file must fail");
        } catch (const Erreur& e) {
            QCOMPARE(e.numero(), 53);
        }
        try {
            LecteurTexte sans_dossier(win("nulle-part/x.txt"));
            QFAIL("a missing folder must fail");
        } catch (const Erreur& e) {
            QCOMPARE(e.numero(), 76);
        }
        // A folder, or a file that cannot be read, where a text file should be.
        QVERIFY(QDir(dir_.path()).mkdir("dossier.txt"));
        try {
            LecteurTexte dossier(win("dossier.txt"));
            QFAIL("a folder must fail");
        } catch (const Erreur& e) {
            QCOMPARE(e.numero(), 75);
        }
        QFile illisible(dir_.filePath("illisible.txt"));
        QVERIFY(illisible.open(QIODevice::WriteOnly));
        illisible.write("1\r\n");
        illisible.close();
        {
            LectureInterdite interdite(dir_.filePath("illisible.txt"));
            if (interdite.efficace()) {
                try {
                    LecteurTexte l(win("illisible.txt"));
                    QFAIL("an unreadable file must fail");
                } catch (const Erreur& e) {
                    QCOMPARE(e.numero(), 75);
                }
            }
        }
        LecteurTexte grand = LecteurTexte::depuis_octets("40000\r\n");
        QVERIFY_THROWS_EXCEPTION(Erreur, grand.lire_entier());
    }

    // Numbers too large for their type fail with 6 as they are read, even
    // beyond the range of any type; a tiny fraction is 0, and an item that
    // is not wholly a number stays a text.
    void nombres_trop_grands_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("variant");
        QTest::addColumn<int>("erreur");
        QTest::addColumn<QString>("texte");
        const QByteArray chiffres(400, '9');
        QTest::newRow("entier 40000") << QByteArray("40000") << false << 6 << QString();
        QTest::newRow("entier 400 chiffres") << chiffres << false << 6 << QString();
        QTest::newRow("entier -400 chiffres") << "-" + chiffres << false << 6 << QString();
        QTest::newRow("entier 400 zeros puis 5") << QByteArray(400, '0') + "5" << false << 0 << QString("5");
        QTest::newRow("variant 400 chiffres") << chiffres << true << 6 << QString();
        QTest::newRow("variant fraction minuscule") << "0." + QByteArray(400, '0') + "1" << true << 0 << QString("0");
        QTest::newRow("variant chiffres puis lettres") << chiffres + "x" << true << 0 << QString(chiffres + "x");
        QTest::newRow("variant entre guillemets") << "\"" + chiffres + "\"" << true << 0 << QString(chiffres);
    }
    void nombres_trop_grands() {
        QFETCH(QByteArray, item);
        QFETCH(bool, variant);
        QFETCH(int, erreur);
        QFETCH(QString, texte);
        LecteurTexte l = LecteurTexte::depuis_octets(item + "\r\n");
        int recu = 0;
        QString lu;
        try {
            if (variant) {
                const Variant v = l.lire_variant();
                lu = v.nombre ? QString::number(v.valeur) : v.texte;
            } else {
                lu = QString::number(l.lire_entier());
            }
        } catch (const Erreur& e) {
            recu = e.numero();
        }
        QCOMPARE(recu, erreur);
        if (erreur == 0)
            QCOMPARE(lu, texte);
    }

    // The message of a failure shows its detail whole when it is short, and
    // cut in its middle, on one line, when it is an item of a megabyte.
    void message_d_erreur() {
        const QString court = QStringLiteral("C:\\annu\\data\\b.gn1");
        QCOMPARE(Erreur(53, court).message(), "Erreur d'exécution N° 53 :\nFichier introuvable\n" + court);
        QCOMPARE(Erreur(62).message(), QString("Erreur d'exécution N° 62 :\nL'entrée dépasse la fin de fichier"));
        const QString item = "\"d\u00e9but" + QString(1 << 20, 'a') + "\r\n" + QString(1000, 'b') + "fin";
        const QString m = Erreur(9, item).message();
        QVERIFY2(m.size() < 200, qPrintable(QString::number(m.size())));
        QCOMPARE(m.count('\n'), 2);
        QVERIFY(m.contains("\n\"d\u00e9butaaa"));
        QVERIFY(m.contains(QStringLiteral("aaa\u2026bbb")));
        QVERIFY(m.endsWith("bbbfin"));
        // Exactly at the limit nothing is cut.
        const QString juste(120, 'c');
        QVERIFY(Erreur(76, juste).message().endsWith("\n" + juste));
    }

    void ecriture() {
        QCOMPARE(EcrivainTexte::format_entier(0), QString(" 0 "));
        QCOMPARE(EcrivainTexte::format_entier(25), QString(" 25 "));
        QCOMPARE(EcrivainTexte::format_entier(-1), QString("-1 "));
        {
            EcrivainTexte w(win("zones.txt"));
            w.ligne(-1, -1);
            w.ligne(-1, 0);
            w.ligne(QStringLiteral("Œillet, été"));
            w.ligne(7);
            w.fermer();
        }
        const QByteArray b = octets("zones.txt");
        QCOMPARE(b, QByteArray("-1            -1 \r\n"
                               "-1             0 \r\n"
                               "\x8C"
                               "illet, \xE9t\xE9\r\n"
                               " 7 \r\n"));
        QCOMPARE(b.indexOf("\r\n"), 17);
        LecteurTexte l(win("zones.txt"));
        QCOMPARE(int(l.lire_entier()), -1);
        QCOMPARE(int(l.lire_entier()), -1);
        QCOMPARE(int(l.lire_entier()), -1);
        QCOMPARE(int(l.lire_entier()), 0);
        QCOMPARE(l.lire_texte(), QString("Œillet"));
    }

    void ecriture_jamais_a_moitie() {
        {
            EcrivainTexte w(win("garde.txt"));
            w.ligne(1);
            w.fermer();
        }
        {
            // Abandoned before it is closed: the old file stays whole.
            EcrivainTexte w(win("garde.txt"));
            w.ligne(2);
        }
        QCOMPARE(octets("garde.txt"), QByteArray(" 1 \r\n"));
        QVERIFY_THROWS_EXCEPTION(Erreur, EcrivainTexte(win("pas/de/dossier.txt")));
    }

    void champs_fixes() {
        QByteArray r(60, '\0');
        champ::ecrire_texte(r, 10, 40, QStringLiteral("abc"));
        QCOMPARE(r.mid(10, 3), QByteArray("abc"));
        QCOMPARE(r.mid(13, 37), QByteArray(37, ' '));
        champ::ecrire_texte(r, 10, 40, QString(45, 'x'));
        QCOMPARE(r.mid(10, 40), QByteArray(40, 'x'));
        QCOMPARE(r.at(50), '\0');
        champ::ecrire_entier(r, 0, -2);
        QCOMPARE(r.left(2), QByteArray("\xFE\xFF"));
        QCOMPARE(int(champ::entier(r, 0)), -2);
    }

    void fichier_de_records() {
        const QString chemin = win("plantes.dat");
        FichierRec f(chemin, 1224);
        QVERIFY(QFile::exists(dir_.filePath("plantes.dat")));
        QCOMPARE(f.nombre(), 0);
        QByteArray r3(1224, 'c');
        f.ecrire(3, r3);
        QCOMPARE(QFileInfo(dir_.filePath("plantes.dat")).size(), 3 * 1224);
        QCOMPARE(octets("plantes.dat").indexOf('c'), 2448);
        QCOMPARE(f.lire(1), QByteArray(1224, '\0'));
        f.ecrire(1, QByteArray(1224, 'a'));
        f.ecrire(2, QByteArray(1224, 'b'));

        FichierRec seq(chemin, 1224);
        QCOMPARE(seq.lire_suivant().at(0), 'a');
        QCOMPARE(seq.lire_suivant().at(0), 'b');
        QCOMPARE(seq.lire_suivant().at(0), 'c');
        QVERIFY(!seq.fin());
        QCOMPARE(seq.position(), 3);
        QCOMPARE(seq.lire_suivant(), QByteArray(1224, '\0'));
        QVERIFY(seq.fin());
        QVERIFY_THROWS_EXCEPTION(Erreur, seq.lire(0));
    }

    void record_coupe() {
        QFile f(dir_.filePath("court.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20, 'x') + QByteArray(7, 'y'));
        f.close();
        FichierRec r(win("court.dat"), 20);
        QCOMPARE(r.nombre(), 1);
        const QByteArray deux = r.lire(2);
        QCOMPARE(deux, QByteArray(7, 'y') + QByteArray(13, '\0'));
        QVERIFY(r.fin());
    }

    void lecture_par_blocs() {
        // Records of 10 bytes "1111111111", "2222222222", ..., the last one cut to 4 bytes.
        QByteArray contenu;
        for (char c = '1'; c <= '5'; ++c)
            contenu += QByteArray(10, c);
        contenu += "6666";
        QFile f(dir_.filePath("blocs.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        FichierRec r(win("blocs.dat"), 10);
        QCOMPARE(r.octets(), 54);
        QCOMPARE(r.lire_bloc(2, 2), QByteArray(10, '2') + QByteArray(10, '3'));
        QCOMPARE(r.position(), 3);
        QVERIFY(!r.fin());
        // Past the end: what the file holds, the record cut short included.
        QCOMPARE(r.lire_bloc(5, 100), QByteArray(10, '5') + "6666");
        QVERIFY(r.fin());
        QCOMPARE(r.lire_bloc(7, 3), QByteArray());
        QCOMPARE(r.lire_bloc(1, 0), QByteArray());
        // A count far beyond the file asks for no more than it holds.
        QCOMPARE(r.lire_bloc(1, qint64(1) << 60), contenu);
        QVERIFY_THROWS_EXCEPTION(Erreur, r.lire_bloc(0, 1));
    }

    void encodage_aller_retour() {
        QString tout;
        for (int b = 0; b < 256; ++b)
            tout += encodage::depuis_1252(QByteArray(1, char(b)));
        QCOMPARE(encodage::vers_1252(tout).size(), 256);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(quint8(encodage::vers_1252(tout).at(b)), quint8(b));
        QCOMPARE(encodage::vers_1252(QStringLiteral("€")), QByteArray("\x80"));
        QCOMPARE(encodage::vers_1252(QStringLiteral("✿")), QByteArray("?"));
    }
};

QTEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
