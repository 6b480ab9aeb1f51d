#pragma once
// Makes a file unreadable for the life of this object, even when the tests
// run as root: the file loses its read rights and, as root, this thread
// gives up for that time the rights that let it read any file anyway.
#include "../../platform/tests/sans_passe_droits.h"

#include <QFile>
#include <QString>

class LectureInterdite {
  public:
    explicit LectureInterdite(const QString& hote) : hote_(retirer_lecture(hote)) {}
    ~LectureInterdite() { QFile::setPermissions(hote_, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }
    LectureInterdite(const LectureInterdite&) = delete;
    LectureInterdite& operator=(const LectureInterdite&) = delete;

    // False where this process may read the file all the same.
    bool efficace() const {
        QFile f(hote_);
        return !f.open(QIODevice::ReadOnly);
    }

  private:
    static QString retirer_lecture(const QString& hote) {
        QFile::setPermissions(hote, QFileDevice::WriteOwner);
        return hote;
    }

    QString hote_;
    SansPasseDroits sans_;
};
