// Building the user-interface triangles from the laid-out widgets.
#include "platform/render/ui_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/text_layout.h"
#include "platform/ui/image.h"

namespace longshot {

namespace {

// The code travels to the shader as the second component of each vertex's `shape`, so these
// numbers and the shader must change together.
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

// Opacity is the product of three parts: a half-opaque colour under an opaque tint, in a view
// faded to 0.5, comes out at 0.25.
glm::vec4 tinted(Color color, Color tint, float alpha) {
    glm::vec4 c = color.toVec4() * tint.toVec4();
    c.a *= alpha;
    return c;
}

// Flat shapes can go into ranges for the cheap shader; `addImage` makes an exception for radial
// fills.
bool isFlat(SpriteShape shape) {
    return shape == SpriteShape::Solid || shape == SpriteShape::Gradient;
}

constexpr float kPi = 3.14159265358979f;

// Segments round a circle of `radius` pixels, a multiple of eight (so that the diagonals are
// among their ends) and enough that each chord at a pixel and a half outside the circle stays
// a pixel outside it.
int circleSegments(float radius) {
    // A chord with its ends at radius + 1.5 comes nearest the centre at its middle, at (radius +
    // 1.5) * cos(halfStep). Setting that to radius + 1 gives the widest half step allowed. For
    // radius 100 it is about 0.099, so 32 segments are needed.
    const float halfStep = std::acos(std::clamp((radius + 1.0f) / (radius + 1.5f), 0.0f, 1.0f));
    // At a huge radius the ratio rounds to 1 and the half step to zero; the cap then stands in for
    // a division by zero.
    const int needed = halfStep > 0.0f ? static_cast<int>(std::ceil(kPi / halfStep)) : 512;
    // Integer division rounds up to a multiple of eight (33 gives 40), and both limits are
    // multiples of eight themselves, so clamping keeps the rule.
    return std::clamp((needed + 7) / 8 * 8, 16, 512);
}

// Segment 0 lies to the right of the centre and, with y down, the count runs clockwise on screen.
// Asking for `segment` equal to `segments` comes back round to the start, which closes the strips.
glm::vec2 onCircle(glm::vec2 centre, float radius, int segment, int segments) {
    const float angle = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

// The order of the views is the order of the vertices, so later views cover earlier ones and a
// view's label lies over its image. The screen size must be stored before the loop, because
// `addWindowMask` compares against it.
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
    // A range is opened before its quads are known, so one that received none may be left at the
    // end. It can go only now, since the quad functions count into the last range.
    std::erase_if(ranges_, [](const UiDrawRange& r) { return r.count == 0; });
}

// Call this before adding quads: they are counted into the last range, which must exist and have
// the right clip and shader. Quads of equal state that follow each other share one range, which
// keeps draw calls few without changing the order.
void UiMesh::useRange(const std::optional<ScreenRect>& clip, bool shaped) {
    if (!ranges_.empty() && ranges_.back().clip == clip && ranges_.back().shaped == shaped) return;
    // Nothing has been added since this range was opened, so its `first` is still right and it can
    // simply be given the new state.
    if (!ranges_.empty() && ranges_.back().count == 0) {
        ranges_.back().clip = clip;
        ranges_.back().shaped = shaped;
        return;
    }
    ranges_.push_back({static_cast<std::uint32_t>(vertices_.size()), 0, clip, shaped});
}

void UiMesh::addImage(const WidgetView& view, const SpriteSheet& sprites) {
    const Image& image = *view.image;
    // The fill amount counts only when there is a fill method; an unfilled image is drawn whole
    // whatever its amount.
    if (image.fillMethod != FillMethod::None && image.fillAmount() <= 0.0f) return;
    const glm::vec4 color = tinted(image.color, view.tint, view.alpha);
    if (color.a <= 0.0f) return;
    // A registered picture takes precedence over the sprite sheet's look of the same sprite, and
    // is drawn without the image's fill.
    if (const DrawnPicture* picture = registeredPicture(image.sprite)) {
        addPicture(view, *picture, color);
        return;
    }
    const SpriteLook look = sprites.look(image.sprite);
    const glm::vec4 shape{static_cast<float>(look.shape), fillCode(image.fillMethod),
                          image.fillAmount(), 0.0f};
    // The mask is cut into upright bands round its window, which holds only for a view that is
    // neither turned nor partly filled; other masks fall through to a single shaped quad. The
    // window's diameter is the shorter side: 1920 by 1080 gives a radius of 540.
    if (look.shape == SpriteShape::ScopeMask && view.rotation == 0.0f &&
        image.fillMethod == FillMethod::None) {
        const glm::vec2 size = view.rect.size();
        addWindowMask(view, color, view.rect.centre(), std::min(size.x, size.y) * 0.5f);
        return;
    }
    // A radial fill needs the exact shader even on a flat shape, while horizontal and vertical
    // fills stay with the cheap one.
    useRange(view.clip, !isFlat(look.shape) || image.fillMethod == FillMethod::Radial);
    if (look.shape == SpriteShape::Panel) {
        addPanel(view, color, shape);
        return;
    }
    addQuad(view, view.rect, look.uvMin, look.uvMax, color, shape, view.rect.size());
}

void UiMesh::addPanel(const WidgetView& view, glm::vec4 color, glm::vec4 shape) {
    const Image& image = *view.image;
    // One scale serves both axes, so corners stay round where the axes differ: at 2 by 1.5 pixels
    // per unit, a corner of 10 becomes 15 pixels.
    const float unit = std::min(view.pixelsPerUnit.x, view.pixelsPerUnit.y);
    const glm::vec4 style{std::max(image.cornerRadius, 0.0f) * unit,
                          std::max(image.borderWidth, 0.0f) * unit,
                          std::max(image.shadowSize, 0.0f) * unit, 0.0f};
    const glm::vec2 size = view.rect.size();
    // The division by `size` below needs both sides above zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The shadow falls a little below the panel and spreads to every side.
    const glm::vec2 reach(style.z * 1.2f);
    // A shadow of 10 pixels reaches 12 past the panel at the top and sides, and 17 below.
    const ScreenRect quad{view.rect.min - reach,
                          view.rect.max + reach + glm::vec2(0.0f, style.z * 0.5f)};
    // The panel itself stays at 0 to 1 and the shadow lies outside that: on a panel 100 pixels
    // wide, a reach of 12 runs from -0.12 to 1.12.
    const ScreenRect local{(quad.min - view.rect.min) / size, (quad.max - view.rect.min) / size};
    addQuad(view, quad, {}, {}, color, shape, size, local,
            tinted(image.borderColor, view.tint, view.alpha), style);
}

void UiMesh::addWindowMask(const WidgetView& view, glm::vec4 color, glm::vec2 centre, float radius,
                           float shade, float shadeStrength) {
    const ScreenRect& rect = view.rect;
    if (radius <= 0.0f || rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
    const ScreenRect hole{centre - radius, centre + radius};
    const glm::vec4 flat{static_cast<float>(SpriteShape::Solid), 0.0f, 1.0f, 0.0f};
    // Around the window's square: the bands above and below it, and beside it.
    useRange(view.clip, false);
    // The upper and lower bands take the full width and the side bands only the window's height,
    // so no two overlap and a translucent colour is not laid on twice.
    const ScreenRect bands[4] = {{rect.min, {rect.max.x, hole.min.y}},
                                 {{rect.min.x, hole.max.y}, rect.max},
                                 {{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                 {{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}};
    for (const ScreenRect& band : bands) {
        // Where the window touches or passes the rectangle's edge, a band has no area and is
        // skipped. A window of radius 540 centred in 1920 by 1080 leaves only the two side bands,
        // each 420 wide.
        const ScreenRect part = band.intersect(rect);
        if (part.size().x > 0.0f && part.size().y > 0.0f)
            addQuad(view, part, {}, {}, color, flat, rect.size());
    }
    // Round the window, a band from inside the shade to a pixel outside the edge, shaded: the
    // shader measures from the window's centre across a square of the window's size. Between
    // the band's outer chords and the square's sides, flat.
    const int segments = circleSegments(radius);
    // Dividing by the cosine pushes the ends out until the middle of each chord lies at radius +
    // 1.5: for radius 100 and 32 segments, the ends are at about 102.
    const float outer = (radius + 1.5f) / std::cos(kPi / static_cast<float>(segments));
    // The shade's first twentieth is too faint to see (under 1% of its strength).
    const float inner = std::max(radius - shade * 0.95f - 1.0f, 0.0f);
    const glm::vec4 shaped{static_cast<float>(SpriteShape::ScopeMask), 0.0f, 1.0f, 0.0f};
    const glm::vec4 style{shade, shadeStrength, 0.0f, 0.0f};
    const glm::vec2 across(radius * 2.0f);
    // Where the ray from the centre through a point leaves the square (or the point, if it
    // lies beyond).
    auto toSquare = [&](glm::vec2 p) {
        // The larger of the two offsets meets the square's side first. For radius 100, a point 102
        // out on the diagonal is scaled by about 1.39 to the corner, while one 102 out along an
        // axis is already beyond and stays. Because the diagonals are segment ends, no quad cuts
        // across a corner.
        const glm::vec2 d = p - centre;
        const float reach = radius / std::max(std::abs(d.x), std::abs(d.y));
        return reach >= 1.0f ? centre + d * reach : p;
    };
    useRange(view.clip, true);
    for (int i = 0; i < segments; ++i) {
        addFreeQuad(
            {onCircle(centre, inner, i, segments), onCircle(centre, outer, i, segments),
             onCircle(centre, outer, i + 1, segments), onCircle(centre, inner, i + 1, segments)},
            centre, across, color, shaped, glm::vec4(0.0f), style);
    }
    // Back to a flat range, or these quads would be counted among the shaped ones.
    useRange(view.clip, false);
    for (int i = 0; i < segments; ++i) {
        const glm::vec2 from = onCircle(centre, outer, i, segments);
        const glm::vec2 to = onCircle(centre, outer, i + 1, segments);
        addFreeQuad({from, toSquare(from), toSquare(to), to}, centre, across, color, flat,
                    glm::vec4(0.0f), glm::vec4(0.0f));
    }
    const bool coversScreen = rect.min.x <= 0.0f && rect.min.y <= 0.0f &&
                              rect.max.x >= screenSize_.x && rect.max.y >= screenSize_.y;
    // A translucent or clipped mask would let the scene show outside the window, so neither sets
    // it. The window may pass the screen's edges, hence the cut; a later covering mask replaces an
    // earlier one.
    if (coversScreen && color.a >= 1.0f && !view.clip)
        sceneWindow_ = hole.intersect({{0.0f, 0.0f}, screenSize_});
}

// A picture has its origin at the rectangle's centre, y up, and one unit is half the shorter side.
// In a rectangle of 200 by 100 a unit is 50 pixels, so a shape at (0.5, 0.5) lies 25 right of the
// centre and 25 above it.
void UiMesh::addPicture(const WidgetView& view, const DrawnPicture& picture, glm::vec4 tint) {
    const glm::vec2 size = view.rect.size();
    const float unit = std::min(size.x, size.y) * 0.5f;  // pixels per unit of the picture
    if (unit <= 0.0f) return;
    const glm::vec2 origin = view.rect.centre();
    // The surround goes first so that the shapes are drawn over it.
    const glm::vec4 surround = picture.surround.toVec4() * tint;
    if (surround.a > 0.0f)
        addWindowMask(view, surround, origin, picture.window * unit, picture.shade * unit,
                      picture.shadeStrength);
    for (const PictureShape& shape : picture.shapes) {
        const glm::vec4 color = shape.colour.toVec4() * tint;
        if (color.a <= 0.0f) continue;
        if (shape.kind == PictureShape::Kind::Box) {
            addPictureBox(view, shape, origin, unit, color);
            continue;
        }
        addPictureRing(view, origin + glm::vec2(shape.centre.x, -shape.centre.y) * unit,
                       shape.radius * unit, std::max(shape.width * unit, kThinnestStroke), color);
    }
}

void UiMesh::addPictureBox(const WidgetView& view, const PictureShape& box, glm::vec2 origin,
                           float unit, glm::vec4 color) {
    const glm::vec2 extent = glm::max(box.half * 2.0f * unit, glm::vec2(kThinnestStroke));
    const glm::vec2 centre = origin + glm::vec2(box.centre.x, -box.centre.y) * unit;
    // A corner can't be rounder than half the shorter side, which gives a box with fully round
    // ends.
    const float corner = std::min(box.corner * unit, std::min(extent.x, extent.y) * 0.5f);
    // A pixel more on every side for the anti-aliased edge; the panel shape measures the box
    // itself from `local`.
    const glm::vec2 reach = extent * 0.5f + 1.0f;
    const ScreenRect quad{centre - reach, centre + reach};
    // For an extent of 20 pixels the reach is 11, so `local` runs from -0.05 to 1.05 and the box
    // keeps 0 to 1.
    const ScreenRect local{0.5f - reach / extent, 0.5f + reach / extent};
    const glm::vec4 shape{static_cast<float>(SpriteShape::Panel), 0.0f, 1.0f, 0.0f};
    useRange(view.clip, true);
    // The box turns by its own angle about its own centre, so it bypasses `addQuad`, which uses
    // the view's rotation and pivot.
    addTurnedQuad(quad, box.angle, centre, {}, {}, color, shape, extent, local, glm::vec4(0.0f),
                  {corner, 0.0f, 0.0f, 0.0f});
}

void UiMesh::addPictureRing(const WidgetView& view, glm::vec2 centre, float radius, float width,
                            glm::vec4 color) {
    if (radius <= 0.0f) return;
    // A band as wide as the radius already fills the disc.
    width = std::min(width, radius);
    // A panel as round as it is wide, clear inside, its border the band; drawn as a strip of
    // quads over the band, a pixel wider either side for the anti-aliased edges.
    const glm::vec4 shape{static_cast<float>(SpriteShape::Panel), 0.0f, 1.0f, 0.0f};
    // Fill and border share their red, green and blue, so a blend between them changes only the
    // opacity.
    const glm::vec4 clear(glm::vec3(color), 0.0f);
    const glm::vec4 style{radius, width, 0.0f, 0.0f};
    const int segments = circleSegments(radius);
    const float outer = (radius + 1.5f) / std::cos(kPi / static_cast<float>(segments));
    const float inner = std::max(radius - width - 1.5f, 0.0f);
    useRange(view.clip, true);
    for (int i = 0; i < segments; ++i) {
        addFreeQuad(
            {onCircle(centre, inner, i, segments), onCircle(centre, outer, i, segments),
             onCircle(centre, outer, i + 1, segments), onCircle(centre, inner, i + 1, segments)},
            centre, glm::vec2(radius * 2.0f), clear, shape, color, style);
    }
}

void UiMesh::addLabel(const WidgetView& view, const FontAtlas& font) {
    // `layoutLabel` appends, so the shared buffer must be emptied of the previous label's glyphs
    // first.
    glyphs_.clear();
    layoutLabel(font, view, glyphs_);
    useRange(view.clip, true);
    const glm::vec4 shape{static_cast<float>(SpriteShape::Glyph), 0.0f, 1.0f, 0.0f};
    for (const GlyphQuad& g : glyphs_)
        addQuad(view, g.rect, g.uvMin, g.uvMax, tinted(g.color, view.tint, view.alpha), shape,
                g.rect.size());
}

void UiMesh::addQuad(const WidgetView& view, const ScreenRect& rect, glm::vec2 uvMin,
                     glm::vec2 uvMax, glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                     const ScreenRect& local, glm::vec4 border, glm::vec4 style) {
    addTurnedQuad(rect, view.rotation, view.pivot, uvMin, uvMax, color, shape, size, local, border,
                  style);
}

// Needs an open range and a `size` without zeros. The centre maps to 0.5, so with a size of 200 a
// corner 102 to the right gets 1.01. The atlas position stays zero, so this suits only shapes that
// don't read the atlas.
void UiMesh::addFreeQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 centre, glm::vec2 size,
                         glm::vec4 color, glm::vec4 shape, glm::vec4 border, glm::vec4 style) {
    UiVertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], 0.5f + (corners[i] - centre) / size, {}, color, shape, size, border,
                   style};
    // Two triangles sharing the diagonal from corner 0 to corner 2, written out as six vertices
    // without an index list; the range's count must grow by the same six.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[i]);
    ranges_.back().count += 6;
}

void UiMesh::addTurnedQuad(const ScreenRect& rect, float degrees, glm::vec2 pivot, glm::vec2 uvMin,
                           glm::vec2 uvMax, glm::vec4 color, glm::vec4 shape, glm::vec2 size,
                           const ScreenRect& local, glm::vec4 border, glm::vec4 style) {
    // Corners, locals and atlas points are listed in the same order, clockwise from the top left,
    // and must stay matched.
    const glm::vec2 corners[4] = {
        rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const glm::vec2 locals[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    UiVertex quad[4];
    // Only the position turns; `local` and the atlas point keep their unturned values, so the
    // shape or glyph turns with its quad.
    for (int i = 0; i < 4; ++i)
        quad[i] = {pivot + turned(corners[i] - pivot, degrees),
                   locals[i],
                   uvs[i],
                   color,
                   shape,
                   size,
                   border,
                   style};
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[i]);
    ranges_.back().count += 6;
}

}  // namespace longshot
