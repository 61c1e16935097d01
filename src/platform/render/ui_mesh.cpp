// Building the user-interface triangles from the laid-out widgets.
#include "platform/render/ui_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace longshot {

namespace {

float fillCode(FillMethod method) {
    switch (method) {
        case FillMethod::None:
            return 0.0f;
        case FillMethod::Horizontal:
            return 1.0f;
        case FillMethod::Vertical:
            return 2.0f;
        case FillMethod::Radial:
            return 3.0f;
    }
    return 0.0f;
}

glm::vec4 tinted(Color color, Color tint, float alpha) {
    glm::vec4 c = color.toVec4() * tint.toVec4();
    c.a *= alpha;
    return c;
}

UiShader shaderFor(SpriteShape shape, FillMethod fill) {
    if (fill == FillMethod::Radial) return UiShader::Any;
    switch (shape) {
        case SpriteShape::Solid:
        case SpriteShape::Gradient:
            return UiShader::Flat;
        case SpriteShape::Mask:
        case SpriteShape::Glyph:
            return UiShader::Atlas;
        case SpriteShape::Panel:
            return UiShader::Panel;
        default:
            return UiShader::Shapes;
    }
}

// Tiles along each side of a scope mask's hole square.
constexpr int kMaskTiles = 12;

}  // namespace

void UiMesh::build(std::span<const WidgetView> views, const SpriteSheet& sprites,
                   const FontAtlas* font, glm::vec2 screenSize) {
    vertices_.clear();
    ranges_.clear();
    screenSize_ = screenSize;
    sceneWindow_.reset();
    for (const WidgetView& view : views) {
        if (view.alpha <= 0.0f) continue;
        if (view.image) addImage(view, sprites);
        if (view.label && font) addLabel(view, *font);
    }
    std::erase_if(ranges_, [](const UiDrawRange& r) { return r.count == 0; });
}

void UiMesh::useRange(const std::optional<ScreenRect>& clip, UiShader shader) {
    if (!ranges_.empty() && ranges_.back().clip == clip && ranges_.back().shader == shader) return;
    if (!ranges_.empty() && ranges_.back().count == 0) {
        ranges_.back().clip = clip;
        ranges_.back().shader = shader;
        return;
    }
    ranges_.push_back({static_cast<std::uint32_t>(vertices_.size()), 0, clip, shader});
}

void UiMesh::addImage(const WidgetView& view, const SpriteSheet& sprites) {
    const Image& image = *view.image;
    if (image.fillMethod != FillMethod::None && image.fillAmount() <= 0.0f) return;
    const glm::vec4 color = tinted(image.color, view.tint, view.alpha);
    if (color.a <= 0.0f) return;
    const SpriteLook look = sprites.look(image.sprite);
    const glm::vec4 shape{static_cast<float>(look.shape), fillCode(image.fillMethod),
                          image.fillAmount(), 0.0f};
    if (look.shape == SpriteShape::ScopeMask && view.rotation == 0.0f &&
        image.fillMethod == FillMethod::None) {
        addScopeMask(view, color, shape);
        return;
    }
    useRange(view.clip, shaderFor(look.shape, image.fillMethod));
    if (look.shape == SpriteShape::Panel) {
        addPanel(view, color, shape);
        return;
    }
    addQuad(view, view.rect, look.uvMin, look.uvMax, color, shape, view.rect.size());
}

void UiMesh::addPanel(const WidgetView& view, glm::vec4 color, glm::vec4 shape) {
    const Image& image = *view.image;
    const float unit = std::min(view.pixelsPerUnit.x, view.pixelsPerUnit.y);
    const glm::vec4 style{std::max(image.cornerRadius, 0.0f) * unit,
                          std::max(image.borderWidth, 0.0f) * unit,
                          std::max(image.shadowSize, 0.0f) * unit, 0.0f};
    const glm::vec2 size = view.rect.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The shadow falls a little below the panel and spreads to every side.
    const glm::vec2 reach(style.z * 1.2f);
    const ScreenRect quad{view.rect.min - reach,
                          view.rect.max + reach + glm::vec2(0.0f, style.z * 0.5f)};
    const ScreenRect local{(quad.min - view.rect.min) / size, (quad.max - view.rect.min) / size};
    addQuad(view, quad, {}, {}, color, shape, size, local,
            tinted(image.borderColor, view.tint, view.alpha), style);
}

