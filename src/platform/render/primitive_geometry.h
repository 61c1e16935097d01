// The triangles of each primitive at unit size (a 1 x 1 x 1 box around the origin, a sphere
// of diameter 1, ...), with outward normals and counter-clockwise front faces as seen from
// outside in this left-handed space.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh_renderer.h"

namespace longshot {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// A capsule keeps round ends when its object scales it: its geometry depends on how much
// taller than wide it is. This rounds that ratio to the steps geometry is made for.
float capsuleAspectStep(glm::vec3 size);

// `capsuleAspect` (height over width, at least 1) is used by capsules only.
MeshGeometry primitiveGeometry(Primitive primitive, float capsuleAspect = 2.0f);

// Planes and quads are seen from both sides.
bool isDoubleSided(Primitive primitive);

}  // namespace longshot
