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
    glm::vec4 shape{0.0f};   // sprite shape, fill method, fill amount, unused
    glm::vec2 size{0.0f};    // of the image in pixels, for shapes drawn exactly
    glm::vec4 border{0.0f};  // panels: the border's colour
    glm::vec4 style{0.0f};   // panels: corner radius, border width, shadow reach (pixels)
};

// The shader that draws a range of quads: flat rectangles and gradients (the bulk of a
// screen's area), atlas masks (icons and text), panels, the exact shapes, or any of them with
// the clockwise fill. Each holds only the work its quads need.
enum class UiShader { Flat, Atlas, Panel, Shapes, Any };
inline constexpr UiShader kUiShaders[] = {UiShader::Flat, UiShader::Atlas, UiShader::Panel,
                                          UiShader::Shapes, UiShader::Any};

struct UiDrawRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::optional<ScreenRect> clip;
    UiShader shader = UiShader::Flat;
};

class UiMesh {
public:
    // Builds from the views in draw order for a screen of `screenSize`; without a font,
    // labels draw nothing.
    void build(std::span<const WidgetView> views, const SpriteSheet& sprites, const FontAtlas* font,
               glm::vec2 screenSize);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRange>& ranges() const { return ranges_; }
    // When an opaque scope mask covers the whole screen, the square around its round hole:
    // nothing drawn beneath the interface can be seen outside it.
    const std::optional<ScreenRect>& sceneWindow() const { return sceneWindow_; }

private:
    void addImage(const WidgetView& view, const SpriteSheet& sprites);
    // The mask in tiles: none inside the hole, flat ones outside it, shaped ones on its edge,
    // so that a software rasteriser shades the exact edge only where it is.
    void addScopeMask(const WidgetView& view, glm::vec4 color, glm::vec4 shape);
    void addLabel(const WidgetView& view, const FontAtlas& font);
    // `local` is the part of the whole image (0..1 across it) the quad covers.
    void addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                 const ScreenRect& local = {{0.0f, 0.0f}, {1.0f, 1.0f}},
                 glm::vec4 border = glm::vec4(0.0f), glm::vec4 style = glm::vec4(0.0f));
    // A panel's quad reaches past its rectangle by the shadow.
    void addPanel(const WidgetView& view, glm::vec4 color, glm::vec4 shape);
    void useRange(const std::optional<ScreenRect>& clip, UiShader shader);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRange> ranges_;
    std::vector<GlyphQuad> glyphs_;
    glm::vec2 screenSize_{0.0f};
    std::optional<ScreenRect> sceneWindow_;
};

}  // namespace longshot
