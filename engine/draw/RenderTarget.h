#pragma once
// An offscreen picture to draw into, anti-aliased one of two ways: a multisampled framebuffer
// (4x where the driver offers it) resolved into a plain one whose pixels can be read back; or, on
// a software rasteriser, one sample a pixel into a texture that an EdgeFilter pass smooths into
// the plain one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class EdgeFilter;

enum class Antialiasing { Multisample, EdgeFilter };

class RenderTarget {
public:
    // Needs a current OpenGL context. Null, with why set, when the framebuffer cannot be made.
    static std::unique_ptr<RenderTarget> create(int width, int height, Antialiasing antialiasing,
                                                std::string& why);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    // Per pixel; 0 without multisampling.
    int samples() const { return samples_; }
    Antialiasing antialiasing() const { return antialiasing_; }
    // The framebuffer to draw into.
    unsigned framebuffer() const { return drawFramebuffer_; }
    // Once the frame is drawn: an edge-filtered target runs its pass (multisamples are resolved
    // when the pixels are read).
    void finishFrame(EdgeFilter* filter);
    // An edge-filtered target's pass into another framebuffer of its size (a window's).
    void filterInto(EdgeFilter& filter, unsigned framebuffer);
    // Resolves the samples and reads RGBA rows, top row first (as image files store them).
    std::vector<std::uint8_t> readPixels();

private:
    RenderTarget() = default;
    int width_ = 0, height_ = 0, samples_ = 0;
    Antialiasing antialiasing_ = Antialiasing::Multisample;
    unsigned drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
    unsigned colorBuffer_ = 0, depthBuffer_ = 0, resolveBuffer_ = 0, colorTexture_ = 0;
};

}  // namespace engine
