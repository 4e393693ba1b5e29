#include "engine/scene/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
constexpr off_t kMapFrom = 64 * 1024;
}  // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    opened_ = true;
    struct stat info {};
    // Small files are read: a mapping costs more than their copy. The pages of a mapped one are
    // all mapped at once, since every byte is about to be read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= kMapFrom) {
        void* at = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (at != MAP_FAILED) {
            mapped_ = static_cast<const char*>(at);
            size_ = std::size_t(info.st_size);
        }
    }
    if (!mapped_) {
        char chunk[16 * 1024];
        ssize_t got;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0) read_.append(chunk, std::size_t(got));
        // A read that fails (a folder, a device error) is a file not opened, not a short one.
        if (got < 0) {
            opened_ = false;
            read_.clear();
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(const_cast<char*>(mapped_), size_);
}

}  // namespace engine
