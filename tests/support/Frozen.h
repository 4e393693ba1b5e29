#pragma once
// Marks a file or folder immutable for as long as the object lives: a file cannot be written,
// renamed or removed, a folder cannot gain, rename or lose an entry, even by root (tests here
// run as root, so permissions would not stop them). Not every file system or container allows
// it; check `frozen()` and skip when it is false.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

class Frozen {
public:
    explicit Frozen(const std::filesystem::path& path) : fd_(open(path.c_str(), O_RDONLY)) {
        frozen_ = fd_ >= 0 && setImmutable(true);
    }
    ~Frozen() {
        if (frozen_) setImmutable(false);
        if (fd_ >= 0) close(fd_);
    }
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    bool frozen() const { return frozen_; }

private:
    bool setImmutable(bool on) const {
        int flags = 0;
        if (ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int fd_;
    bool frozen_ = false;
};

}  // namespace testsupport
