// Primitive geometry: unit sizes, outward normals, and capsules that keep round ends.
#include <gtest/gtest.h>

#include "platform/render/primitive_geometry.h"

namespace longshot {
namespace {

// Checks the vertices and triangles of the built-in shapes against a table of expected bounds, one
// row per shape. Other tests check that normals point outwards and that a capsule built for a
// given aspect gets round ends once scaled. Everything is measured on the returned geometry, so
// nothing has to be drawn.
struct Extent {
    Primitive primitive;
    glm::vec3 min, max;
};

TEST(PrimitiveGeometryTest, EachShapeFillsItsUnitSizeWithOutwardNormals) {
    const Extent cases[] = {
        {Primitive::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Primitive::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Primitive::Capsule, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Primitive::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Primitive::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {Primitive::Plane, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
        {Primitive::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
    };
    for (const Extent& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.primitive));
        const MeshGeometry g = primitiveGeometry(c.primitive);
        ASSERT_FALSE(g.indices.empty());
        ASSERT_EQ(g.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex sets both of them.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : g.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(hi[axis], c.max[axis], 1e-4f);
        }
        // Every triangle turns the same way relative to its normals (one winding for all).
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            const MeshVertex &a = g.vertices[g.indices[i]], &b = g.vertices[g.indices[i + 1]],
                             &d = g.vertices[g.indices[i + 2]];
            const glm::vec3 facing = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(facing) < 1e-7f) continue;  // the points of a pole
            // The cross product points against the normals, so corners run clockwise when seen
            // from outside in a right-handed view. A triangle with the opposite sign would vanish
            // under back-face culling.
            EXPECT_LT(glm::dot(facing, a.normal + b.normal + d.normal), 0.0f)
                << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveGeometryTest, ClosedShapesPointTheirNormalsAwayFromTheCentre) {
    for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Capsule}) {
        for (const MeshVertex& v : primitiveGeometry(p).vertices)
            EXPECT_GT(glm::dot(v.normal, v.position), 0.0f);
    }
}

TEST(PrimitiveGeometryTest, CapsuleEndsAreRoundOnceScaledToTheirSize) {
    const glm::vec3 size{0.4f, 1.2f, 0.4f};
    const float aspect = capsuleAspectStep(size);
    // Height over width: 1.2 / 0.4 = 3.
    EXPECT_FLOAT_EQ(aspect, 3.0f);
    const float radius = 0.2f;
    // Scaled, the capsule reaches up to 0.6, so the centre of its upper cap lies at 0.6 - 0.2 =
    // 0.4.
    const float capCentre = 0.6f - radius;
    for (const MeshVertex& v : primitiveGeometry(Primitive::Capsule, aspect).vertices) {
        const glm::vec3 p = v.position * size;
        // Only the upper cap is measured; the side and the lower cap are skipped.
        if (p.y <= capCentre + 1e-4f) continue;
        EXPECT_NEAR(glm::length(p - glm::vec3(0, capCentre, 0)), radius, 1e-4f);
    }
    // Here 1 / 2 would give 0.5, and the result is held at 1.
    EXPECT_FLOAT_EQ(capsuleAspectStep({2.0f, 1.0f, 2.0f}), 1.0f) << "never flatter than a ball";
}

}  // namespace
}  // namespace longshot
