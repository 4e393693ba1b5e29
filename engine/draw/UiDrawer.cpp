/*
 * Turns the interface's images and texts, the focus ring and the overlay panel into coloured
 * triangles in target pixels, y upwards. The add methods put their shapes into one shared batch,
 * and draw flushes it once at the end with blending on and depth testing off. What is added later
 * therefore covers what came before. Solid shapes sample the glyph atlas's white spot, which lets
 * them share a texture and a shader with the text.
 */
#include "engine/draw/UiDrawer.h"

#include "engine/compat/Gl.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/draw/GlProgram.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/QuadBatch.h"
#include "engine/draw/Shaders.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRadialSegments = 48;

Vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Vec4 times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A point of the quad at (u, v) in 0..1 (u from the left edge, v from the bottom).
Vec3 at(const Vec3 (&c)[4], float u, float v) {
    // Corners run bottom-left, top-left, top-right, bottom-right. Blending along both edges and
    // then between them also holds for a turned or slanted quad.
    const Vec3 bottom = glm::mix(c[0], c[3], u), top = glm::mix(c[1], c[2], u);
    return glm::mix(bottom, top, v);
}

// Where a ray from the centre at an angle (0 up, clockwise) leaves the unit square, in 0..1 space.
Vec2 squareEdge(float angle) {
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    // Stretches the direction until its longer component reaches 0.5, the square's half side.
    // Angle 0 gives (0.5, 1); an eighth of a turn gives the corner (1, 1). The longer component of
    // a unit vector is at least 0.7, so this does not divide by zero.
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return Vec2(0.5f) + dir * t;
}

}  // namespace

std::unique_ptr<UiDrawer> UiDrawer::create(std::string& error) {
    auto drawer = std::unique_ptr<UiDrawer>(new UiDrawer());
    drawer->program_ = GlProgram::build("ui", shaders::batchVertex, shaders::batchFragment, error);
    // The batch is built on the program, so a failed build has to end here.
    if (!drawer->program_) return nullptr;
    drawer->batch_ = std::make_unique<QuadBatch>(*drawer->program_);
    return drawer;
}

UiDrawer::~UiDrawer() = default;

void UiDrawer::addImage(Image& image, const Vec3 (&c)[4], const Vec4& color, const GlyphAtlas& atlas) {
    // One point for all four corners: the shader multiplies alpha by the coverage read there, and
    // full coverage leaves the image's colour as it is.
    const Vec2 uv = atlas.whiteUv();
    const Vec2 uvs[4] = {uv, uv, uv, uv};
    if (image.imageType == ImageType::Simple || image.fillAmount() >= 1) {
        batch_->addQuad(c, uvs, color);
        return;
    }
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    switch (image.fillMethod) {
        case FillMethod::Horizontal: {
            // Keeps the left part: a fill of 0.25 moves the right edge to a quarter of the width.
            const Vec3 part[4] = {c[0], c[1], at(c, fill, 1), at(c, fill, 0)};
            batch_->addQuad(part, uvs, color);
            break;
        }
        case FillMethod::Vertical: {
            // Keeps the lower part, moving the top edge down to the fill height.
            const Vec3 part[4] = {c[0], at(c, 0, fill), at(c, 1, fill), c[3]};
            batch_->addQuad(part, uvs, color);
            break;
        }
        case FillMethod::Radial360: {
            const Vec3 centre = at(c, 0.5f, 0.5f);
            // A fan clockwise from the top, with steps in proportion to the fill: 0.25 gives 12
            // triangles of 7.5 degrees each. At least one is kept for very small fills.
            const int segments = std::max(1, static_cast<int>(std::ceil(kRadialSegments * fill)));
            for (int i = 0; i < segments; ++i) {
                const Vec2 a = squareEdge(2 * kPi * fill * i / segments);
                // The same formula gives the next triangle's first edge, so neighbours meet
                // without a gap.
                const Vec2 b = squareEdge(2 * kPi * fill * (i + 1) / segments);
                batch_->addTriangle(centre, at(c, a.x, a.y), at(c, b.x, b.y), uv, color);
            }
            break;
        }
    }
}

