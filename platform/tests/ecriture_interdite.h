#pragma once
// Makes a folder read-only for the life of this object, even when the tests
// run as root: nothing can be made or replaced in it, while what it holds
// can still be read and searched.
#include "sans_passe_droits.h"

#include <QDir>
#include <QFile>
#include <QString>

class EcritureInterdite {
  public:
    explicit EcritureInterdite(const QString& dossier_hote) : dossier_(retirer_ecriture(dossier_hote)) {}
    ~EcritureInterdite() {
        QFile::setPermissions(dossier_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EcritureInterdite(const EcritureInterdite&) = delete;
    EcritureInterdite& operator=(const EcritureInterdite&) = delete;

    // False where this process may write in the folder all the same.
    bool efficace() const {
        QDir d(dossier_);
        if (!d.mkdir(QStringLiteral("essai_ecriture"))) return true;
        d.rmdir(QStringLiteral("essai_ecriture"));
        return false;
    }

  private:
    static QString retirer_ecriture(const QString& dossier) {
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return dossier;
    }

    QString dossier_;
    SansPasseDroits sans_;
};
