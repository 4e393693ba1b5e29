/*
 * Draws a world into an offscreen target and hands the result back as pixels, a PNG or fragment
 * counts. create makes the context first, because everything after it needs one that is current.
 * draw replaces the target only when the size changes, draws the frame and runs the target's
 * finishing pass; countFrame, readPixels and writePng then work on that same target, so they have
 * nothing to work on until a draw has succeeded.
 */
#include "engine/draw/OffscreenRenderer.h"

#include "engine/compat/Gl.h"

#include <algorithm>
#include "engine/core/World.h"

#include "engine/draw/EdgeFilter.h"
#include "engine/draw/GlVersion.h"
#include "engine/draw/OffscreenContext.h"
#include "engine/draw/PngFile.h"
#include "engine/draw/RenderTarget.h"
#include "engine/platform/Screen.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
    // GL objects go before the context that owns them.
    target_.reset();
    edgeFilter_.reset();
    renderer_.reset();
    context_.reset();
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(std::string& why, std::string& note) {
    auto offscreen = std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer());
    offscreen->context_ = OffscreenContext::create(why);
    if (!offscreen->context_) return nullptr;
    offscreen->renderer_ = FrameRenderer::create(why, note);
    if (!offscreen->renderer_) return nullptr;
    offscreen->software_ = isSoftwareRenderer();
    // The filter's presence later selects the target's kind: with it draw asks for
    // Antialiasing::EdgeFilter, without it for Multisample.
    if (offscreen->software_) {
        offscreen->edgeFilter_ = EdgeFilter::create(why);
        if (!offscreen->edgeFilter_) return nullptr;
    }
    return offscreen;
}

const std::string& OffscreenRenderer::description() const {
    return context_->description();
}

bool OffscreenRenderer::draw(World& world, int width, int height, std::string& why) {
    if (!target_ || target_->width() != width || target_->height() != height) {
        // A failed creation leaves target_ null, so later reads give nothing rather than an older
        // picture.
        target_ = RenderTarget::create(
            width, height, edgeFilter_ ? Antialiasing::EdgeFilter : Antialiasing::Multisample, why);
        if (!target_) return false;
    }
    drawFrame(world);
    target_->finishFrame(edgeFilter_.get());
    return true;
}

void OffscreenRenderer::drawFrame(World& world) {
    static const Screen fallback;
    const Screen* found = world.service<Screen>();
    const Screen& screen = found ? *found : fallback;
    const int width = target_->width(), height = target_->height();
    stats_ = renderer_->draw(world, screen.playAreaOn(width, height), width, height, target_->framebuffer());
}

void OffscreenRenderer::finish() {
    glFinish();
}

FrameCounts OffscreenRenderer::countFrame(World& world) {
    FrameCounts counts;
    if (!target_) return counts;
    GLuint query = 0;
    glGenQueries(1, &query);
    // The frame's own fragments, not the filter pass's one a pixel.
    glBeginQuery(GL_SAMPLES_PASSED, query);
    drawFrame(world);
    glEndQuery(GL_SAMPLES_PASSED);
    // The counted frame was drawn over the last one, so the filter runs again to bring the
    // readable picture up to date.
    target_->finishFrame(edgeFilter_.get());
    GLuint64 passed = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &passed);
    glDeleteQueries(1, &query);
    counts.samples = target_->samples();
    const double pixels = static_cast<double>(target_->width()) * target_->height();
    // The query counts samples, so 80000 passed at 4 samples on 100 x 100 pixels give 80000 / 4 /
    // 10000 = 2; max keeps 0 samples from dividing by zero.
    counts.fragmentsPerPixel = static_cast<double>(passed) / std::max(counts.samples, 1) / pixels;
    return counts;
}

std::vector<std::uint8_t> OffscreenRenderer::readPixels() {
    return target_ ? target_->readPixels() : std::vector<std::uint8_t>{};
}

bool OffscreenRenderer::writePng(const std::filesystem::path& file, std::string& why) {
    if (!target_) {
        why = "nothing was drawn to write to " + file.string();
        return false;
    }
    return engine::writePng(file, target_->width(), target_->height(), target_->readPixels(), why);
}

}  // namespace engine