void UiMesh::addScopeMask(const WidgetView& view, glm::vec4 color, glm::vec4 shape) {
    const ScreenRect& rect = view.rect;
    const glm::vec2 size = rect.size();
    const float side = std::min(size.x, size.y);
    if (side <= 0.0f) return;
    const ScreenRect hole{rect.centre() - side * 0.5f, rect.centre() + side * 0.5f};
    auto localOf = [&](const ScreenRect& part) {
        return ScreenRect{(part.min - rect.min) / size, (part.max - rect.min) / size};
    };
    const glm::vec4 flat{static_cast<float>(SpriteShape::Solid), 0.0f, 1.0f, 0.0f};
    // Beside the hole square: the bands left and right (or above and below) of it.
    useRange(view.clip, UiShader::Flat);
    const ScreenRect bands[2] = {size.x >= size.y ? ScreenRect{rect.min, {hole.min.x, rect.max.y}}
                                                  : ScreenRect{rect.min, {rect.max.x, hole.min.y}},
                                 size.x >= size.y ? ScreenRect{{hole.max.x, rect.min.y}, rect.max}
                                                  : ScreenRect{{rect.min.x, hole.max.y}, rect.max}};
    for (const ScreenRect& band : bands)
        if (band.size().x > 0.0f && band.size().y > 0.0f)
            addQuad(view, band, {}, {}, color, flat, size, localOf(band));
    // The square in tiles, sorted by how they meet the round hole.
    const float tile = side / kMaskTiles;
    const float radius = side * 0.5f;
    const glm::vec2 centre = rect.centre();
    for (int pass = 0; pass < 2; ++pass) {
        const bool edgePass = pass == 1;
        useRange(view.clip, edgePass ? UiShader::Shapes : UiShader::Flat);
        for (int row = 0; row < kMaskTiles; ++row) {
            for (int column = 0; column < kMaskTiles; ++column) {
                const ScreenRect part{hole.min + glm::vec2(column, row) * tile,
                                      hole.min + glm::vec2(column + 1, row + 1) * tile};
                const glm::vec2 nearest = glm::clamp(centre, part.min, part.max);
                const glm::vec2 farthest =
                    glm::max(glm::abs(part.min - centre), glm::abs(part.max - centre));
                // One pixel of the anti-aliased edge either side.
                const bool inside = glm::length(farthest) < radius - 1.0f;
                const bool outside = glm::length(nearest - centre) > radius + 1.0f;
                if (inside || outside == edgePass) continue;
                addQuad(view, part, {}, {}, color, edgePass ? shape : flat, size, localOf(part));
            }
        }
    }
    const bool coversScreen = rect.min.x <= 0.0f && rect.min.y <= 0.0f &&
                              rect.max.x >= screenSize_.x && rect.max.y >= screenSize_.y;
    if (coversScreen && color.a >= 1.0f && !view.clip)
        sceneWindow_ = hole.intersect({{0.0f, 0.0f}, screenSize_});
}

void UiMesh::addLabel(const WidgetView& view, const FontAtlas& font) {
    const Label& label = *view.label;
    TextStyle style;
    style.fontSize = label.fontSize * view.pixelsPerUnit.y;
    style.alignment = label.alignment;
    style.wrap = label.wrap;
    style.shrinkToFit = label.shrinkToFit;
    glyphs_.clear();
    layoutText(font, label.runs(), style, view.rect, glyphs_);
    useRange(view.clip, UiShader::Atlas);
    const glm::vec4 shape{static_cast<float>(SpriteShape::Glyph), 0.0f, 1.0f, 0.0f};
    for (const GlyphQuad& g : glyphs_)
        addQuad(view, g.rect, g.uvMin, g.uvMax, tinted(g.color, view.tint, view.alpha), shape,
                g.rect.size());
}

void UiMesh::addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin,
                     glm::vec2 uvMax, glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                     const ScreenRect& local, glm::vec4 border, glm::vec4 style) {
    const glm::vec2 corners[4] = {
        rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const glm::vec2 locals[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // Counter-clockwise as the player sees it, on a screen whose y grows downwards.
    const float angle = glm::radians(view.rotation);
    const float c = std::cos(angle), s = std::sin(angle);
    UiVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = corners[i] - view.pivot;
        const glm::vec2 turned =
            view.rotation == 0.0f ? corners[i]
                                  : view.pivot + glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
        quad[i] = {turned, locals[i], uvs[i], color, shape, size, border, style};
    }
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[i]);
    ranges_.back().count += 6;
}

}  // namespace longshot
