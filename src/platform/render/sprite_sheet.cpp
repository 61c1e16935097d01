// Sprites: the shapes the shader draws, and the icons painted from circles, boxes, strokes
// and polygons, supersampled into the atlas.
#include "platform/render/sprite_sheet.h"

#include "platform/ui/icon_figures.h"

#include <array>
#include <cmath>
#include <numbers>

namespace longshot {

namespace {

// Turns sprite names into what the user-interface shader needs: a shape code and, for icons, a
// rectangle of atlas coordinates. An icon is a yes-or-no test over a square from -1 to 1 with y
// up. The SpriteSheet constructor samples these tests into coverage bytes, one grid cell per icon
// in name order, and look() then only searches the map filled there. The game's icons are read
// while the sheet is constructed, so they must be registered before that.
constexpr float kPi = std::numbers::pi_v<float>;

using namespace figures;

float angleOf(glm::vec2 p) {
    return std::atan2(p.y, p.x);
}

bool gear(glm::vec2 p) {
    const float teeth = 8.0f;
    const float a = angleOf(p) * teeth / (2.0f * kPi);
    const bool onTooth = std::abs(a - std::round(a)) < 0.25f;
    const float r = glm::length(p);
    return r <= (onTooth ? 0.92f : 0.7f) && r >= 0.3f;
}

// The runtime's own icons; the game adds its own with registerIcon.
const std::map<std::string, IconFigure, std::less<>>& runtimeIcons() {
    // Built once, on the first call. The std::less<> comparator lets a string_view be looked up
    // without making a string of it.
    static const std::map<std::string, IconFigure, std::less<>> table = {
        {"arrowLeft",
         [](glm::vec2 p) {
             return polygon(p, {{-0.85f, 0},
                                {0, 0.75f},
                                {0, 0.28f},
                                {0.85f, 0.28f},
                                {0.85f, -0.28f},
                                {0, -0.28f},
                                {0, -0.75f}});
         }},
        {"arrowRight",
         [](glm::vec2 p) {
             return polygon(p, {{0.85f, 0},
                                {0, 0.75f},
                                {0, 0.28f},
                                {-0.85f, 0.28f},
                                {-0.85f, -0.28f},
                                {0, -0.28f},
                                {0, -0.75f}});
         }},
        {"back",
         [](glm::vec2 p) {
             return polyline(p, {{0.35f, 0.75f}, {-0.4f, 0}, {0.35f, -0.75f}}, 0.28f);
         }},
        {"check",
         [](glm::vec2 p) {
             return polyline(p, {{-0.65f, 0.05f}, {-0.2f, -0.45f}, {0.7f, 0.55f}}, 0.26f);
         }},
        {"close",
         [](glm::vec2 p) {
             return stroke(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.26f) ||
                    stroke(p, {-0.65f, 0.65f}, {0.65f, -0.65f}, 0.26f);
         }},
        {"gun",
         [](glm::vec2 p) {
             return box(p, {0.2f, 0.08f}, {0.78f, 0.07f}) ||   // barrel
                    box(p, {-0.05f, 0.32f}, {0.3f, 0.09f}) ||  // scope
                    box(p, {-0.05f, 0.2f}, {0.05f, 0.06f}) ||  // scope mount
                    polygon(p, {{-0.3f, 0.15f},
                                {-0.95f, 0.1f},
                                {-0.95f, -0.3f},
                                {-0.75f, -0.3f},
                                {-0.45f, -0.02f},
                                {-0.3f, -0.02f}}) ||           // stock
                    box(p, {-0.22f, -0.15f}, {0.05f, 0.15f});  // grip
         }},
        {"heart",
         [](glm::vec2 p) {
             return circle(p, {-0.38f, 0.3f}, 0.42f) || circle(p, {0.38f, 0.3f}, 0.42f) ||
                    polygon(p, {{-0.78f, 0.15f}, {0.78f, 0.15f}, {0, -0.85f}});
         }},
        {"lock",
         [](glm::vec2 p) {
             const bool shackle = ring(p, {0, 0.25f}, 0.38f, 0.16f) && p.y >= 0.1f;
             const bool shackleLegs =
                 box(p, {-0.38f, 0.1f}, {0.08f, 0.12f}) || box(p, {0.38f, 0.1f}, {0.08f, 0.12f});
             const bool body = box(p, {0, -0.38f}, {0.62f, 0.48f});
             const bool keyhole =
                 circle(p, {0, -0.3f}, 0.12f) || box(p, {0, -0.5f}, {0.05f, 0.18f});
             // The keyhole is taken out of the body alone, before the parts are joined; a part
             // added over it with || would fill it again.
             return shackle || shackleLegs || (body && !keyhole);
         }},
        {"pause",
         [](glm::vec2 p) {
             return box(p, {-0.33f, 0}, {0.17f, 0.7f}) || box(p, {0.33f, 0}, {0.17f, 0.7f});
         }},
        {"play",
         [](glm::vec2 p) {
             return polygon(p, {{-0.5f, 0.78f}, {-0.5f, -0.78f}, {0.78f, 0}});
         }},
        {"settings", gear},
        {"cog", gear},
        {"fire",
         [](glm::vec2 p) {
             // A bullet standing on its base: the fire button.
             const bool casing = box(p, {0, -0.38f}, {0.26f, 0.42f});
             const bool rim = box(p, {0, -0.84f}, {0.32f, 0.07f});
             // The half width shrinks with a square root, which rounds the nose: 0.26 at y 0.04,
             // 0.13 at y 0.7 and 0 at y 0.92. The test against 0.92 has to come first, as it keeps
             // the root's argument from going negative.
             const bool tip = p.y >= 0.04f && p.y <= 0.92f &&
                              std::abs(p.x) <= 0.26f * std::sqrt((0.92f - p.y) / 0.88f);
             const bool band = box(p, {0, 0.0f}, {0.3f, 0.04f});
             // The band is cut away rather than added, so it shows as a gap between casing and
             // tip.
             return (casing || rim || tip) && !band;
         }},
        {"zoom",
         [](glm::vec2 p) {
             // A magnifier with a plus in its lens.
             const bool lens = ring(p, {-0.15f, 0.15f}, 0.52f, 0.16f);
             const bool handle = stroke(p, {0.25f, -0.25f}, {0.82f, -0.82f}, 0.24f);
             const bool plus =
                 box(p, {-0.15f, 0.15f}, {0.26f, 0.06f}) || box(p, {-0.15f, 0.15f}, {0.06f, 0.26f});
             return lens || handle || plus;
         }},
        {"sound",
         [](glm::vec2 p) {
             const bool speaker =
                 box(p, {-0.6f, 0}, {0.2f, 0.25f}) ||
                 polygon(p, {{-0.45f, 0.25f}, {0.05f, 0.7f}, {0.05f, -0.7f}, {-0.45f, -0.25f}});
             // Keeps only the part of the rings within about 48 degrees of the +x axis, the slope
             // 1.1, and right of the speaker.
             const bool waves =
                 p.x > 0.2f && std::abs(p.y) < p.x * 1.1f &&
                 (ring(p, {0.0f, 0}, 0.45f, 0.12f) || ring(p, {0.0f, 0}, 0.75f, 0.12f));
             return speaker || waves;
         }},
        {"star", star},
        {"target",
         [](glm::vec2 p) {
             return ring(p, {0, 0}, 0.75f, 0.12f) || ring(p, {0, 0}, 0.42f, 0.12f) ||
                    circle(p, {0, 0}, 0.12f) ||
                    (box(p, {0, 0}, {0.05f, 0.98f}) && std::abs(p.y) > 0.5f) ||
                    (box(p, {0, 0}, {0.98f, 0.05f}) && std::abs(p.x) > 0.5f);
         }},
        {"wheel",
         [](glm::vec2 p) {
             bool spokes = false;
             // Four strokes through the centre, 45 degrees apart, make eight spokes.
             for (int i = 0; i < 4; ++i) {
                 const float a = i * kPi / 4.0f;
                 const glm::vec2 d{std::cos(a), std::sin(a)};
                 spokes = spokes || stroke(p, -0.8f * d, 0.8f * d, 0.09f);
             }
             return ring(p, {0, 0}, 0.82f, 0.14f) || spokes || circle(p, {0, 0}, 0.18f);
         }},
        {"gift",
         [](glm::vec2 p) {
             const bool body = box(p, {0, -0.35f}, {0.7f, 0.5f});
             const bool lid = box(p, {0, 0.25f}, {0.8f, 0.13f});
             // Two slits, from 0.05 to 0.11 on both sides of the middle; the strip left between
             // them reads as the ribbon.
             const bool ribbonGap = std::abs(p.x) < 0.11f && std::abs(p.x) > 0.05f;
             const bool bow =
                 ring(p, {-0.25f, 0.55f}, 0.17f, 0.09f) || ring(p, {0.25f, 0.55f}, 0.17f, 0.09f);
             return ((body || lid) && !ribbonGap) || bow;
         }},
    };
    return table;
}

// Mask and Glyph have no name here because they draw coverage from the atlas and need coordinates
// with them. The array's size has to follow the number of entries.
constexpr std::array<std::pair<std::string_view, SpriteShape>, 9> kShapes = {{
    {"rectangle", SpriteShape::Solid},
    {"rounded", SpriteShape::Rounded},
    {"circle", SpriteShape::Circle},
    {"ring", SpriteShape::Ring},
    {"crosshair", SpriteShape::Crosshair},
    {"scopemask", SpriteShape::ScopeMask},
    {"gradient", SpriteShape::Gradient},
    {"panel", SpriteShape::Panel},
    {"vignette", SpriteShape::Vignette},
}};

constexpr int kMargin = 6;   // pixels of each cell left empty around its icon
constexpr int kSamples = 4;  // per pixel along each axis

// Tests the figure at 16 points per pixel and stores the share that lies inside as 0 to 255; 8
// hits of 16 give 127, since the division is a whole-number one. The caller makes sure that the
// cell lies within the region's height.
void paintIcon(const IconFigure& shape, AtlasBitmap& atlas, glm::ivec2 cell) {
    // 128 - 2 * 6 leaves 116 pixels a side for the drawing.
    const int inner = SpriteSheet::kCellSize - 2 * kMargin;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of their sub-pixels, and y is flipped because rows
                    // run down while figures have y up. The first sample of the top left pixel
                    // lands at about (-0.998, 0.998).
                    const glm::vec2 p{(x + (sx + 0.5f) / kSamples) / inner * 2.0f - 1.0f,
                                      1.0f - (y + (sy + 0.5f) / kSamples) / inner * 2.0f};
                    covered += shape(p) ? 1 : 0;
                }
            }
            *atlas.at(cell + glm::ivec2(kMargin + x, kMargin + y)) =
                static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    }
}

