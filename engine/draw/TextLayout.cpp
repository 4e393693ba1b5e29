/*
 * Decodes UTF-8 into code points, then breaks them into lines and places the visible ones.
 * layoutText gathers the range and width of the lines first, because alignment needs the block's
 * height and the line's width before a glyph can be placed. No state is kept between calls, and
 * units are those of the caller's box and advance function.
 */
#include "engine/draw/TextLayout.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A byte that cannot start a sequence, or one whose sequence would run past the end,
        // becomes '?' and decoding resumes at the next byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: for C3 A9, C3 & 1F is 3, and 3 << 6 | 29
        // gives E9.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void layoutText(const std::u32string& text, const TextBox& box, const std::function<float(char32_t)>& advance,
                std::vector<PlacedGlyph>& out) {
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t lineBegin = 0, lastSpace = std::u32string::npos;
    float width = 0, widthAtSpace = 0;
    // Runs one step past the end so that the last line is closed too; an empty text yields one
    // empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({lineBegin, i, width});
            lineBegin = i + 1;
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        const float w = advance(text[i]);
        if (text[i] == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        // With advances of 10 and a box 40 wide, "aa bb" overflows at the last b: the line closes
        // at the space with width 20, and the new one restarts with the first b's 10. A word with
        // no space before it on its line runs past the edge.
        if (box.wrap && width + w > box.size.x && lastSpace != std::u32string::npos && i > lineBegin) {
            lines.push_back({lineBegin, lastSpace, widthAtSpace});
            lineBegin = lastSpace + 1;
            width = 0;
            for (std::size_t k = lineBegin; k < i; ++k) width += advance(text[k]);
            lastSpace = std::u32string::npos;
        }
        width += w;
    }
    const float blockHeight = box.lineHeight * static_cast<float>(lines.size());
    float y = (box.size.y - blockHeight) * box.align.y;
    for (const Line& line : lines) {
        float x = (box.size.x - line.width) * box.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (text[i] != U' ') out.push_back({text[i], {x, y}});
            x += advance(text[i]);
        }
        y += box.lineHeight;
    }
}

}  // namespace engine
