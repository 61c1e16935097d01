// Building the user-interface triangles from the laid-out widgets.
#include "platform/render/ui_mesh.h"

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

glm::vec4 faded(Color color, float alpha) {
    glm::vec4 c = color.toVec4();
    c.a *= alpha;
    return c;
}

glm::vec4 tinted(Color color, Color tint, float alpha) {
    glm::vec4 c = color.toVec4() * tint.toVec4();
    c.a *= alpha;
    return c;
}

}  // namespace

void UiMesh::build(std::span<const WidgetView> views, const SpriteSheet& sprites,
                   const FontAtlas* font) {
    vertices_.clear();
    ranges_.clear();
    for (const WidgetView& view : views) {
        if (view.alpha <= 0.0f) continue;
        useClip(view.clip);
        if (view.image) addImage(view, sprites);
        if (view.label && font) addLabel(view, *font);
    }
    if (!ranges_.empty() && ranges_.back().count == 0) ranges_.pop_back();
}

void UiMesh::useClip(const std::optional<ScreenRect>& clip) {
    if (!ranges_.empty() && ranges_.back().clip == clip) return;
    if (!ranges_.empty() && ranges_.back().count == 0) {
        ranges_.back().clip = clip;
        return;
    }
    ranges_.push_back({static_cast<std::uint32_t>(vertices_.size()), 0, clip});
}

void UiMesh::addImage(const WidgetView& view, const SpriteSheet& sprites) {
    const Image& image = *view.image;
    if (image.fillMethod != FillMethod::None && image.fillAmount() <= 0.0f) return;
    const glm::vec4 color = tinted(image.color, view.tint, view.alpha);
    if (color.a <= 0.0f) return;
    const SpriteLook look = sprites.look(image.sprite);
    const glm::vec4 shape{static_cast<float>(look.shape), fillCode(image.fillMethod),
                          image.fillAmount(), 0.0f};
    addQuad(view, view.rect, look.uvMin, look.uvMax, color, shape, view.rect.size());
}

void UiMesh::addLabel(const WidgetView& view, const FontAtlas& font) {
    const Label& label = *view.label;
    TextStyle style;
    style.fontSize = label.fontSize * view.pixelsPerUnit.y;
    style.alignment = label.alignment;
    style.wrap = label.wrap;
    glyphs_.clear();
    layoutText(font, label.runs(), style, view.rect, glyphs_);
    const glm::vec4 shape{static_cast<float>(SpriteShape::Glyph), 0.0f, 1.0f, 0.0f};
    for (const GlyphQuad& g : glyphs_)
        addQuad(view, g.rect, g.uvMin, g.uvMax, faded(g.color, view.alpha), shape, g.rect.size());
}

void UiMesh::addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin,
                     glm::vec2 uvMax, glm::vec4 color, glm::vec4 shape, glm::vec2 size) {
    const glm::vec2 corners[4] = {
        rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const glm::vec2 locals[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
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
        quad[i] = {turned, locals[i], uvs[i], color, shape, size};
    }
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[i]);
    ranges_.back().count += 6;
}

}  // namespace longshot