// The runtime's icons and those the game registered, by name.
std::map<std::string, IconFigure, std::less<>> allIcons() {
    std::map<std::string, IconFigure, std::less<>> icons = runtimeIcons();
    // A game icon with the name of a runtime icon replaces it in this copy; the static table stays
    // as it is.
    for (const auto& [name, figure] : registeredIcons()) icons[name] = figure;
    return icons;
}

}  // namespace

// Asks the icon tables rather than a sheet, so it can be called before one exists.
bool isIcon(std::string_view name) {
    return runtimeIcons().contains(name) || registeredIcons().contains(name);
}

SpriteSheet::SpriteSheet(AtlasBitmap& atlas, AtlasRegion region) {
    // Shapes go in first, so an icon that shares a shape's name takes the name over.
    for (const auto& [name, shape] : kShapes) looks_[std::string(name)] = {shape, {}, {}};
    // At least one column, so that the division and remainder below are defined for a narrow
    // region too.
    const int columns = glm::max(region.size.x / kCellSize, 1);
    int index = 0;
    for (const auto& [name, shape] : allIcons()) {
        // Cells fill row by row: in a region 1024 pixels wide there are 8 columns, so index 10
        // lands in column 2 of row 1, at an offset of (256, 128).
        const glm::ivec2 cell =
            region.origin + glm::ivec2(index % columns, index / columns) * kCellSize;
        ++index;
        // Tested before painting, so nothing is written below the region. Rows only go down, so
        // once one cell sticks out the later ones would too.
        if (cell.y + kCellSize > region.origin.y + region.size.y) break;  // region too small
        paintIcon(shape, atlas, cell);
        // The coordinates leave the margin out, so the drawing itself spans the whole quad.
        looks_[name] = {SpriteShape::Mask, atlas.uv(glm::vec2(cell + kMargin)),
                        atlas.uv(glm::vec2(cell + kCellSize - kMargin))};
    }
}

SpriteLook SpriteSheet::look(std::string_view sprite) const {
    const auto it = looks_.find(sprite);
    return it == looks_.end() ? SpriteLook{} : it->second;
}

}  // namespace longshot
