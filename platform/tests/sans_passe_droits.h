#pragma once
// For the life of this object, this thread gives up the rights that let
// root read, search and write any file whatever its permissions, so that
// tests run as root meet the permissions a user meets. Other users have no
// such rights: nothing to give up.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class SansPasseDroits {
  public:
    SansPasseDroits() {
        if (geteuid() == 0 && capacites(false, avant_)) {
            __user_cap_data_struct sans[2] = {avant_[0], avant_[1]};
            sans[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            baisse_ = capacites(true, sans);
        }
    }
    ~SansPasseDroits() {
        if (baisse_) capacites(true, avant_);
    }
    SansPasseDroits(const SansPasseDroits&) = delete;
    SansPasseDroits& operator=(const SansPasseDroits&) = delete;

  private:
    static bool capacites(bool ecrire, __user_cap_data_struct* donnees) {
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(ecrire ? SYS_capset : SYS_capget, &entete, donnees) == 0;
    }

    __user_cap_data_struct avant_[2]{};
    bool baisse_ = false;
};
