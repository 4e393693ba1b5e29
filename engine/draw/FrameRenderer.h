#pragma once
// Draws one frame of a world into a framebuffer: the play area (where the screen's picture lies
// on the target, Screen::playAreaOn), the 3D scene through the main camera (Camera::main, the
// camera picking uses too), then the UI. The window and the offscreen pictures both draw through
// this; what they draw comes from the world's DrawList and UiGraphics, never from walking the scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Letterbox.h"

namespace engine {

class GlyphAtlas;
class SceneDrawer;
class UiDrawer;
class World;

struct FrameStats {
    int drawCalls = 0;
    // Of the 3D scene.
    long long triangles = 0;
    Viewport viewport;
};

class FrameRenderer {
public:
    // Needs a current OpenGL 3.3 context. Null, with error set (no OpenGL 3.3, or a shader's log),
    // when the drawing path cannot be built; a missing font is not an error but a note (text is
    // then not drawn).
    static std::unique_ptr<FrameRenderer> create(std::string& error, std::string& note,
                                                 const std::vector<std::string>& fonts = {});
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    FrameStats draw(World& world, const Viewport& playArea, int targetWidth, int targetHeight,
                    unsigned framebuffer);
    // Lines shown in a panel over the game (the help), none when empty.
    void setOverlay(std::vector<std::string> lines) { overlay_ = std::move(lines); }
    const std::string& font() const;
    // "OpenGL <version> <renderer>" of the context it draws with.
    const std::string& description() const { return description_; }

private:
    FrameRenderer();

    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UiDrawer> ui_;
    std::vector<std::string> overlay_;
    std::string description_;
};

}  // namespace engine
