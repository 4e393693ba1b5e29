#pragma once
// Where the play area goes on a target of another shape: the largest rectangle of the play area's
// proportions, centred, with bars on the two sides that are left over.

namespace engine {

struct Viewport {
    int x = 0, y = 0;  // bottom-left, pixels
    int width = 0, height = 0;
    // Target pixels per reference pixel.
    float scale = 1;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// referenceWidth x referenceHeight is the play area the game lays itself out in (the screen size).
Viewport letterbox(int targetWidth, int targetHeight, int referenceWidth, int referenceHeight);

}  // namespace engine
