/*
 * Applies a requested time scale within its limits and logs a rejected one, with numbers printed
 * in their shortest exact form.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <string>
#include "engine/compat/Charconv.h"

namespace engine {

namespace {
std::string shortest(float v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}
}  // namespace

void Time::setTimeScale(float scale) {
    // Comparisons with NaN are false, so clamp would let it through. A scale of 250 becomes 100
    // and is logged; 0.5 passes silently.
    const bool number = !std::isnan(scale);
    const float clamped = number ? std::clamp(scale, 0.0f, maxTimeScale) : timeScale_;
    if ((!number || clamped != scale) && log_)
        log_->error("Time: time scale " + shortest(scale) + " is outside 0.." + shortest(maxTimeScale) +
                    "; using " + shortest(clamped));
    timeScale_ = clamped;
}

}  // namespace engine
