#pragma once
// Draws one frame of a world into a framebuffer: the letterboxed play area (the screen's size and
// shape, scaled to fit), the 3D scene through the main camera, then the UI. The window and the
// offscreen screenshots both draw through this.

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawCache.h"
#include "engine/draw/Letterbox.h"

namespace engine {

class Camera;
class GlyphAtlas;
class SceneDrawer;
class UiDrawer;
class World;

struct FrameStats {
    int drawCalls = 0;
    Viewport viewport;
};

class FrameRenderer {
public:
    // Needs a current OpenGL 3.3 context. Null, with error set (a shader's log), when the drawing
    // path cannot be built; a missing font is not an error but a note (text is then not drawn).
    static std::unique_ptr<FrameRenderer> create(std::string& error, std::string& note,
                                                 const std::vector<std::string>& fonts = {});
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    FrameStats draw(World& world, int targetWidth, int targetHeight, unsigned framebuffer);
    // Lines shown in a panel over the game (the help), none when empty.
    void setOverlay(std::vector<std::string> lines) { overlay_ = std::move(lines); }
    const std::string& font() const;

private:
    FrameRenderer();
    Camera* mainCamera() const;

    DrawCache cache_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UiDrawer> ui_;
    std::vector<std::string> overlay_;
};

}  // namespace engine
