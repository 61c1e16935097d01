// The user interface as triangles: each shown image becomes a quad drawn with its sprite,
// colour, tint, fill and fade, each label a quad per glyph, all from the one atlas. Widgets
// inside a clipping scroll strip go into ranges of their own, cut by a scissor rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/font_atlas.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/text_layout.h"
#include "platform/ui/widget_view.h"

namespace longshot {

struct UiVertex {
    glm::vec2 position{0.0f};  // screen pixels, y down
    glm::vec2 local{0.0f};     // across the image, (0, 0) top-left to (1, 1) bottom-right
    glm::vec2 uv{0.0f};        // into the atlas
    glm::vec4 color{1.0f};
    glm::vec4 shape{0.0f};  // sprite shape, fill method, fill amount, unused
    glm::vec2 size{0.0f};   // of the image in pixels, for shapes drawn exactly
};

struct UiDrawRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::optional<ScreenRect> clip;
};

class UiMesh {
public:
    // Builds from the views in draw order; without a font, labels draw nothing.
    void build(std::span<const WidgetView> views, const SpriteSheet& sprites,
               const FontAtlas* font);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRange>& ranges() const { return ranges_; }

private:
    void addImage(const WidgetView& view, const SpriteSheet& sprites);
    void addLabel(const WidgetView& view, const FontAtlas& font);
    void addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color, glm::vec4 shape, glm::vec2 size);
    void useClip(const std::optional<ScreenRect>& clip);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRange> ranges_;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace longshot
