#pragma once
// The game's log: every line is kept so tests and the runner can read it back exactly.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void info(std::string text) { write(LogLevel::Info, std::move(text)); }
    void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::Error, std::move(text)); }
    void write(LogLevel level, std::string text);

    const std::vector<LogLine>& lines() const { return lines_; }
    // Just the texts, in order: what tests compare against.
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    std::size_t errorCount() const;
    void clear() { lines_.clear(); }

    // Lines are echoed as they are written: info to stdout, warnings and errors to stderr.
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogLine> lines_;
    bool echo_ = false;
};

}  // namespace engine
