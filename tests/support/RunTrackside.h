#pragma once
// Runs the trackside executable as a player or a script would, capturing its output and exit code.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

RunResult runTrackside(const std::vector<std::string>& args);

// A fresh, empty folder removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
