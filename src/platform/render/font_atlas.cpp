// Baking the font with stb_truetype's packer.
#include "platform/render/font_atlas.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_truetype.h>

namespace longshot {

namespace {

struct CodeRange {
    char32_t first;
    int count;
};

// ASCII, Latin-1, and the dash, quotes, bullet, ellipsis and euro sign.
constexpr CodeRange kRanges[] = {{0x20, 95},  {0xA0, 96},  {0x2013, 2}, {0x2018, 2},
                                 {0x201C, 2}, {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}};
constexpr int kPadding = 3;  // keeps glyphs apart in the smaller mipmaps

}  // namespace

std::string defaultFontFile() {
    // A variable that is set but empty counts as not set.
    if (const char* file = std::getenv("LONGSHOT_FONT"); file && *file) return file;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<FontAtlas> FontAtlas::bake(const std::string& fontFile, AtlasBitmap& atlas,
                                           AtlasRegion region, std::string& error) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The order matters: an empty buffer must not reach stb_truetype, and a negative offset, its
    // answer for data that is no font, must not reach `stbtt_InitFont`.
    if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "cannot read the font " + fontFile;
        return nullptr;
    }

    stbtt_pack_context pack;
    // The packer draws straight into the shared bitmap. It starts at the region's first pixel, and
    // the stride is the width of the whole atlas, so each row lands below the last one inside the
    // region.
    if (!stbtt_PackBegin(&pack, atlas.at(region.origin), region.size.x, region.size.y, atlas.width,
                         kPadding, nullptr)) {
        error = "cannot start packing the font";
        return nullptr;
    }
    std::vector<std::vector<stbtt_packedchar>> packed;
    bool fitted = true;
    for (const CodeRange& range : kRanges) {
        packed.emplace_back(range.count);
        // The call stands before `&& fitted`, so a range that fails does not stop the later ones
        // from being packed, and one failure is still remembered.
        fitted =
            stbtt_PackFontRange(&pack, data.data(), 0, STBTT_POINT_SIZE(kBakedSize),
                                static_cast<int>(range.first), range.count, packed.back().data()) &&
            fitted;
    }
    stbtt_PackEnd(&pack);
    if (!fitted) {
        error = "the font does not fit its part of the atlas";
        return nullptr;
    }

    std::unique_ptr<FontAtlas> font(new FontAtlas());
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Maps the em square to the baked size, as `STBTT_POINT_SIZE` does for the glyphs, so metrics
    // and glyph boxes share one scale.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakedSize);
    font->ascent_ = ascent * scale;
    // Fonts give the descent as a negative number below the baseline; it is stored positive so
    // that `lineHeight()` can add it.
    font->descent_ = -descent * scale;
    font->lineGap_ = lineGap * scale;
    const glm::vec2 origin(region.origin);
    for (std::size_t r = 0; r < packed.size(); ++r) {
        // `packed[r]` was filled in the order of `kRanges`, so entry i belongs to code point first
        // + i.
        for (int i = 0; i < kRanges[r].count; ++i) {
            const stbtt_packedchar& c = packed[r][i];
            Glyph g;
            g.offsetMin = {c.xoff, c.yoff};
            g.offsetMax = {c.xoff2, c.yoff2};
            // The packer's boxes are relative to the region, so its origin is added before the
            // division by the atlas size.
            g.uvMin = atlas.uv(origin + glm::vec2(c.x0, c.y0));
            g.uvMax = atlas.uv(origin + glm::vec2(c.x1, c.y1));
            g.advance = c.xadvance;
            font->glyphs_[kRanges[r].first + i] = g;
        }
    }
    return font;
}

const Glyph& FontAtlas::glyph(char32_t codePoint) const {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    // Reached for code points outside the baked ranges. '?' is 0x3F, inside the first range (0x20
    // to 0x7E), so every baked font has it; narrowing that range would make this throw.
    return glyphs_.at(U'?');
}

}  // namespace longshot
