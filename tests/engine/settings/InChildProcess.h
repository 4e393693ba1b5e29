#pragma once
// Runs a piece of a test in a forked child, for what a test must not do to its own process (a
// file size limit standing in for a full disk). The child's report comes back as text.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace settingstest {

// `work` runs in the child, which then ends without returning into the test runner. Returns
// what it reported, or a line saying how the child failed.
inline std::string inChildProcess(const std::function<std::string()>& work) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(ends[0]);
        const std::string report = work();
        const bool sent = write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += "child ended with status " + std::to_string(status);
    return report;
}

}  // namespace settingstest
