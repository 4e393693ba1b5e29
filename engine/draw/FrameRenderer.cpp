/*
 * Composes a frame from two passes over one framebuffer, the scene and then the UI, and adds up
 * their draw calls. create needs both drawers and gives up at the first that fails, while the
 * glyph atlas comes last and can do without a font. draw refreshes the cache before anything else,
 * because the camera choice and both passes work from its lists.
 */
#include "engine/draw/FrameRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/draw/UiDrawer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

// Constructor and destructor are defined here because unique_ptr needs the complete drawer and
// atlas types to delete them, and the header just declares those.
FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error, std::string& note,
                                                     const std::vector<std::string>& fonts) {
    auto renderer = std::unique_ptr<FrameRenderer>(new FrameRenderer());
    renderer->scene_ = SceneDrawer::create(error);
    if (!renderer->scene_) return nullptr;
    renderer->ui_ = UiDrawer::create(error);
    if (!renderer->ui_) return nullptr;
    // The atlas is non-null even when no font opens, which is why font() and draw use it without a
    // check.
    renderer->atlas_ = GlyphAtlas::create(fonts.empty() ? GlyphAtlas::defaultFonts() : fonts, note);
    return renderer;
}

const std::string& FrameRenderer::font() const {
    return atlas_->font();
}

Camera* FrameRenderer::mainCamera() const {
    // As Camera::main: the enabled "MainCamera" of the highest depth, from the cached list; a scene
    // that switched to an untagged camera (a fly-by) is shown through that one.
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* c : cache_.cameras) {
        // The cache leaves out inactive objects but not disabled components, so this is asked
        // again each frame.
        if (!c->isActiveAndEnabled()) continue;
        // The strict comparison keeps the earlier camera on a tie: tagged depths 1, 3, 3 pick the
        // second.
        if (c->gameObject().tag == "MainCamera" && (!tagged || c->depth > tagged->depth)) tagged = c;
        if (!any || c->depth > any->depth) any = c;
    }
    return tagged ? tagged : any;
}

FrameStats FrameRenderer::draw(World& world, int targetWidth, int targetHeight, unsigned framebuffer) {
    cache_.refresh(world);
    static const Screen fallback;
    const Screen* found = world.service<Screen>();
    const Screen& screen = found ? *found : fallback;
    FrameStats stats;
    stats.viewport = letterbox(targetWidth, targetHeight, screen.width, screen.height);
    const Viewport& vp = stats.viewport;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor box, so with the test left on the bars outside it would keep old
    // pixels.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* camera = mainCamera();
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    const Color sky = SceneDrawer::skyColor(world, camera);
    glClearColor(sky.r, sky.g, sky.b, 1);
    // Colour is enough here, as depth was cleared for the whole target above.
    glClear(GL_COLOR_BUFFER_BIT);
    if (camera) stats.drawCalls += scene_->draw(world, cache_, *camera, *atlas_);

    glViewport(0, 0, targetWidth, targetHeight);
    stats.drawCalls += ui_->draw(world, cache_, vp, targetWidth, targetHeight, *atlas_, overlay_);
    glDisable(GL_SCISSOR_TEST);
    return stats;
}

}  // namespace engine
