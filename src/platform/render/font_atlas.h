// The font: DejaVu Sans baked with stb_truetype into a region of the atlas (printable ASCII,
// Latin-1 and a few signs), with the metrics text layout needs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/atlas_bitmap.h"

namespace longshot {

struct Glyph {
    glm::vec2 offsetMin{0.0f};  // from the pen on the baseline, y down, at the baked size
    glm::vec2 offsetMax{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float advance = 0.0f;
};

class FontAtlas {
public:
    // Em size the glyphs are baked at; drawn sizes scale from it.
    static constexpr float kBakedSize = 36.0f;

    // Bakes the TrueType file into `region`; null with the reason in `error` when the file
    // cannot be read or does not fit.
    static std::unique_ptr<FontAtlas> bake(const std::string& fontFile, AtlasBitmap& atlas,
                                           AtlasRegion region, std::string& error);

    // The glyph of a code point; characters the font lacks show as '?'.
    const Glyph& glyph(char32_t codePoint) const;
    // At the baked size: above the baseline, and from one baseline to the next.
    float ascent() const { return ascent_; }
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }

private:
    FontAtlas() = default;

    std::map<char32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
};

// DejaVu Sans from the system's fonts ($LONGSHOT_FONT names another file).
std::string defaultFontFile();

}  // namespace longshot
