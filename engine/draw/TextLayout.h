#pragma once
// Lays a text out in a box: lines broken at newlines and, when wrapping, at spaces before the box's
// width; each line placed left, centred or right, and the block at the top, middle or bottom.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PlacedGlyph {
    char32_t character;
    // The glyph's pen position at the top of its line, from the box's top-left corner, y downwards.
    Vec2 position;
};

struct TextBox {
    Vec2 size{0, 0};
    // 0 left / top, 0.5 centre / middle, 1 right / bottom.
    Vec2 align{0, 0};
    bool wrap = true;
    float lineHeight = 10;
};

std::u32string decodeUtf8(std::string_view text);

// advance(c) is the pen movement of character c at the size being laid out. Appends to out.
void layoutText(const std::u32string& text, const TextBox& box, const std::function<float(char32_t)>& advance,
                std::vector<PlacedGlyph>& out);

}  // namespace engine
