#pragma once
// A file's bytes. A large one is mapped read-only into memory instead of copied onto the heap: a
// scene file is most of a megabyte, and under glibc's malloc a heap block that size cost the heap
// a sweep of its free lists and the process fresh pages for every file read.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class MappedFile {
public:
    // Not opened when the file cannot be opened or read. A small file, or one that cannot be
    // mapped (not a regular file), is read into memory instead.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool opened() const { return opened_; }
    std::string_view text() const {
        return mapped_ ? std::string_view(mapped_, size_) : std::string_view(read_);
    }

private:
    bool opened_ = false;
    const char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

}  // namespace engine