void UiDrawer::addText(const Text& text, const Rect& box, float scale, const GlyphAtlas& atlas) {
    if (!atlas.hasFont() || text.text.empty() || text.color.a <= 0) return;
    static thread_local std::vector<PlacedGlyph> placed;
    // The buffer is kept between calls to save allocations, and layoutText appends, so the last
    // text's glyphs must go first.
    placed.clear();
    // Target pixels per atlas unit. Layout runs in atlas units, so the box is divided by s and
    // each glyph multiplied by it again: at s 0.5, a box 200 pixels wide is laid out as 400 units.
    const float s = static_cast<float>(text.fontSize) * scale / atlas.baseSize();
    const int anchor = static_cast<int>(text.alignment);
    TextBox layout;
    layout.size = box.size() / s;
    // The anchor counts along rows of three from the top left: 5 gives column 2 and row 1, so
    // right (1) and middle (0.5).
    layout.align = {0.5f * static_cast<float>(anchor % 3), 0.5f * static_cast<float>(anchor / 3)};
    layout.lineHeight = atlas.lineHeight();
    layoutText(
        decodeUtf8(text.text), layout, [&](char32_t ch) { return atlas.glyph(ch).advance; }, placed);
    const Vec4 color = rgba(text.color);
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = atlas.glyph(p.character);
        const float x0 = box.min.x + p.position.x * s, x1 = x0 + g.width * s;
        // Layout measures down from the box's top while the target's y grows upwards, hence the
        // subtraction; for the same reason uvMin goes with the top-left corner.
        const float y1 = box.max.y - p.position.y * s, y0 = y1 - g.height * s;
        const Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        const Vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
        batch_->addQuad(corners, uvs, color);
    }
}

// A frame around the corners (bottom-left, top-left, top-right, bottom-right), `width` thick and as
// far outside, in the title's yellow: a white ring was lost against the pause panel's white buttons.
void UiDrawer::addRing(const Vec3 (&c)[4], float width, const GlyphAtlas& atlas) {
    // With a width of 4 the frame's outer edge lies 8 outside the corners and its inner edge 4,
    // leaving a gap of 4 round the button.
    const float out = 2 * width;
    const float x0 = std::min(c[0].x, c[1].x) - out, x1 = std::max(c[2].x, c[3].x) + out;
    const float y0 = std::min(c[0].y, c[3].y) - out, y1 = std::max(c[1].y, c[2].y) + out;
    const Vec2 uv = atlas.whiteUv();
    const Vec2 uvs[4] = {uv, uv, uv, uv};
    const Vec4 color{1, 0.82f, 0.25f, 1};
    // The bars overlap at the frame's corners, which does not show because the colour is opaque.
    const Rect bars[4] = {{{x0, y0}, {x1, y0 + width}},
                          {{x0, y1 - width}, {x1, y1}},
                          {{x0, y0}, {x0 + width, y1}},
                          {{x1 - width, y0}, {x1, y1}}};
    for (const Rect& b : bars) {
        const Vec3 quad[4] = {
            {b.min.x, b.min.y, 0}, {b.min.x, b.max.y, 0}, {b.max.x, b.max.y, 0}, {b.max.x, b.min.y, 0}};
        batch_->addQuad(quad, uvs, color);
    }
}

