#pragma once
// Makes a file unreadable for the life of this object, even when the tests
// run as root: the file loses its read rights and, as root, this thread
// gives up for that time the rights that let it read any file anyway.
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class LectureInterdite {
  public:
    explicit LectureInterdite(const QString& hote) : hote_(hote) {
        QFile::setPermissions(hote_, QFileDevice::WriteOwner);
        if (geteuid() == 0 && capacites(false, avant_)) {
            __user_cap_data_struct sans[2] = {avant_[0], avant_[1]};
            sans[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            baisse_ = capacites(true, sans);
        }
    }
    ~LectureInterdite() {
        if (baisse_) capacites(true, avant_);
        QFile::setPermissions(hote_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    LectureInterdite(const LectureInterdite&) = delete;
    LectureInterdite& operator=(const LectureInterdite&) = delete;

    // False where this process may read the file all the same.
    bool efficace() const {
        QFile f(hote_);
        return !f.open(QIODevice::ReadOnly);
    }

  private:
    static bool capacites(bool ecrire, __user_cap_data_struct* donnees) {
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(ecrire ? SYS_capset : SYS_capget, &entete, donnees) == 0;
    }

    QString hote_;
    __user_cap_data_struct avant_[2]{};
    bool baisse_ = false;
};
