/*
 * Builds the two drawers and the glyph atlas they share, then paints each frame back to front: the
 * clears, the 3D scene inside the play area, the UI last. The target size and framebuffer come in
 * with every call, so one renderer can serve targets of different sizes.
 */
#include "engine/draw/FrameRenderer.h"

#include "engine/compat/Gl.h"

#include "engine/core/World.h"
#include "engine/draw/GlVersion.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiGraphics.h"
#include "engine/ui/UiInput.h"

namespace engine {

// Constructor and destructor are defined here, where the drawers and the atlas are complete types;
// the header only declares them, and unique_ptr must be able to delete them.
FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error, std::string& note,
                                                     const std::vector<std::string>& fonts) {
    if (!hasGl33(error)) return nullptr;
    auto renderer = std::unique_ptr<FrameRenderer>(new FrameRenderer());
    renderer->description_ = glDescription();
    renderer->scene_ = SceneDrawer::create(error);
    if (!renderer->scene_) return nullptr;
    renderer->ui_ = UiDrawer::create(error);
    if (!renderer->ui_) return nullptr;
    // An empty list selects the default fonts. No null check follows, because a missing font only
    // fills the note.
    renderer->atlas_ = GlyphAtlas::create(fonts.empty() ? GlyphAtlas::defaultFonts() : fonts, note);
    return renderer;
}

const std::string& FrameRenderer::font() const {
    return atlas_->font();
}

FrameStats FrameRenderer::draw(World& world, const Viewport& playArea, int targetWidth, int targetHeight,
                               unsigned framebuffer) {
    FrameStats stats;
    stats.viewport = playArea;
    const Viewport& vp = stats.viewport;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Clears obey the scissor box but not the viewport, so the test must be off for depth to be
    // cleared across the whole target.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    // Black bars beside a play area of another shape; one that covers the target is cleared to
    // the sky below, once (a software rasteriser pays for every pixel cleared).
    const bool bars = vp.x > 0 || vp.y > 0 || vp.width < targetWidth || vp.height < targetHeight;
    glClearColor(0, 0, 0, 1);
    glClear(bars ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    Camera* camera = Camera::main(world);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    const Color sky = SceneDrawer::skyColor(world, camera);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Without a main camera or a DrawList the frame still gets its sky and UI, and the triangle
    // count stays 0.
    if (const DrawList* list = world.service<DrawList>(); camera && list) {
        stats.drawCalls += scene_->draw(world, *list, *camera, *atlas_);
        stats.triangles = scene_->triangles();
    }

    glViewport(0, 0, targetWidth, targetHeight);
    const UiInput* input = world.service<UiInput>();
    stats.drawCalls += ui_->draw(world.service<UiGraphics>(), vp, targetWidth, targetHeight, *atlas_,
                                 overlay_, input ? input->focus().focused() : nullptr);
    glDisable(GL_SCISSOR_TEST);
    return stats;
}

}  // namespace engine
