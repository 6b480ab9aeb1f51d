#pragma once
// The sample data set, written by its builder for the tests that read it or
// start the program on it.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace exemple {

inline QString constructeur() {
    return QStringLiteral(TAVELO_BUILD_DIR "/sample/construire_donnees");
}

// Runs the builder (folder first, then its options); its exit code, -1 when
// it did not finish, and its messages in sortie.
inline int construire(const QStringList& arguments, QString* sortie = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(constructeur(), arguments);
    if (!p.waitForFinished(240000)) return -1;
    if (sortie) *sortie = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The sample written without photographs into a temporary folder, which is
// the current folder while a test runs, as the program starts from it.
class Dossier {
  public:
    // Empty once the sample is written and its folder current; otherwise
    // what went wrong.
    QString preparer() {
        QString sortie;
        if (construire({dir_.path(), QStringLiteral("--sans-photos")}, &sortie) != 0) return sortie;
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        return QString();
    }
    // The current folder as it was before.
    void quitter() {
        if (!ancien_.isEmpty()) QDir::setCurrent(ancien_);
    }
    QString filePath(const QString& nom) const { return dir_.filePath(nom); }

  private:
    QTemporaryDir dir_;
    QString ancien_;
};

} // namespace exemple
