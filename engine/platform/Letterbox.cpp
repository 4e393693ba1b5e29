/*
 * Scales the reference area by the smaller of the two axis ratios, so neither side overflows, and
 * halves the leftover space.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport letterbox(int targetWidth, int targetHeight, int referenceWidth, int referenceHeight) {
    if (targetWidth <= 0 || targetHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0)
        return {0, 0, targetWidth > 0 ? targetWidth : 0, targetHeight > 0 ? targetHeight : 0, 1};
    // Target 1920x1080 with reference 1080x1920: min(1.78, 0.5625) gives 0.5625, width 607.5
    // rounds to 608, and x is 656.
    const float scale = std::min(static_cast<float>(targetWidth) / referenceWidth,
                                 static_cast<float>(targetHeight) / referenceHeight);
    const int width = std::min(targetWidth, static_cast<int>(std::lround(referenceWidth * scale)));
    const int height = std::min(targetHeight, static_cast<int>(std::lround(referenceHeight * scale)));
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height, scale};
}

}  // namespace engine
