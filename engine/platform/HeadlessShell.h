#pragma once
// The system shell of a run without a window: every request becomes a log line.

#include "engine/platform/SystemShell.h"

namespace engine {

class Log;

class HeadlessShell : public SystemShell {
public:
    explicit HeadlessShell(Log& log) : log_(log) {}
    void openBrowser(const std::string& url) override;
    void share(const std::string& subject, const std::string& text) override;

private:
    Log& log_;
};

}  // namespace engine
