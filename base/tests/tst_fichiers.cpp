// Text items, numbers, print zones and fixed-length records on disk.
#include "disques.h"
#include "encodage.h"
#include "erreur.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "../../platform/tests/ecriture_interdite.h"
#include "lecture_interdite.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Qt Test cases for the text-file reader and writer, the error messages they raise, and the
// fixed-length record files. All of them work inside one temporary folder, `dir_`, for the
// object's lifetime, and each case names its files itself.
class TstFichiers : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Turns a name inside the temporary folder into the Windows form of its path through the
    // current `Disques`. This is the form the readers, writers and record files are given, and the
    // form their errors are expected to report.
    QString win(const QString& nom) { return plateforme::Disques::courant().windows(dir_.filePath(nom)); }
    // Returns the whole content of a file in the temporary folder, or an empty array when it
    // cannot be opened, so a missing file compares equal to an empty one.
    QByteArray octets(const QString& nom) {
        QFile f(dir_.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    // Each row gives the raw bytes of a file and the texts that successive `lire_texte` calls must
    // return, in order.
    void lecture_items_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("quoted comma") << QByteArray("\"a, b\"\r\n") << QStringList{"a, b"};
        QTest::newRow("unquoted comma") << QByteArray("a, b\r\n") << QStringList{"a", "b"};
        // Whatever follows a closing quote, up to the next comma, is dropped, so "junk" never
        // becomes an item.
        QTest::newRow("after quote skipped") << QByteArray("\"x\"junk,y\r\n") << QStringList{"x", "y"};
        // The four items come from the empty text before the comma, the empty text between the
        // comma and the first line end, the empty line, and then "z" with no final line end.
        QTest::newRow("empty items") << QByteArray(",\r\n\r\nz") << QStringList{"", "", "", "z"};
        QTest::newRow("line ends are separators")
            << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("leading blanks") << QByteArray("   t\t,  u") << QStringList{"t", "u"};
        // The bytes are read as Windows-1252, not UTF-8, and the expected string shows the
        // characters they give.
        QTest::newRow("windows-1252") << QByteArray("\xC9t\xE9 \x9C"
                                                    "illet\r\n")
                                      << QStringList{"Été œillet"};
    }
    void lecture_items() {
        QFETCH(QByteArray, fichier);
        QFETCH(QStringList, textes);
        // Builds a reader over bytes in memory, so no file is involved.
        LecteurTexte l = LecteurTexte::depuis_octets(fichier);
        for (const QString& t : textes)
            QCOMPARE(l.lire_texte(), t);
        // Once the expected items are read, the reader must be at its end, which proves no extra
        // item is left over.
        QVERIFY(l.fin());
    }

    void lecture_entiers_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QList<int>>("valeurs");
        QTest::newRow(" 1 ") << QByteArray(" 1 \r\n") << QList<int>{1};
        QTest::newRow("-1 ") << QByteArray("-1 \r\n") << QList<int>{-1};
        // A word that is not a number reads as 0 rather than raising an error.
        QTest::newRow("abc") << QByteArray("abc\r\n") << QList<int>{0};
        // Two numbers written in print zones are separated by blanks only, and the blanks are
        // skipped as leading blanks of the next item.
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

    // Exercises the items that `lire_variant` tells apart: a quoted number stays text, an unquoted
    // one is numeric, a path stays text, an empty item is `vide`, and 2.5 is numeric.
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

    // Checks the error number expected for each reading failure: 62 past the end, 53 for a missing
    // file, 76 for a missing folder, and 75 for a folder or an unreadable file.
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
            // The read restriction lasts only for this block. The check runs only when the guard
            // reports it took effect, because some processes can read the file anyway.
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
        // 40000 is too large for `lire_entier`; the rows of `nombres_trop_grands` expect error 6
        // here.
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
        // 400 nines is beyond the range of any numeric type, so the failure must come from the
        // reader rather than from a wrapped value.
        const QByteArray chiffres(400, '9');
        QTest::newRow("entier 40000") << QByteArray("40000") << false << 6 << QString();
        QTest::newRow("entier 400 chiffres") << chiffres << false << 6 << QString();
        QTest::newRow("entier -400 chiffres") << "-" + chiffres << false << 6 << QString();
        // Leading zeros do not count toward the size: 400 zeros then 5 reads as 5, with no error.
        QTest::newRow("entier 400 zeros puis 5") << QByteArray(400, '0') + "5" << false << 0 << QString("5");
        QTest::newRow("variant 400 chiffres") << chiffres << true << 6 << QString();
        // A fraction whose only nonzero digit is 401 places after the point reads as the number 0,
        // and `QString::number` prints it as "0".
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
        // `recu` stays 0 when nothing is thrown, which is the value the rows use for a reading
        // expected to succeed.
        int recu = 0;
        QString lu;
        try {
            if (variant) {
                const Variant v = l.lire_variant();
                // A numeric variant is printed from its value, while a text variant is compared as
                // read, so the rows can tell the two apart.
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
        // A message has the form "Erreur d'exécution N° n :", a line break, the meaning of n, and
        // then the detail on its own line when there is one.
        QCOMPARE(Erreur(53, court).message(), "Erreur d'exécution N° 53 :\nFichier introuvable\n" + court);
        QCOMPARE(Erreur(62).message(), QString("Erreur d'exécution N° 62 :\nL'entrée dépasse la fin de fichier"));
        // The item is over a megabyte and holds a CRLF. The message must stay under 200 characters
        // and have exactly two line breaks, so the inner CRLF does not add a line.
        const QString item = "\"d\u00e9but" + QString(1 << 20, 'a') + "\r\n" + QString(1000, 'b') + "fin";
        const QString m = Erreur(9, item).message();
        QVERIFY2(m.size() < 200, qPrintable(QString::number(m.size())));
        QCOMPARE(m.count('\n'), 2);
        QVERIFY(m.contains("\n\"d\u00e9butaaa"));
        // The cut is marked with the ellipsis character U+2026, with text from both sides of it
        // kept.
        QVERIFY(m.contains(QStringLiteral("aaa\u2026bbb")));
        QVERIFY(m.endsWith("bbbfin"));
        // Exactly at the limit nothing is cut.
        const QString juste(120, 'c');
        QVERIFY(Erreur(76, juste).message().endsWith("\n" + juste));
    }

    // A failure met while a file is read names that file in the Windows
    // form, with the item read where there is one: the reader's own
    // failures, and those of the checks of what it read ("g": a variant
    // taken as a 16-bit number, "9": a value refused by the caller).
    void echecs_nomment_le_fichier_data() {
        QTest::addColumn<QByteArray>("contenu");
        // Each character of this column is one step of the reading, done in order inside
        // `en_lisant`.
        QTest::addColumn<QString>("lectures"); // t text, e whole number, v variant, g, 9
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("detail");
        QTest::newRow("fin de fichier") << QByteArray("a\r\n") << "tt" << 62 << "";
        QTest::newRow("entier trop grand") << QByteArray("1,40000\r\n") << "ee" << 6 << "40000";
        QTest::newRow("variant trop grand") << "\"x\"," + QByteArray(400, '9') << "vv" << 6 << QString(400, '9');
        QTest::newRow("variant hors 16 bits") << QByteArray("99999\r\n") << "g" << 6 << "99999";
        // The step "9" throws `ERR_INDICE` with detail "cadre 1", and the row expects number 9 for
        // it, so an error raised by the caller's own check is also given the file's path.
        QTest::newRow("valeur refusee") << QByteArray("31\r\n") << "e9" << 9 << "cadre 1";
    }
    void echecs_nomment_le_fichier() {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, lectures);
        QFETCH(int, numero);
        QFETCH(QString, detail);
        QFile f(dir_.filePath("table.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
        f.close();
        const QString chemin = win("table.txt");
        int recu = 0;
        try {
            // `en_lisant` runs the reading and gives any `Erreur` thrown inside it the path
            // `chemin`, as the checks on `e.chemin()` below require.
            en_lisant(chemin, [&] {
                LecteurTexte l(chemin);
                for (const QChar c : lectures) {
                    if (c == 't') l.lire_texte();
                    if (c == 'e') l.lire_entier();
                    if (c == 'v') l.lire_variant();
                    // 99999 reads as a valid variant, but converting it with `entier()` fails with
                    // 6 and keeps the item as detail.
                    if (c == 'g') l.lire_variant().entier();
                    if (c == '9') throw Erreur(ERR_INDICE, QStringLiteral("cadre 1"));
                }
            });
        } catch (const Erreur& e) {
            recu = e.numero();
            QCOMPARE(e.chemin(), chemin);
            QCOMPARE(e.detail(), detail);
            // The expected text is built with the same helpers, `signification`, `chemin_lisible`
            // and `detail_lisible`. For the end-of-file row the detail is empty, so no fourth line
            // is added.
            QString attendu = QStringLiteral("Erreur d'exécution N° %1 :\n").arg(numero) +
                              Erreur::signification(numero) + "\n" + chemin_lisible(chemin);
            if (!detail.isEmpty()) attendu += "\n" + detail_lisible(detail);
            QCOMPARE(e.message(), attendu);
            QCOMPARE(QString::fromUtf8(e.what()), attendu);
        }
        QCOMPARE(recu, numero);
    }

    // Opening fails with the path the caller gave, in the Windows form, and
    // so does writing a file in a folder that cannot be written, never with
    // the host's path.
    void echecs_d_ouverture_nomment_le_fichier() {
        // Folds the outcome into one string, "number path" or "pas d'erreur", so a single
        // comparison checks both the number and the path.
        const auto chemin_de = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const Erreur& e) {
                return QStringLiteral("%1 %2").arg(e.numero()).arg(e.chemin());
            }
            return QStringLiteral("pas d'erreur");
        };
        QCOMPARE(chemin_de([&] { LecteurTexte l(win("absent.txt")); }), "53 " + win("absent.txt"));
        QCOMPARE(chemin_de([&] { LecteurTexte l(win("nulle/x.txt")); }), "76 " + win("nulle/x.txt"));
        // The writer reports a missing folder with the same 76 and the same Windows path as the
        // reader.
        QCOMPARE(chemin_de([&] { EcrivainTexte w(win("nulle/x.txt")); }), "76 " + win("nulle/x.txt"));
        QCOMPARE(chemin_de([&] { FichierRec r(win("nulle/x.dat"), 10); }), "76 " + win("nulle/x.dat"));
        // Record numbers start at 1, so reading record 0 fails with 63.
        QCOMPARE(chemin_de([&] { FichierRec(win("seq.dat"), 10).lire(0); }), "63 " + win("seq.dat"));
        QVERIFY(QDir(dir_.path()).mkpath("ferme"));
        const QString memo = win("ferme/memo1.tmp");
        QString recu;
        {
            // The write restriction is lifted when this block ends. If it had no effect, as for a
            // process allowed to write anyway, the case is skipped.
            EcritureInterdite interdite(dir_.filePath("ferme"));
            if (!interdite.efficace()) QSKIP("this process writes in a read-only folder");
            // The open, the write and the close are all inside one call, so 75 is expected from
            // whichever of them fails. The test does not assert which step raises it.
            recu = chemin_de([&] {
                EcrivainTexte w(memo);
                w.ligne(-1);
                w.fermer();
            });
        }
        QCOMPARE(recu, "75 " + memo);
        // The failed write leaves no file at all in the folder.
        QVERIFY(!QFile::exists(dir_.filePath("ferme/memo1.tmp")));
    }

    // A failure takes the first file it is met in; one thrown anew names
    // its own.
    void erreur_situee() {
        // `situer` keeps the path the error already had, so the first file wins.
        Erreur e = Erreur::de_fichier(75, QStringLiteral("C:\\a.dat"));
        e.situer(QStringLiteral("C:\\b.dat"));
        QCOMPARE(e.chemin(), QString("C:\\a.dat"));
        Erreur sans(62);
        QCOMPARE(sans.chemin(), QString());
        // Locating an error with an empty path adds no line to its message.
        sans.situer(QString());
        QCOMPARE(sans.message(), QString("Erreur d'exécution N° 62 :\nL'entrée dépasse la fin de fichier"));
        sans.situer(QStringLiteral("C:\\b.dat"));
        QCOMPARE(sans.message(), QString("Erreur d'exécution N° 62 :\nL'entrée dépasse la fin de fichier\nC:\\b.dat"));
        QCOMPARE(QString::fromUtf8(sans.what()), sans.message());
        // The value of a reading passes through.
        QCOMPARE(en_lisant(QStringLiteral("C:\\c.txt"), [] { return 7; }), 7);
    }

    // A path is shown whole, broken after a backslash into lines of at most
    // 64 characters, unless that leaves a line of less than 16: a long name
    // is then cut where the line is full. Only a path of more than 1024
    // characters loses its middle.
    void chemins_en_lignes_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QStringList>("lignes");
        // `dix` is 11 characters: ten letters and a backslash.
        const QString dix = "abcdefghij\\";
        QTest::newRow("court") << "C:\\annu\\data\\annu.lco" << QStringList{"C:\\annu\\data\\annu.lco"};
        // A path of exactly 64 characters (3 + 61) still fits on one line.
        QTest::newRow("juste 64") << "C:\\" + QString(61, 'a') << QStringList{"C:\\" + QString(61, 'a')};
        // Backslashes at 2, 13, 24, 35, 46, 57, 68, 79, 90: the first line
        // ends at 57, the 58th character.
        QTest::newRow("apres une barre") << "C:\\" + dix.repeated(8) + "fin.txt"
                                         << QStringList{"C:\\" + dix.repeated(5), dix.repeated(3) + "fin.txt"};
        // The only backslash before 64 is at index 2, so a break there would leave a first line of
        // 3 characters, which is under 16. The line is instead cut full at 64 characters (3 + 61
        // n), and the other 39 n and "\f.txt" follow.
        QTest::newRow("nom long") << "C:\\" + QString(100, 'n') + "\\f.txt"
                                  << QStringList{"C:\\" + QString(61, 'n'), QString(39, 'n') + "\\f.txt"};
        // Backslashes at 2, 6, 21: the first line ends at 21, the 22nd
        // character, rather than in the middle of the long name after it.
        QTest::newRow("court puis long") << "C:\\tmp\\dossier_quinze\\" + QString(60, 'l')
                                         << QStringList{"C:\\tmp\\dossier_quinze\\", QString(60, 'l')};
        // Each control character, CR, LF and tab, becomes one space, so the path keeps its length
        // and stays on one line.
        QTest::newRow("controles") << "C:\\a\r\nb\\c\t" << QStringList{"C:\\a  b\\c "};
    }
    void chemins_en_lignes() {
        QFETCH(QString, chemin);
        QFETCH(QStringList, lignes);
        QCOMPARE(chemin_lisible(chemin).split('\n'), lignes);
    }

    // A path of about a million characters is cut to 1024 characters, with the ellipsis at index
    // 512. That makes exactly 16 lines, each of which must therefore be 64 characters, since 16 ×
    // 64 = 1024.
    void chemin_immense() {
        const QString chemin = "Q:\\debut\\" + QString(1 << 20, 'x') + "\\fin";
        const QStringList lignes = chemin_lisible(chemin).split('\n');
        QCOMPARE(lignes.size(), 16);
        for (const QString& l : lignes)
            QVERIFY(l.size() <= 64);
        const QString tout = lignes.join(QString());
        QCOMPARE(tout.size(), 1024);
        QVERIFY(tout.startsWith("Q:\\debut\\xxx"));
        QCOMPARE(tout.indexOf(QChar(0x2026)), 512);
        QVERIFY(tout.endsWith("xxx\\fin"));
    }

    // In a folder that cannot be written (a CD-ROM), a missing record file
    // reads as an empty one and nothing is made there; writing it fails
    // with 75, naming it. A file that is there is read as usual.
    void records_absents_en_lecture_seule() {
        QVERIFY(QDir(dir_.path()).mkpath("cd"));
        QFile la(dir_.filePath("cd/la.dat"));
        QVERIFY(la.open(QIODevice::WriteOnly));
        // `la.dat` holds two whole records of 10 bytes, "1…" and "2…".
        la.write(QByteArray(10, '1') + QByteArray(10, '2'));
        la.close();
        EcritureInterdite interdite(dir_.filePath("cd"));
        if (!interdite.efficace()) QSKIP("this process writes in a read-only folder");
        // Opening a missing record file in the read-only folder succeeds. It reads as empty: no
        // records, no bytes, record 1 as 10 zero bytes, and an empty block.
        FichierRec absent(win("cd/absent.dat"), 10);
        QVERIFY(absent.lecture_seule());
        QCOMPARE(absent.nombre(), 0);
        QCOMPARE(absent.octets(), 0);
        QCOMPARE(absent.lire(1), QByteArray(10, '\0'));
        QVERIFY(absent.fin());
        QCOMPARE(absent.lire_bloc(1, 5), QByteArray());
        QCOMPARE(absent.lire_suivant(), QByteArray(10, '\0'));
        int numero = 0;
        try {
            // Only the write fails, with 75 and the file's Windows path, and the file is not
            // created.
            absent.ecrire(1, QByteArray(10, 'x'));
        } catch (const Erreur& e) {
            numero = e.numero();
            QCOMPARE(e.chemin(), win("cd/absent.dat"));
        }
        QCOMPARE(numero, 75);
        QVERIFY(!QFile::exists(dir_.filePath("cd/absent.dat")));
        FichierRec present(win("cd/la.dat"), 10);
        QCOMPARE(present.nombre(), 2);
        QCOMPARE(present.lire(2), QByteArray(10, '2'));
    }

    void ecriture() {
        // `format_entier` gives a space before a number that is not negative and a sign before a
        // negative one, and always a space after.
        QCOMPARE(EcrivainTexte::format_entier(0), QString(" 0 "));
        QCOMPARE(EcrivainTexte::format_entier(25), QString(" 25 "));
        QCOMPARE(EcrivainTexte::format_entier(-1), QString("-1 "));
        {
            EcrivainTexte w(win("zones.txt"));
            // The first number fills a zone of 14 columns, "-1" and 12 blanks, before the next
            // number is written. The line is 14 + 3 = 17 characters before its CRLF, as the
            // `indexOf` check confirms.
            w.ligne(-1, -1);
            w.ligne(-1, 0);
            // The text is written in Windows-1252, and the expected bytes below show the encoding
            // of Œ and é.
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
        // Read back, the text item stops at the comma that the line itself contains.
        QCOMPARE(l.lire_texte(), QString("Œillet"));
    }

    // Checks that a writer that is never closed leaves the earlier file whole. An impossible path
    // makes the constructor itself throw.
    void ecriture_jamais_a_moitie() {
        {
            EcrivainTexte w(win("garde.txt"));
            w.ligne(1);
            w.fermer();
        }
        {
            // Abandoned before it is closed: the old file stays whole.
            EcrivainTexte w(win("garde.txt"));
            // No `fermer` here, so when the writer is destroyed only " 1 " stays in the file.
            w.ligne(2);
        }
        QCOMPARE(octets("garde.txt"), QByteArray(" 1 \r\n"));
        QVERIFY_THROWS_EXCEPTION(Erreur, EcrivainTexte(win("pas/de/dossier.txt")));
    }

    void champs_fixes() {
        QByteArray r(60, '\0');
        // The text is written at offset 10 in a field 40 bytes wide, and padded with spaces up to
        // the field's end.
        champ::ecrire_texte(r, 10, 40, QStringLiteral("abc"));
        QCOMPARE(r.mid(10, 3), QByteArray("abc"));
        QCOMPARE(r.mid(13, 37), QByteArray(37, ' '));
        // A text longer than the field is cut to 40 bytes, and byte 50, just past the field, stays
        // zero.
        champ::ecrire_texte(r, 10, 40, QString(45, 'x'));
        QCOMPARE(r.mid(10, 40), QByteArray(40, 'x'));
        QCOMPARE(r.at(50), '\0');
        // The integer takes two bytes, low byte first: -2 is FE FF.
        champ::ecrire_entier(r, 0, -2);
        QCOMPARE(r.left(2), QByteArray("\xFE\xFF"));
        QCOMPARE(int(champ::entier(r, 0)), -2);
    }

    void fichier_de_records() {
        const QString chemin = win("plantes.dat");
        // Constructing a `FichierRec` creates the file at once, as the `exists` check shows.
        FichierRec f(chemin, 1224);
        QVERIFY(QFile::exists(dir_.filePath("plantes.dat")));
        QCOMPARE(f.nombre(), 0);
        QByteArray r3(1224, 'c');
        // Writing record 3 into an empty file extends it to 3 × 1224 bytes, and the record starts
        // at 2 × 1224 = 2448. Records 1 and 2, never written, read as zeros.
        f.ecrire(3, r3);
        QCOMPARE(QFileInfo(dir_.filePath("plantes.dat")).size(), 3 * 1224);
        QCOMPARE(octets("plantes.dat").indexOf('c'), 2448);
        QCOMPARE(f.lire(1), QByteArray(1224, '\0'));
        f.ecrire(1, QByteArray(1224, 'a'));
        f.ecrire(2, QByteArray(1224, 'b'));

        // A second instance on the same file reads the records in order. After three reads
        // `position` is 3, and `fin` becomes true only once a read goes past the last whole
        // record.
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
        // 27 bytes with records of 20: `nombre` counts only the one whole record.
        f.write(QByteArray(20, 'x') + QByteArray(7, 'y'));
        f.close();
        FichierRec r(win("court.dat"), 20);
        QCOMPARE(r.nombre(), 1);
        const QByteArray deux = r.lire(2);
        // Record 2 holds the 7 remaining bytes, padded with 13 zeros to the record length.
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
        // Five records of 10 bytes plus 4 bytes make 54.
        QCOMPARE(r.octets(), 54);
        // The block starting at record 2, 2 records long, returns records 2 and 3. `position` is
        // then the last record read, 3.
        QCOMPARE(r.lire_bloc(2, 2), QByteArray(10, '2') + QByteArray(10, '3'));
        QCOMPARE(r.position(), 3);
        QVERIFY(!r.fin());
        // Past the end: what the file holds, the record cut short included.
        QCOMPARE(r.lire_bloc(5, 100), QByteArray(10, '5') + "6666");
        QVERIFY(r.fin());
        // A block starting past the end, and a count of 0, both give nothing.
        QCOMPARE(r.lire_bloc(7, 3), QByteArray());
        QCOMPARE(r.lire_bloc(1, 0), QByteArray());
        // A count far beyond the file asks for no more than it holds.
        QCOMPARE(r.lire_bloc(1, qint64(1) << 60), contenu);
        // Record numbers start at 1 for blocks too.
        QVERIFY_THROWS_EXCEPTION(Erreur, r.lire_bloc(0, 1));
    }

    // Decodes each of the 256 byte values, then encodes the text back. The result must be the same
    // 256 bytes in the same order.
    void encodage_aller_retour() {
        QString tout;
        for (int b = 0; b < 256; ++b)
            tout += encodage::depuis_1252(QByteArray(1, char(b)));
        QCOMPARE(encodage::vers_1252(tout).size(), 256);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(quint8(encodage::vers_1252(tout).at(b)), quint8(b));
        QCOMPARE(encodage::vers_1252(QStringLiteral("€")), QByteArray("\x80"));
        // A character with no Windows-1252 byte is written as "?".
        QCOMPARE(encodage::vers_1252(QStringLiteral("✿")), QByteArray("?"));
    }
};

// Runs the cases without a GUI application object.
QTEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
