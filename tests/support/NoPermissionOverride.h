#pragma once
// While alive, the calling thread loses the capability to override file permissions, so that a
// read-only folder refuses even root (tests run as root in CI). It stays permitted and comes
// back at the end of the scope.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class NoPermissionOverride {
public:
    NoPermissionOverride()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoPermissionOverride()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};
