#pragma once
// Marks a folder immutable for as long as the object lives: no entry in it can be created,
// renamed or removed, even by root (tests here run as root, so permissions would not stop them).
// Not every file system or container allows it; check `frozen()` and skip when it is false.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace settingstest {

class FrozenFolder {
public:
    explicit FrozenFolder(const std::filesystem::path& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        frozen_ = fd_ >= 0 && setImmutable(true);
    }
    ~FrozenFolder() {
        if (frozen_) setImmutable(false);
        if (fd_ >= 0) close(fd_);
    }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;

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

}  // namespace settingstest
