/*
 * Packs the glyphs of one font, rendered once at a fixed size, into a single-channel texture along
 * with a white square for solid shapes. The picture is composed in memory first and uploaded at
 * the end of create; after that, glyph only looks up stored metrics and texture coordinates. The
 * texture is made even when no font opens, so solid shapes can still be drawn.
 */
#include "engine/draw/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include "engine/compat/Gl.h"

#include <filesystem>

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kFontSize = 40;
// A small white square in the top-left corner for solid shapes.
constexpr int kWhiteSize = 4;

// Copies the coverage of a rendered glyph into the atlas at (x, y).
void blit(std::vector<std::uint8_t>& atlas, SDL_Surface* glyph, int x, int y) {
    // Converting first guarantees four bytes per pixel with alpha in the top byte, which is what
    // the shift by 24 below takes as coverage.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h && y + row < kAtlasSize; ++row) {
        // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond the width.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(row) * argb->pitch);
        for (int col = 0; col < argb->w && x + col < kAtlasSize; ++col)
            atlas[static_cast<std::size_t>(y + row) * kAtlasSize + static_cast<std::size_t>(x + col)] =
                static_cast<std::uint8_t>(pixels[col] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace

// Tried in order by create, which takes the first that opens, so the copy in the source tree wins
// over the system's fonts.
const std::vector<std::string>& GlyphAtlas::defaultFonts() {
    static const std::vector<std::string> fonts = {
        TRACKSIDE_SOURCE_DIR "/content/fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    };
    return fonts;
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::create(const std::vector<std::string>& fonts, std::string& note) {
    auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    for (int y = 0; y < kWhiteSize; ++y)
        for (int x = 0; x < kWhiteSize; ++x) pixels[static_cast<std::size_t>(y) * kAtlasSize + x] = 255;
    // The centre of the square, 2/1024 on both axes, so linear filtering at full size blends white
    // only with white.
    atlas->whiteUv_ = Vec2(kWhiteSize * 0.5f / kAtlasSize);

    TTF_Font* font = nullptr;
    // TTF_Init counts its calls, so it is skipped when the library is already up. If it fails,
    // font stays null and the note is written below.
    if (TTF_WasInit() || TTF_Init() == 0) {
        for (const std::string& path : fonts) {
            std::error_code ec;
            // The error_code overload keeps an unreadable path from throwing; such a path is
            // passed over like a missing one.
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            if ((font = TTF_OpenFont(path.c_str(), kFontSize))) {
                atlas->font_ = path;
                break;
            }
        }
    }
    if (!font) {
        note = "no font found (tried the DejaVu fonts of fonts-dejavu-core and " +
               std::to_string(fonts.size()) + " places): text is not drawn";
    } else {
        atlas->baseSize_ = kFontSize;
        atlas->lineHeight_ = static_cast<float>(TTF_FontLineSkip(font));
        int penX = kWhiteSize + 2, penY = 0, rowHeight = 0;
        const SDL_Color white{255, 255, 255, 255};
        for (int c = 32; c < 256; ++c) {
            // Codes 127 to 159 are control characters with nothing to draw; what remains is the
            // printable part of Latin-1.
            if (c >= 127 && c < 160) continue;
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (TTF_GlyphMetrics(font, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
                continue;
            SDL_Surface* surface = TTF_RenderGlyph_Blended(font, static_cast<Uint16>(c), white);
            if (!surface) continue;
            // Starts a new row when the glyph and its one-pixel gap do not fit: at penX 1000 a
            // glyph 30 wide needs 1031 of 1024. The tallest glyph of the finished row sets how far
            // down the next one begins.
            if (penX + surface->w + 1 > kAtlasSize) {
                penX = 0;
                penY += rowHeight + 1;
                rowHeight = 0;
            }
            // The atlas is full, so this character and all later ones stay absent and are looked
            // up as '?'.
            if (penY + surface->h > kAtlasSize) {
                SDL_FreeSurface(surface);
                break;
            }
            blit(pixels, surface, penX, penY);
            Glyph& g = atlas->glyphs_[static_cast<std::size_t>(c)];
            g.present = true;
            g.width = static_cast<float>(surface->w);
            g.height = static_cast<float>(surface->h);
            g.advance = static_cast<float>(advance);
            // Texture coordinates are atlas pixels divided by 1024: a glyph at x 256 and 32 wide
            // spans 0.25 to 0.28125.
            g.uvMin = Vec2(penX, penY) / static_cast<float>(kAtlasSize);
            g.uvMax = Vec2(penX + surface->w, penY + surface->h) / static_cast<float>(kAtlasSize);
            penX += surface->w + 1;
            rowHeight = std::max(rowHeight, surface->h);
            SDL_FreeSurface(surface);
        }
        TTF_CloseFont(font);
    }

    glGenTextures(1, &atlas->texture_);
    glBindTexture(GL_TEXTURE_2D, atlas->texture_);
    // The pixels are packed one byte each with no row padding. This is context state and stays at
    // 1 for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The minifying filter reads mipmaps, so the texture would be incomplete without them; they
    // must be generated after the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    return atlas;
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

// The size test comes first, as any code point may be passed in. With no font loaded the '?' entry
// was never filled either, so the result can be a glyph not marked present.
const Glyph& GlyphAtlas::glyph(char32_t c) const {
    if (c < glyphs_.size() && glyphs_[c].present) return glyphs_[c];
    return glyphs_['?'];
}

}  // namespace engine
