/*
 * Runs a program through the shell and gathers what it prints and how it ends. The output is read
 * to its end before the pipe is closed, because closing is what yields the exit status.
 */
#include "support/RunTrackside.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {
// Within single quotes the shell expands nothing. A single quote in the text closes the string,
// adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

RunResult runTrackside(const std::vector<std::string>& args) {
    return runExecutable(TRACKSIDE_BINARY, args);
}

RunResult runExecutable(const std::filesystem::path& executable, const std::vector<std::string>& args) {
    std::string command = quoted(executable.string());
    for (const auto& a : args) command += " " + quoted(a);
    // popen captures standard output only, so errors are sent into the same pipe.
    command += " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // An end by signal gives -1, the same as a pipe that could not be opened. A program the shell
    // cannot find gives 127.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> careerRun(const TempDir& data, int level, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--headless",
                                  "--data-dir",
                                  data.str(),
                                  "--set",
                                  "SelectedTrain=1",
                                  "--set",
                                  "SelectedLevel=" + std::to_string(level),
                                  "--scene",
                                  "GamePlay"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

}  // namespace testsupport
