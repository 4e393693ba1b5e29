#pragma once
// Draws the UI over the scene: every Image and Text of the world's UiGraphics, bottom first (the
// order picking shares), at the rects' current world corners (so panels scaling in draw at their
// current scale), mapped from the play area's reference pixels into its place on the target.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"

namespace engine {

class Button;
class GlProgram;
class GlyphAtlas;
class Image;
class QuadBatch;
class Text;
class UiGraphics;
class World;
struct Rect;

class UiDrawer {
public:
    // Needs a current OpenGL context. Null, with error set to the shader log, if the shaders fail.
    static std::unique_ptr<UiDrawer> create(std::string& error);
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;
    ~UiDrawer();

    // Into the bound framebuffer of targetWidth x targetHeight pixels; returns the draw calls made.
    // Overlay lines (the help) are shown in a panel above everything when not empty.
    // focused: the button with the keyboard focus, ringed; null for none.
    int draw(UiGraphics* graphics, const Viewport& viewport, int targetWidth, int targetHeight,
             const GlyphAtlas& atlas, const std::vector<std::string>& overlay,
             const Button* focused = nullptr);

private:
    UiDrawer() = default;
    void addImage(Image& image, const Vec3 (&corners)[4], const Vec4& color, const GlyphAtlas& atlas);
    void addText(const Text& text, const Rect& box, float scale, const GlyphAtlas& atlas);
    void addRing(const Vec3 (&corners)[4], float width, const GlyphAtlas& atlas);
    void addOverlay(const std::vector<std::string>& lines, const Viewport& viewport, const GlyphAtlas& atlas);

    std::unique_ptr<GlProgram> program_;
    std::unique_ptr<QuadBatch> batch_;
};

}  // namespace engine
