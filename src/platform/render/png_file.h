// Writing pictures as PNG files (screenshots).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <glm/glm.hpp>

namespace longshot {

// RGB rows from the top. False, with the reason in `error`, when the file cannot be written.
bool writePng(const std::string& file, std::span<const std::uint8_t> rgb, glm::ivec2 size,
              std::string& error);

}  // namespace longshot
