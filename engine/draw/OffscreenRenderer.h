#pragma once
// Frames drawn with no display: an offscreen context, the frame renderer and a render target of the
// asked size, for screenshots, tests and benchmarks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/FrameRenderer.h"

namespace engine {

class OffscreenContext;
class RenderTarget;
class World;

class OffscreenRenderer {
public:
    // Null, with why set to one line, when there is no offscreen OpenGL here or a shader fails.
    static std::unique_ptr<OffscreenRenderer> create(std::string& why, std::string& note);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    // Draws the world's current state at width x height; false, with why set, if no target of that size can
    // be made.
    bool draw(World& world, int width, int height, std::string& why);
    // Waits for the drawing to finish (what a frame costs without reading it back).
    void finish();
    // The last frame's RGBA pixels, top row first.
    std::vector<std::uint8_t> readPixels();
    bool writePng(const std::filesystem::path& file, std::string& why);

    const FrameStats& stats() const { return stats_; }
    FrameRenderer& renderer() { return *renderer_; }
    const std::string& description() const;

private:
    OffscreenRenderer();
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<RenderTarget> target_;
    FrameStats stats_;
};

}  // namespace engine
