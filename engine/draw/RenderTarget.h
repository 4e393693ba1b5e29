#pragma once
// An offscreen picture to draw into: a multisampled framebuffer (4x where the driver offers it)
// resolved into a plain one whose pixels can be read back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTarget {
public:
    // Needs a current OpenGL context. Null, with why set, when the framebuffer cannot be made.
    static std::unique_ptr<RenderTarget> create(int width, int height, std::string& why);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // The framebuffer to draw into.
    unsigned framebuffer() const { return drawFramebuffer_; }
    // Resolves the samples and reads RGBA rows, top row first (as image files store them).
    std::vector<std::uint8_t> readPixels();

private:
    RenderTarget() = default;
    int width_ = 0, height_ = 0, samples_ = 0;
    unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
    unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveBuffer_ = 0;
};

}  // namespace engine
