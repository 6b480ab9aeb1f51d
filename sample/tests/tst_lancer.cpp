// `./tavelo.sh lancer` on a copy of the project whose installation and build
// steps are stand-ins: the sample is written at the first start only, and
// neither the script nor the builder, run again into the same folder, takes
// away what the user has put there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SCRIPT = QStringLiteral(TAVELO_SOURCE_DIR "/tavelo.sh");
const QString CONSTRUCTEUR = QStringLiteral(TAVELO_BUILD_DIR "/sample/construire_donnees");

bool ecrire(const QString& chemin, const QByteArray& contenu, bool executable = false) {
    if (!QDir().mkpath(QFileInfo(chemin).path())) return false;
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size()) return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// What a user puts into the sample's folder: the authoring file and files in
// both user folders, a series among them.
const QList<QPair<QString, QByteArray>> FICHIERS_UTILISATEUR = {
    {"phcoll.ini", "a,b,c,d,e,f,g\r\n0,\"Mes fleurs\",0\r\n"},
    {"uti/1.crt", "\"recherche 1\"\r\n"},
    {"uti/massif.txt", "Begonia\tsemperflorens\r\n"},
    {"uti/3/annu.3", "-1\r\n0\r\n"},
    {"uti2/note", "x"},
};

bool poser_fichiers_utilisateur(const QString& dossier) {
    for (const auto& [nom, contenu] : FICHIERS_UTILISATEUR)
        if (!ecrire(dossier + '/' + nom, contenu)) return false;
    return true;
}

