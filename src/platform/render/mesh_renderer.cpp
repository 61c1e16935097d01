// Mesh renderers: primitive names, the shape matrix and the fields scene files set.
#include "platform/render/mesh_renderer.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.h"

namespace longshot {

namespace {

// Supplies the name tables for the mesh enums, the matrix that places a shape, and the field list
// of MeshRenderer. The namesOf overloads hand out views of the constant tables, chosen by the type
// of their unused argument.
constexpr std::array<std::pair<std::string_view, Primitive>, 7> kPrimitiveNames = {{
    {"box", Primitive::Box},
    {"sphere", Primitive::Sphere},
    {"capsule", Primitive::Capsule},
    {"cylinder", Primitive::Cylinder},
    {"cone", Primitive::Cone},
    {"plane", Primitive::Plane},
    {"quad", Primitive::Quad},
}};

// The length is written by hand: too small fails to compile, too large leaves an entry with an
// empty name.
constexpr std::array<std::pair<std::string_view, SurfacePattern>, 3> kPatternNames = {{
    {"none", SurfacePattern::None},
    {"facade", SurfacePattern::Facade},
    {"road", SurfacePattern::Road},
}};

}  // namespace

std::span<const std::pair<std::string_view, Primitive>> namesOf(Primitive) {
    return kPrimitiveNames;
}

std::span<const std::pair<std::string_view, SurfacePattern>> namesOf(SurfacePattern) {
    return kPatternNames;
}

glm::mat4 MeshRenderer::shapeMatrix() const {
    // Points are scaled first, then moved, then placed by the object, so `size` does not stretch
    // `center`: with size.y 4 and center.y 1, a vertex at 0.5 lands at 3.
    return glm::scale(glm::translate(object().worldMatrix(), center), size);
}

void MeshRenderer::describe(ClassTable<MeshRenderer>& t) {
    t.field("primitive", &MeshRenderer::primitive);
    t.field("size", &MeshRenderer::size);
    t.field("center", &MeshRenderer::center);
    t.field("color", &MeshRenderer::color);
    t.field("unlit", &MeshRenderer::unlit);
    t.field("transparent", &MeshRenderer::transparent);
    t.field("emissive", &MeshRenderer::emissive);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("pattern", &MeshRenderer::pattern);
    t.field("shadowStandIn", &MeshRenderer::shadowStandIn);
}

}  // namespace longshot
