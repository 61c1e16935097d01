// Primitive geometry: boxes, spheres, capsules, cylinders, cones, planes and quads.
#include "platform/render/primitive_geometry.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace longshot {

namespace {

constexpr int kSegments = 20;  // around the Y axis
constexpr int kRings = 12;     // from pole to pole of a sphere

class Builder {
public:
    explicit Builder(MeshGeometry& out) : out_(out) {}

    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal) {
        out_.vertices.push_back({position, glm::normalize(normal)});
        return static_cast<std::uint32_t>(out_.vertices.size() - 1);
    }
    // Orders the corners so that the face is a front face seen from the side its normals
    // point to: in this left-handed space that is where (b - a) x (c - a) points away from.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = out_.vertices;
        const glm::vec3 facing =
            glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const glm::vec3 outward = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(facing, outward) > 0.0f) std::swap(b, c);
        out_.indices.insert(out_.indices.end(), {a, b, c});
    }
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A surface of revolution about Y from a profile of (radius, height, normal radius,
    // normal height) points, bottom to top.
    void revolve(const std::vector<glm::vec4>& profile) {
        const auto first = static_cast<std::uint32_t>(out_.vertices.size());
        for (const glm::vec4& p : profile) {
            for (int s = 0; s <= kSegments; ++s) {
                const float angle = 2.0f * std::numbers::pi_v<float> * s / kSegments;
                const float c = std::cos(angle), sn = std::sin(angle);
                vertex({p.x * c, p.y, p.x * sn}, {p.z * c, p.w, p.z * sn});
            }
        }
        const std::uint32_t row = kSegments + 1;
        for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
                const std::uint32_t a = first + r * row + s, b = a + 1;
                const std::uint32_t c = b + row, d = a + row;
                quad(a, d, c, b);
            }
        }
    }

    // A flat disc at height y facing up (or down).
    void disc(float y, float radius, bool up) {
        const glm::vec3 normal{0.0f, up ? 1.0f : -1.0f, 0.0f};
        const std::uint32_t centre = vertex({0.0f, y, 0.0f}, normal);
        const auto first = static_cast<std::uint32_t>(out_.vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * s / kSegments;
            vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s)
            triangle(centre, first + s, first + s + 1);
    }

private:
    MeshGeometry& out_;
};

void box(Builder& b) {
    // Each face: its normal and the two axes spanning it.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const glm::vec3 n = face[0], u = face[1] * 0.5f, v = face[2] * 0.5f, c = n * 0.5f;
        const std::uint32_t a = b.vertex(c - u - v, n), bb = b.vertex(c + u - v, n);
        const std::uint32_t cc = b.vertex(c + u + v, n), d = b.vertex(c - u + v, n);
        b.quad(a, d, cc, bb);
    }
}

// Half an ellipsoid of radius 0.5 around Y and `capHeight` along it, from its equator at
// `equatorY`, for the ends of capsules (and both halves of a sphere).
void appendCap(std::vector<glm::vec4>& profile, float equatorY, float capHeight, bool top) {
    for (int r = 0; r <= kRings / 2; ++r) {
        const float t = static_cast<float>(top ? r : kRings / 2 - r) / (kRings / 2);
        const float angle = t * std::numbers::pi_v<float> / 2.0f;  // 0 at the equator
        const float radius = 0.5f * std::cos(angle);
        const float height = capHeight * std::sin(angle) * (top ? 1.0f : -1.0f);
        // The ellipsoid's gradient gives the normal.
        const glm::vec2 normal{radius / 0.25f, height / (capHeight * capHeight)};
        profile.emplace_back(radius, equatorY + height, normal.x, normal.y);
    }
}

}  // namespace

float capsuleAspectStep(glm::vec3 size) {
    const float width = glm::max(glm::max(size.x, size.z), 1e-6f);
    const float aspect = glm::clamp(size.y / width, 1.0f, 20.0f);
    return std::round(aspect * 10.0f) / 10.0f;
}

bool isDoubleSided(Primitive primitive) {
    return primitive == Primitive::Plane || primitive == Primitive::Quad;
}

MeshGeometry primitiveGeometry(Primitive primitive, float capsuleAspect) {
    MeshGeometry out;
    Builder b(out);
    switch (primitive) {
        case Primitive::Box:
            box(b);
            break;
        case Primitive::Sphere: {
            std::vector<glm::vec4> profile;
            appendCap(profile, 0.0f, 0.5f, false);
            profile.pop_back();  // the equator is the first point of the top half
            appendCap(profile, 0.0f, 0.5f, true);
            b.revolve(profile);
            break;
        }
        case Primitive::Capsule: {
            // In the unit shape the ends are squashed by the aspect, so that scaling by the
            // object's size makes them round again.
            const float aspect = glm::max(capsuleAspect, 1.0f);
            const float capHeight = 0.5f / aspect;
            std::vector<glm::vec4> profile;
            appendCap(profile, -0.5f + capHeight, capHeight, false);
            appendCap(profile, 0.5f - capHeight, capHeight, true);
            b.revolve(profile);
            break;
        }
        case Primitive::Cylinder:
            b.revolve({{0.5f, -0.5f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f, 0.0f}});
            b.disc(0.5f, 0.5f, true);
            b.disc(-0.5f, 0.5f, false);
            break;
        case Primitive::Cone: {
            // The side's normal leans up by the slope of a cone of radius 0.5 and height 1.
            const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
            b.revolve({{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}});
            b.disc(-0.5f, 0.5f, false);
            break;
        }
        case Primitive::Plane: {
            const glm::vec3 n{0, 1, 0};
            const std::uint32_t a = b.vertex({-0.5f, 0, -0.5f}, n),
                                bb = b.vertex({0.5f, 0, -0.5f}, n);
            const std::uint32_t c = b.vertex({0.5f, 0, 0.5f}, n), d = b.vertex({-0.5f, 0, 0.5f}, n);
            b.quad(a, d, c, bb);
            break;
        }
        case Primitive::Quad: {
            const glm::vec3 n{0, 0, -1};
            const std::uint32_t a = b.vertex({-0.5f, -0.5f, 0}, n),
                                bb = b.vertex({0.5f, -0.5f, 0}, n);
            const std::uint32_t c = b.vertex({0.5f, 0.5f, 0}, n), d = b.vertex({-0.5f, 0.5f, 0}, n);
            b.quad(a, d, c, bb);
            break;
        }
    }
    return out;
}

}  // namespace longshot
