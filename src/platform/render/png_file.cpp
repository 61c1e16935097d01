// PNG writing through stb_image_write.
#include "platform/render/png_file.h"

#include <stb_image_write.h>

namespace longshot {

// Hands tightly packed RGB rows to stb_image_write, which sees only a pointer and a stride, so the
// byte count is checked first: 4 x 2 pixels must be exactly 24 bytes.
bool writePng(const std::string& file, std::span<const std::uint8_t> rgb, glm::ivec2 size,
              std::string& error) {
    if (size.x <= 0 || size.y <= 0 || rgb.size() != static_cast<std::size_t>(size.x) * size.y * 3) {
        error = "the picture is empty or not of its stated size";
        return false;
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, rgb.data(), size.x * 3)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace longshot
