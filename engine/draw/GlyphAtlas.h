#pragma once
// The glyphs text is drawn with: one font rendered once through SDL2_ttf into a single texture
// (Latin-1 at a large size, scaled down when drawn), plus a white corner that solid UI shapes use,
// so all UI draws from the same texture in one batch.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Glyph {
    bool present = false;
    Vec2 uvMin{0, 0}, uvMax{0, 0};  // v grows downwards, like the rendered picture
    // In pixels at the atlas size: the rendered cell (pen to pen + width, line top to line bottom).
    float width = 0, height = 0;
    float advance = 0;
};

class GlyphAtlas {
public:
    // The fonts tried, in order, when no other list is given.
    static const std::vector<std::string>& defaultFonts();
    // Needs a current OpenGL context. Takes the first font that opens; without any, the atlas holds
    // only the white corner, text draws as nothing, and note says so in one line.
    static std::unique_ptr<GlyphAtlas> create(const std::vector<std::string>& fonts, std::string& note);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Characters beyond Latin-1 show as '?'.
    const Glyph& glyph(char32_t c) const;
    // The pixel size the glyphs were rendered at, and their line height at that size.
    float baseSize() const { return baseSize_; }
    float lineHeight() const { return lineHeight_; }
    bool hasFont() const { return !font_.empty(); }
    const std::string& font() const { return font_; }
    Vec2 whiteUv() const { return whiteUv_; }
    unsigned texture() const { return texture_; }

private:
    GlyphAtlas() = default;
    std::array<Glyph, 256> glyphs_{};
    float baseSize_ = 40;
    float lineHeight_ = 40;
    std::string font_;
    Vec2 whiteUv_{0, 0};
    unsigned texture_ = 0;
};

}  // namespace engine
