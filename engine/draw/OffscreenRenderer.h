#pragma once
// Frames drawn with no display: an offscreen context, the frame renderer and a render target of the
// asked size, for screenshots, tests and benchmarks. On a software rasteriser (llvmpipe) the frame
// is anti-aliased by an edge-filter pass instead of 4x multisampling, which costs it less than half.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/FrameRenderer.h"

namespace engine {

class EdgeFilter;
class OffscreenContext;

struct FrameCounts {
    // Fragments that passed the depth test, per pixel of the picture (a sample counts as its
    // share of a pixel).
    double fragmentsPerPixel = 0;
    int samples = 0;  // per pixel; 0 without multisampling
};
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
    // Draws the world once more at the last size, counting what reached the picture.
    FrameCounts countFrame(World& world);
    // The context rasterises on the processor.
    bool software() const { return software_; }
    // The last frame's RGBA pixels, top row first.
    std::vector<std::uint8_t> readPixels();
    bool writePng(const std::filesystem::path& file, std::string& why);

    const FrameStats& stats() const { return stats_; }
    FrameRenderer& renderer() { return *renderer_; }
    const std::string& description() const;

private:
    OffscreenRenderer();
    // Into the current target.
    void drawFrame(World& world);
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<EdgeFilter> edgeFilter_;  // on a software rasteriser
    FrameStats stats_;
    bool software_ = false;
};

}  // namespace engine
