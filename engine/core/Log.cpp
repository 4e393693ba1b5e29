/*
 * Keeps lines in one growing vector in the order written, echoing each first when echo is on; the
 * queries scan it afresh, so their cost grows with the log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string text) {
    if (echo_) {
        if (level == LogLevel::Info)
            std::printf("%s\n", text.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", text.c_str());
    }
    lines_.push_back({level, std::move(text)});
}

std::vector<std::string> Log::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& line : lines_) out.push_back(line.text);
    return out;
}

// Matches a whole line, case included, not a part: after "disk full" is written, contains("disk")
// is false.
bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t Log::count(std::string_view text) const {
    return std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

std::size_t Log::errorCount() const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [](const LogLine& l) { return l.level == LogLevel::Error; });
}

}  // namespace engine
