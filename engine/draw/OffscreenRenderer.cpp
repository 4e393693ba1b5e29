#include "engine/draw/OffscreenRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/draw/OffscreenContext.h"
#include "engine/draw/PngFile.h"
#include "engine/draw/RenderTarget.h"
#include "engine/platform/Screen.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
    // GL objects go before the context that owns them.
    target_.reset();
    renderer_.reset();
    context_.reset();
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(std::string& why, std::string& note) {
    auto offscreen = std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer());
    offscreen->context_ = OffscreenContext::create(why);
    if (!offscreen->context_) return nullptr;
    offscreen->renderer_ = FrameRenderer::create(why, note);
    if (!offscreen->renderer_) return nullptr;
    return offscreen;
}

const std::string& OffscreenRenderer::description() const {
    return context_->description();
}

bool OffscreenRenderer::draw(World& world, int width, int height, std::string& why) {
    if (!target_ || target_->width() != width || target_->height() != height) {
        target_ = RenderTarget::create(width, height, why);
        if (!target_) return false;
    }
    static const Screen fallback;
    const Screen* found = world.service<Screen>();
    const Screen& screen = found ? *found : fallback;
    stats_ = renderer_->draw(world, screen.playAreaOn(width, height), width, height, target_->framebuffer());
    return true;
}

void OffscreenRenderer::finish() {
    glFinish();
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
