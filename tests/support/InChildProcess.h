#pragma once
// Runs a piece of a test in a forked child, for what a test must not do to its own process (a
// file size limit standing in for a full disk), or in several at once, as copies of the game
// started together. The child's report comes back as text.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// For a child only: a soft file size limit of 0 makes every write that grows a file fail, as a
// full disk would (SQLite sees "File too large" where a full disk says "No space left"); RLIM_INFINITY
// lifts it again.
inline void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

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

// Forks `copies` children that start together: each runs `copy(n)` once every child exists (so
// their first steps overlap) and must end with _exit. Returns each child's exit code, or 100 plus
// its wait status when it did not exit.
inline std::vector<int> inCopiesAtOnce(int copies, const std::function<void(int n)>& copy) {
    int start[2];
    if (pipe(start) != 0) return {};
    std::vector<pid_t> children;
    for (int n = 0; n < copies; ++n) {
        const pid_t child = fork();
        if (child < 0) break;
        if (child == 0) {
            close(start[1]);
            char go = 0;
            if (read(start[0], &go, 1) < 0) _exit(5);
            copy(n);
            _exit(0);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);  // every child's read returns now
    std::vector<int> codes;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + status);
    }
    return codes;
}

}  // namespace testsupport