// Runs the builder; its exit code, -1 when it did not finish.
int construire(const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(CONSTRUCTEUR, arguments);
    if (!p.waitForFinished(240000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A copy of the project's script with stand-ins: `dpkg` says every package
// is there and `cmake` builds nothing; the builder notes each run in
// `journal` before it runs the real one, or, while `echec` exists, writes
// the settings file and fails halfway; the program notes where it was
// started and with what.
class Projet {
  public:
    bool preparer() {
        const QByteArray constructeur = "#!/bin/sh\n"
                                        "d=$(dirname \"$0\")\n"
                                        "echo \"$*\" >> \"$d/journal\"\n"
                                        "if [ -e \"$d/echec\" ]; then\n"
                                        "  mkdir -p \"$1\" && echo coupe > \"$1/tavelo.ini\"\n"
                                        "  exit 3\n"
                                        "fi\n"
                                        "exec '" +
                                        CONSTRUCTEUR.toUtf8() + "' \"$@\"\n";
        return QFile::copy(SCRIPT, chemin("tavelo.sh")) &&
               ecrire(chemin("bin/dpkg"), "#!/bin/sh\nexit 0\n", true) &&
               ecrire(chemin("bin/cmake"), "#!/bin/sh\nexit 0\n", true) &&
               ecrire(chemin("build/sample/construire_donnees"), constructeur, true) &&
               ecrire(chemin("build/app/tavelo"),
                      "#!/bin/sh\n{ pwd -P; echo \"$*\"; } > \"$(dirname \"$0\")/lance\"\n", true);
    }
    // The script's exit code, -1 when it did not finish.
    int lancer(const QStringList& arguments) {
        QFile::remove(chemin("build/app/lance"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), chemin("bin") + ':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral("bash"),
                QStringList{chemin("tavelo.sh"), QStringLiteral("lancer")} + arguments);
        if (!p.waitForFinished(240000)) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString chemin(const QString& nom) const { return dir_.filePath(nom); }
    QString exemple() const { return chemin("build/exemple"); }
    int constructions() const { return int(lire(chemin("build/sample/journal")).count('\n')); }
    // The folder the program was started from and its arguments.
    QStringList lance() const {
        if (!QFileInfo::exists(chemin("build/app/lance"))) return {};
        return QString::fromUtf8(lire(chemin("build/app/lance"))).split('\n', Qt::SkipEmptyParts);
    }

  private:
    QTemporaryDir dir_;
};

} // namespace

class TstLancer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY2(QFileInfo(CONSTRUCTEUR).isExecutable(), qPrintable(CONSTRUCTEUR)); }

    void premier_lancement_ecrit_l_exemple() {
        Projet p;
        QVERIFY(p.preparer());
        QCOMPARE(p.lancer({"/3"}), 0);
        QCOMPARE(p.constructions(), 1);
        for (const char* f : {"tavelo.ini", "data/annu.dat", "cd/annu/ima/1/0003_1.jpg", "uti", "uti2"})
            QVERIFY2(QFileInfo::exists(p.exemple() + '/' + f), f);
        QVERIFY(!QFileInfo::exists(p.exemple() + "/phcoll.ini"));
        QCOMPARE(p.lance(), (QStringList{QDir(p.exemple()).canonicalPath(), "/3"}));
    }

    // The user switched the authoring mode on and saved files between two
    // starts: the second start writes nothing into the folder.
    void lancement_suivant_garde_le_dossier() {
        Projet p;
        QVERIFY(p.preparer());
        QCOMPARE(p.lancer({}), 0);
        QVERIFY(poser_fichiers_utilisateur(p.exemple()));
        const QByteArray ini = lire(p.exemple() + "/tavelo.ini") + "; retouche\r\n";
        QVERIFY(ecrire(p.exemple() + "/tavelo.ini", ini));
        const QByteArray dat = lire(p.exemple() + "/data/annu.dat").left(1224);
        QVERIFY(ecrire(p.exemple() + "/data/annu.dat", dat));

        for (int i = 0; i < 2; ++i) {
            QCOMPARE(p.lancer({"/CSER"}), 0);
            QCOMPARE(p.constructions(), 1);
            QCOMPARE(p.lance(), (QStringList{QDir(p.exemple()).canonicalPath(), "/CSER"}));
            for (const auto& [nom, contenu] : FICHIERS_UTILISATEUR)
                QCOMPARE(lire(p.exemple() + '/' + nom), contenu);
            QCOMPARE(lire(p.exemple() + "/tavelo.ini"), ini);
            QCOMPARE(lire(p.exemple() + "/data/annu.dat"), dat);
        }
    }

    // A build that failed after the settings file: the start stops, and the
    // next start writes the sample again.
    void construction_coupee_reprise_au_lancement_suivant() {
        Projet p;
        QVERIFY(p.preparer());
        QVERIFY(ecrire(p.chemin("build/sample/echec"), ""));
        QVERIFY(p.lancer({}) != 0);
        QVERIFY(p.lance().isEmpty());
        QVERIFY(!QFileInfo::exists(p.exemple() + "/tavelo.ini"));

        QVERIFY(QFile::remove(p.chemin("build/sample/echec")));
        QCOMPARE(p.lancer({}), 0);
        QCOMPARE(p.constructions(), 2);
        QVERIFY(lire(p.exemple() + "/tavelo.ini").contains("annu"));
        QVERIFY(QFileInfo::exists(p.exemple() + "/data/annu.dat"));
        QCOMPARE(p.lance().value(0), QDir(p.exemple()).canonicalPath());
    }

    // The builder run by hand into a folder that holds a data set: the data
    // set is written again, the user's files stay, and only --creation
    // writes the authoring file.
    void constructeur_garde_les_fichiers_de_l_utilisateur_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("creation");
        QTest::newRow("sans option") << QStringList{} << false;
        QTest::newRow("--creation") << QStringList{"--creation"} << true;
        QTest::newRow("--sans-photos") << QStringList{"--sans-photos"} << false;
    }
    void constructeur_garde_les_fichiers_de_l_utilisateur() {
        QFETCH(QStringList, options);
        QFETCH(bool, creation);
        QTemporaryDir dir;
        const QString dossier = dir.filePath("exemple");
        QCOMPARE(construire({dossier, "--sans-photos"}), 0);
        QVERIFY(poser_fichiers_utilisateur(dossier));
        QVERIFY(ecrire(dossier + "/data/annu.dat", "abc"));

        QCOMPARE(construire(QStringList{dossier} + options), 0);
        QCOMPARE(QFileInfo(dossier + "/data/annu.dat").size() % 1224, 0);
        QVERIFY(QFileInfo(dossier + "/data/annu.dat").size() > 0);
        for (const auto& [nom, contenu] : FICHIERS_UTILISATEUR) {
            if (nom == "phcoll.ini" && creation) {
                const QByteArray ph = lire(dossier + '/' + nom);
                QVERIFY2(ph.startsWith("Collection de photographies\r\n"), ph.constData());
                QCOMPARE(ph.count('\n'), 17);
            } else {
                QCOMPARE(lire(dossier + '/' + nom), contenu);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstLancer)
#include "tst_lancer.moc"
