/*
 * Encodes the whole picture in memory first and then writes the bytes out, so an encoding failure
 * leaves the file untouched.
 */
#include "engine/draw/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <fstream>

namespace engine {

namespace {

// The encoder may hand over its output in pieces, so each is appended to the vector passed as
// context.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<char>*>(context);
    const auto* bytes = static_cast<const char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& why) {
    std::vector<char> encoded;
    // The encoder goes by the sizes alone and reads width * height * 4 bytes, 16 for 2 x 2.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 ||
        !stbi_write_png_to_func(appendBytes, &encoded, width, height, 4, rgba.data(), width * 4)) {
        why = "cannot encode the picture for " + file.string();
        return false;
    }
    // Written through a stream, so a path that cannot be opened or filled is reported.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    out.close();
    // Checked after closing, so a failed final flush counts too.
    if (!out) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
