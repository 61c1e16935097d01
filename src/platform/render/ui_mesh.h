// The user interface as triangles: each shown image becomes a quad drawn with its sprite,
// colour, tint, fill and fade (a drawn picture, a quad per shape), each label a quad per
// glyph, all from the one atlas. Widgets
// inside a clipping scroll strip go into ranges of their own, cut by a scissor rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/font_atlas.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/text_layout.h"
#include "platform/ui/drawn_pictures.h"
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
    glm::vec4 style{0.0f};   // panels: corner radius, border width, shadow reach (pixels);
                             // masks: shade width (pixels), shade strength
};

struct UiDrawRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::optional<ScreenRect> clip;
    // Drawn by the shader of exact shapes and atlas masks; otherwise every quad is a flat
    // rectangle or gradient, which the cheap shader draws.
    bool shaped = false;
};

class UiMesh {
public:
    // Builds from the views in draw order for a screen of `screenSize`; without a font,
    // labels draw nothing.
    void build(std::span<const WidgetView> views, const SpriteSheet& sprites, const FontAtlas* font,
               glm::vec2 screenSize);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRange>& ranges() const { return ranges_; }
    // When an opaque scope mask or picture covers the whole screen, the square around its round
    // window: nothing drawn beneath the interface can be seen outside it.
    const std::optional<ScreenRect>& sceneWindow() const { return sceneWindow_; }

private:
    void addImage(const WidgetView& view, const SpriteSheet& sprites);
    // The image's colour everywhere but a round window (of `radius` pixels about `centre`),
    // and, with a `shade` (pixels wide, as opaque as `shadeStrength` at the edge), creeping in
    // from its edge. Nothing is drawn inside the window; a strip of shaped quads round its edge
    // covers the edge and the shade, and flat quads the rest, so that a software rasteriser
    // shades the exact edge only where it is.
    void addWindowMask(const WidgetView& view, glm::vec4 color, glm::vec2 centre, float radius,
                       float shade = 0.0f, float shadeStrength = 0.0f);
    void addPicture(const WidgetView& view, const DrawnPicture& picture, glm::vec4 tint);
    void addPictureBox(const WidgetView& view, const PictureShape& box, glm::vec2 origin,
                       float unit, glm::vec4 color);
    // A ring as a strip of quads over its band, so that neither side of it is shaded.
    void addPictureRing(const WidgetView& view, glm::vec2 centre, float radius, float width,
                        glm::vec4 color);
    void addLabel(const WidgetView& view, const FontAtlas& font);
    // `local` is the part of the whole image (0..1 across it) the quad covers; the quad turns
    // with the view.
    void addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                 const ScreenRect& local = {{0.0f, 0.0f}, {1.0f, 1.0f}},
                 glm::vec4 border = glm::vec4(0.0f), glm::vec4 style = glm::vec4(0.0f));
    // A quad of four corners in order round it, of a shape measured from `centre` across a box
    // of `size` pixels (each corner's local point follows from where it lies).
    void addFreeQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 centre, glm::vec2 size,
                     glm::vec4 color, glm::vec4 shape, glm::vec4 border, glm::vec4 style);
    // A quad turned by `degrees` (counter-clockwise as the player sees it) about `pivot`.
    void addTurnedQuad(const ScreenRect& rect, float degrees, glm::vec2 pivot, glm::vec2 uvMin,
                       glm::vec2 uvMax, glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                       const ScreenRect& local, glm::vec4 border, glm::vec4 style);
    // A panel's quad reaches past its rectangle by the shadow.
    void addPanel(const WidgetView& view, glm::vec4 color, glm::vec4 shape);
    void useRange(const std::optional<ScreenRect>& clip, bool shaped);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRange> ranges_;
    std::vector<GlyphQuad> glyphs_;
    glm::vec2 screenSize_{0.0f};
    std::optional<ScreenRect> sceneWindow_;
};

}  // namespace longshot
