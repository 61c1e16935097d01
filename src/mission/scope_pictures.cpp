// The reticles and lenses of the scope pictures. A reticle is sketched in units of the lens's
// radius (1 at its edge, y up); the middle, where the mission's crosshair shows whether the
// shot is on a target, is left clear. The fine black marks carry a faint light edge so that
// they read on a dark street as well as on the sky; the posts are broad enough without.
#include "mission/scope_pictures.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime/widgets.h"

namespace longshot {

namespace {

using pictureShapes::bar;
using pictureShapes::disc;
using pictureShapes::ring;

constexpr Color kInk{10, 10, 10, 255};
constexpr Color kHalo{235, 235, 225, 64};
constexpr float kHaloReach = 0.0035f;  // the light edge beyond a mark, on every side
constexpr float kClear = 0.09f;        // the middle left to the crosshair
constexpr float kFine = 0.0055f;       // a hairline
constexpr float kHeavy = 0.042f;       // a post
constexpr float kEdge = 1.0f;          // posts run on under the lens's rim

// The view through one of the scope models.
struct Lens {
    float window;         // the field's radius, of half the screen's short side
    float shade;          // how far the dark edge creeps in, of the field's radius
    float shadeStrength;  // how dark it is at the rim, 0..1
    Color rim;            // the metal ring at the field's edge
    float rimWidth;
    Color lit;  // the lit marks of the reticles that have them
};

// From the short, slim scope to the long one with the wide objective: the wider the
// objective, the larger and brighter the field.
constexpr std::array<Lens, kScopeLenses> kLenses = {{
    {0.90f, 0.15f, 0.92f, {54, 58, 62, 255}, 0.016f, {235, 45, 35, 255}},
    {0.93f, 0.13f, 0.88f, {78, 64, 44, 255}, 0.013f, {70, 225, 80, 255}},
    {0.95f, 0.11f, 0.86f, {46, 50, 56, 255}, 0.011f, {255, 160, 40, 255}},
    {0.98f, 0.09f, 0.80f, {86, 90, 96, 255}, 0.009f, {235, 45, 35, 255}},
    {0.92f, 0.14f, 0.90f, {96, 74, 42, 255}, 0.014f, {70, 225, 80, 255}},
    {0.97f, 0.10f, 0.82f, {38, 42, 48, 255}, 0.010f, {255, 160, 40, 255}},
    {0.94f, 0.12f, 0.87f, {66, 70, 76, 255}, 0.012f, {235, 45, 35, 255}},
    {1.00f, 0.08f, 0.78f, {100, 104, 110, 255}, 0.008f, {70, 225, 80, 255}},
}};

// The marks of a reticle, the fine ones over their light edges, in picture units.
class Sketch {
public:
    Sketch(float scale, Color lit) : scale_(scale), lit_(lit) {}

    Color lit() const { return lit_; }

    void line(glm::vec2 from, glm::vec2 to, float width, Color ink = kInk) {
        if (width < kHeavy) {
            const glm::vec2 along = glm::normalize(to - from) * kHaloReach;
            halos_.push_back(
                bar(at(from - along), at(to + along), size(width + 2.0f * kHaloReach), kHalo));
        }
        marks_.push_back(bar(at(from), at(to), size(width), ink));
    }
    void dot(glm::vec2 centre, float radius, Color ink = kInk) {
        halos_.push_back(disc(at(centre), size(radius + kHaloReach), kHalo));
        marks_.push_back(disc(at(centre), size(radius), ink));
    }
    void circle(glm::vec2 centre, float radius, float width, Color ink = kInk) {
        halos_.push_back(
            ring(at(centre), size(radius + kHaloReach), size(width + 2.0f * kHaloReach), kHalo));
        marks_.push_back(ring(at(centre), size(radius), size(width), ink));
    }
    // A line on each of the four arms of the cross, from `near` to `far` out from the middle.
    void arms(float near, float far, float width) {
        for (glm::vec2 arm : kArms) line(arm * near, arm * far, width);
    }
    // A chevron pointing up, its tip at `tip`.
    void chevron(glm::vec2 tip, float halfWidth, float drop, float width, Color ink) {
        line(tip, tip + glm::vec2(-halfWidth, -drop), width, ink);
        line(tip, tip + glm::vec2(halfWidth, -drop), width, ink);
        dot(tip, width * 0.5f, ink);
    }

