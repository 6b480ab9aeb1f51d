#pragma once
// The sample data set, written by its builder for the tests that read it or
// start the program on it.
#include <QProcess>
#include <QString>
#include <QStringList>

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

} // namespace exemple
