#pragma once
// Writes RGBA pixels (top row first) to a PNG file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// False, with why naming the file, when it cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& why);

}  // namespace engine