    std::vector<PictureShape> shapes() const {
        std::vector<PictureShape> all = halos_;
        all.insert(all.end(), marks_.begin(), marks_.end());
        return all;
    }

    static constexpr glm::vec2 kArms[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

private:
    glm::vec2 at(glm::vec2 p) const { return p * scale_; }
    float size(float s) const { return s * scale_; }

    float scale_;
    Color lit_;
    std::vector<PictureShape> halos_, marks_;
};

void duplex(Sketch& s) {
    s.arms(0.42f, kEdge, kHeavy);
    s.arms(kClear, 0.42f, kFine);
}

void milDots(Sketch& s) {
    s.arms(0.72f, kEdge, kHeavy);
    s.arms(kClear, 0.72f, kFine);
    for (glm::vec2 arm : Sketch::kArms)
        for (int i = 1; i <= 6; ++i) s.dot(arm * (0.11f * i), 0.011f);
}

void chevron(Sketch& s) {
    for (float side : {-1.0f, 1.0f}) {
        s.line({side * 0.66f, 0}, {side * kEdge, 0}, kHeavy);
        s.line({side * 0.16f, 0}, {side * 0.66f, 0}, kFine);
    }
    s.line({0, 0.66f}, {0, kEdge}, kHeavy);
    s.chevron({0, -kClear - 0.005f}, 0.075f, 0.1f, 0.016f, s.lit());
    // The drop scale below it: a stem with shortening bars.
    s.line({0, -0.23f}, {0, -0.78f}, kFine);
    for (int i = 0; i < 4; ++i) {
        const float y = -0.32f - 0.1f * i;
        const float half = 0.07f - 0.01f * i;
        s.line({-half, y}, {half, y}, kFine);
    }
    s.line({0, -0.78f}, {0, -kEdge}, kHeavy);
}

void germanPost(Sketch& s) {
    constexpr float kPost = 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        s.line({side * 0.2f, 0}, {side * kEdge, 0}, kPost);
        s.line({side * kClear, 0}, {side * 0.2f, 0}, kFine);
    }
    // The bottom post ends in a point just under the middle.
    s.line({0, -kEdge}, {0, -0.13f}, kPost);
    const float half = kPost * 0.5f;
    s.line({-half, -0.13f}, {0, -0.13f + half}, 0.02f);
    s.line({half, -0.13f}, {0, -0.13f + half}, 0.02f);
}

void circleDot(Sketch& s) {
    constexpr float kCircle = 0.2f;
    s.circle({0, 0}, kCircle, 0.008f);
    s.arms(kCircle, 0.68f, kFine);
    s.arms(0.68f, kEdge, kHeavy);
}

void rangeLadder(Sketch& s) {
    for (glm::vec2 arm : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1)}) {
        s.line(arm * kClear, arm * 0.75f, kFine);
        s.line(arm * 0.75f, arm * kEdge, kHeavy);
    }
    s.line({0, -kClear}, {0, -0.75f}, kFine);
    s.line({0, -0.75f}, {0, -kEdge}, kHeavy);
    // The ladder: rungs narrowing with the range, and windage ticks on the horizontal line.
    for (int i = 0; i < 6; ++i) {
        const float y = -0.15f - 0.1f * i;
        const float half = 0.11f - 0.015f * i;
        s.line({-half, y}, {half, y}, 0.006f);
    }
    for (int i = 1; i <= 4; ++i)
        for (float side : {-1.0f, 1.0f})
            s.line({side * 0.15f * i, -0.025f}, {side * 0.15f * i, 0.025f}, kFine);
}

void tree(Sketch& s) {
    s.arms(0.8f, kEdge, kHeavy);
    s.arms(kClear, 0.8f, kFine);
    // Holdover rows below the middle, each wider than the one above it.
    for (int row = 0; row < 6; ++row) {
        const float y = -0.14f - 0.09f * row;
        for (int j = 1; j <= row + 1; ++j)
            for (float side : {-1.0f, 1.0f}) s.dot({side * 0.055f * j, y}, 0.007f);
    }
}

