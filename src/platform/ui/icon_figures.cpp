/*
 * Answers whether a point lies in a figure, and keeps the table of icons built from such tests.
 * The figures hold no drawing state: each works from the point and its own measures, with edges
 * softened nowhere. Polylines are made of strokes, and the star is a polygon over corners worked
 * out once. Registered icons share one table, which registerIcon writes and registeredIcons hands
 * out for reading.
 */
#include "platform/ui/icon_figures.h"

#include <array>
#include <cmath>
#include <numbers>

namespace longshot {

namespace figures {

bool circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

// The thickness straddles the radius: 0.8 with a thickness of 0.2 paints distances from 0.7 to
// 0.9.
bool ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness) {
    return std::abs(glm::length(p - centre) - radius) <= thickness * 0.5f;
}

bool box(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    const glm::vec2 d = glm::abs(p - centre);
    return d.x <= half.x && d.y <= half.y;
}

bool stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness) {
    const glm::vec2 ab = b - a;
    // The place along the segment nearest to the point, 0 at `a` and 1 at `b`. The clamp holds
    // points beyond an end to that end, which makes the stroke's ends round.
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= thickness * 0.5f;
}

bool polyline(glm::vec2 p, std::initializer_list<glm::vec2> points, float thickness) {
    for (auto it = points.begin(); it + 1 != points.end(); ++it)
        if (stroke(p, *it, *(it + 1), thickness)) return true;
    return false;
}

bool polygon(glm::vec2 p, std::span<const glm::vec2> v) {
    bool inside = false;
    // `j` trails `i` by one corner and starts at the last, so the outline closes by itself. With
    // no corners the loop does not run and the point is outside.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // Only edges that cross the point's height pass the first test, so the division below it
        // never meets a level edge. The strict comparison on both ends counts a shared corner
        // once.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside;
}

bool polygon(glm::vec2 p, std::initializer_list<glm::vec2> points) {
    return polygon(p, std::span<const glm::vec2>(points.begin(), points.size()));
}

bool star(glm::vec2 p) {
    // Five points, the first one up, with inner corners between them.
    static const std::array<glm::vec2, 10> corners = [] {
        constexpr float kPi = std::numbers::pi_v<float>;
        std::array<glm::vec2, 10> out{};
        for (int i = 0; i < 10; ++i) {
            const float a = kPi / 2.0f + i * kPi / 5.0f;
            // Even corners are tips, odd ones the notches between: corner 0 lies at 90 degrees and
            // 0.95 out, corner 1 at 126 degrees and 0.4 out.
            const float r = i % 2 == 0 ? 0.95f : 0.4f;
            out[i] = r * glm::vec2(std::cos(a), std::sin(a));
        }
        return out;
    }();
    return polygon(p, corners);
}

}  // namespace figures

namespace {

std::map<std::string, IconFigure, std::less<>>& icons() {
    // Built on first use, so icons may be registered even while other files' globals are being
    // initialised.
    static std::map<std::string, IconFigure, std::less<>> table;
    return table;
}

}  // namespace

void registerIcon(std::string name, IconFigure figure) {
    icons()[std::move(name)] = std::move(figure);
}

const std::map<std::string, IconFigure, std::less<>>& registeredIcons() {
    return icons();
}

}  // namespace longshot