void UiDrawer::addOverlay(const std::vector<std::string>& lines, const Viewport& viewport,
                          const GlyphAtlas& atlas) {
    const float lineHeight = 30 * viewport.scale;
    constexpr int fontSize = 20;
    constexpr float margin = 24;
    // As wide as its widest line, so no line wraps onto the next, within the play area.
    float widest = 0;
    for (const std::string& text : lines) {
        float pen = 0;
        for (const char32_t c : decodeUtf8(text))
            pen += atlas.glyph(c).advance * static_cast<float>(fontSize) / atlas.baseSize();
        // Measured at scale 1; the viewport's scale comes in with the panel's width below.
        widest = std::max(widest, pen);
    }
    const float width =
        std::min(std::max(560.0f, widest + 2 * margin) * viewport.scale, static_cast<float>(viewport.width));
    // One line more than the text needs, shared as half a line above and half below: three lines
    // at scale 1 make a panel 120 high, with the first line from 105 down to 75.
    const float height = lineHeight * static_cast<float>(lines.size() + 1);
    const float left = static_cast<float>(viewport.x) + (static_cast<float>(viewport.width) - width) / 2;
    const float bottom = static_cast<float>(viewport.y) + (static_cast<float>(viewport.height) - height) / 2;
    const Vec3 panel[4] = {{left, bottom, 0},
                           {left, bottom + height, 0},
                           {left + width, bottom + height, 0},
                           {left + width, bottom, 0}};
    const Vec2 uv = atlas.whiteUv();
    const Vec2 uvs[4] = {uv, uv, uv, uv};
    batch_->addQuad(panel, uvs, {0.05f, 0.07f, 0.1f, 0.88f});
    Text line;
    line.color = {1, 1, 1, 1};
    line.fontSize = fontSize;
    line.alignment = TextAnchor::MiddleLeft;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line.text = lines[i];
        const float top = bottom + height - lineHeight * (static_cast<float>(i) + 0.5f);
        addText(line, Rect{{left + margin * viewport.scale, top - lineHeight}, {left + width, top}},
                viewport.scale, atlas);
    }
}

// Without graphics only the overlay is drawn. Items are added in drawOrder's order, which decides
// what covers what.
int UiDrawer::draw(UiGraphics* graphics, const Viewport& viewport, int targetWidth, int targetHeight,
                   const GlyphAtlas& atlas, const std::vector<std::string>& overlay, const Button* focused) {
    const Vec2 origin{static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
    const auto toTarget = [&](const Vec2& reference) { return Vec3(origin + reference * viewport.scale, 0); };
    static const std::vector<UiGraphics::Item> none;
    for (const UiGraphics::Item& item : graphics ? graphics->drawOrder() : none) {
        const auto world4 = item.rect->getWorldCorners();
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = toTarget(item.canvas->worldToScreen(world4[static_cast<std::size_t>(i)]));
        if (item.image) {
            // Only an enabled button changes its image's colour; white leaves it as it is.
            const Color tint =
                item.button && item.button->enabled() ? item.button->shownColor(*item.rect) : Color::white();
            const Vec4 color = times(item.image->color, tint);
            if (color.w > 0) addImage(*item.image, corners, color, atlas);
            // Outside the alpha test, so a focused button whose image is fully transparent still
            // gets its ring.
            if (focused && item.button == focused) addRing(corners, 4 * viewport.scale, atlas);
            continue;
        }
        // Starts inside out, so the first corner sets both ends. The result is the upright box
        // round the corners, and text is laid out in that even when its rectangle is turned.
        Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec3& c : corners) {
            box.min = glm::min(box.min, Vec2(c));
            box.max = glm::max(box.max, Vec2(c));
        }
        const float designWidth = item.rect->rect().size().x;
        // Takes the scale from the width as drawn, so text follows its rectangle's scaling: 200
        // units shown across 300 pixels give 1.5. A rectangle without width falls back to the
        // viewport's scale.
        const float scale = designWidth > 0 ? box.size().x / designWidth : viewport.scale;
        addText(*item.text, box, scale, atlas);
    }
    if (!overlay.empty()) addOverlay(overlay, viewport, atlas);
    // Everything lies at depth 0, so a depth test could reject later shapes; the order of adding
    // decides instead.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // What shows through changes colour, never the picture's own opacity: a screenshot stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Spans the whole target, not the viewport, because the corners already include the viewport's
    // origin.
    const Mat4 matrix =
        glm::ortho(0.0f, static_cast<float>(targetWidth), 0.0f, static_cast<float>(targetHeight));
    return batch_->flush(matrix, atlas.texture());
}

}  // namespace engine