void milHash(Sketch& s) {
    s.arms(0.7f, kEdge, kHeavy);
    s.arms(kClear, 0.7f, kFine);
    for (glm::vec2 arm : Sketch::kArms) {
        const glm::vec2 across(arm.y, arm.x);
        for (int i = 2; i <= 13; ++i) {
            const float half = i % 2 == 0 ? 0.035f : 0.018f;
            const glm::vec2 at = arm * (0.05f * i);
            s.line(at - across * half, at + across * half, kFine);
        }
    }
}

void pso(Sketch& s) {
    s.chevron({0, -kClear - 0.005f}, 0.07f, 0.095f, 0.014f, s.lit());
    for (int i = 0; i < 3; ++i) s.chevron({0, -0.3f - 0.1f * i}, 0.05f, 0.06f, 0.009f, kInk);
    // The windage scale at the chevron's height, its last ticks longer.
    for (int i = 1; i <= 4; ++i) {
        const float tall = i == 4 ? 0.09f : 0.05f;
        for (float side : {-1.0f, 1.0f})
            s.line({side * (0.02f + 0.1f * i), -0.1f}, {side * (0.02f + 0.1f * i), -0.1f + tall},
                   0.008f);
    }
    s.line({0, 0.38f}, {0, 0.78f}, kFine);
    // The range finder at the lower left: a curve over a base line, joined at five ranges.
    constexpr float kLeft = -0.78f, kRight = -0.3f, kBase = -0.55f;
    s.line({kLeft, kBase}, {kRight, kBase}, kFine);
    auto curve = [&](float t) {
        return glm::vec2(kLeft + (kRight - kLeft) * t,
                         kBase + 0.02f + 0.17f * std::pow(1.0f - t, 1.5f));
    };
    constexpr int kSteps = 8;
    for (int i = 0; i < kSteps; ++i) {
        s.line(curve(static_cast<float>(i) / kSteps), curve(static_cast<float>(i + 1) / kSteps),
               kFine);
    }
    for (int i = 0; i <= 4; ++i) {
        const glm::vec2 top = curve(i / 4.0f);
        s.line({top.x, kBase}, top, kFine);
    }
}

struct Reticle {
    std::string_view name;
    void (*draw)(Sketch&);
};

constexpr std::array<Reticle, 9> kReticles = {{{"duplex", duplex},
                                               {"mildot", milDots},
                                               {"chevron", chevron},
                                               {"german", germanPost},
                                               {"circledot", circleDot},
                                               {"ladder", rangeLadder},
                                               {"tree", tree},
                                               {"milhash", milHash},
                                               {"pso", pso}}};

constexpr std::array<std::string_view, kReticles.size()> kReticleNames = [] {
    std::array<std::string_view, kReticles.size()> names{};
    for (std::size_t i = 0; i < kReticles.size(); ++i) names[i] = kReticles[i].name;
    return names;
}();

DrawnPicture scopePicture(const Reticle& reticle, const Lens& lens) {
    DrawnPicture picture;
    picture.surround = {0, 0, 0, 255};
    picture.window = lens.window;
    picture.shade = lens.shade * lens.window;
    picture.shadeStrength = lens.shadeStrength;
    Sketch sketch(lens.window, lens.lit);
    reticle.draw(sketch);
    picture.shapes = sketch.shapes();
    // Over the ends of the posts: the metal rim at the field's edge.
    picture.shapes.push_back(ring({0, 0}, lens.window + 0.002f, lens.rimWidth, lens.rim));
    return picture;
}

}  // namespace

std::span<const std::string_view> scopeReticles() {
    return kReticleNames;
}

std::string scopePictureName(std::string_view reticle, int lens) {
    return "scope." + std::string(reticle) + "." + std::to_string(lens);
}

void registerScopePictures() {
    for (const Reticle& reticle : kReticles)
        for (int lens = 0; lens < kScopeLenses; ++lens)
            registerPicture(scopePictureName(reticle.name, lens),
                            scopePicture(reticle, kLenses[lens]));
}

}  // namespace longshot
