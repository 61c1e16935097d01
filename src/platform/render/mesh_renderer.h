// Mesh renderers: a primitive shape drawn on an object in a material (colour, unlit,
// transparent, emissive). The game changes the material fields while it runs (bullet tints).
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/scene/class_table.h"
#include "platform/ui/named_value_codec.h"

namespace longshot {

// Box, sphere, capsule (along Y), cylinder (along Y), cone (apex up), plane (XZ, facing up)
// and quad (XY, facing -Z, towards a camera that looks along +Z).
enum class Primitive { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };
std::span<const std::pair<std::string_view, Primitive>> namesOf(Primitive);
template <>
struct FieldCodec<Primitive> : NamedValueCodec<Primitive> {};

// Surface detail drawn on a box from its own size, without textures: rows of windows with
// doors on the ground floor (a facade), or lane markings with sidewalks along its longer side
// (a road).
enum class SurfacePattern { None, Facade, Road };
std::span<const std::pair<std::string_view, SurfacePattern>> namesOf(SurfacePattern);
template <>
struct FieldCodec<SurfacePattern> : NamedValueCodec<SurfacePattern> {};

class MeshRenderer : public Component {
public:
    Primitive primitive = Primitive::Box;
    glm::vec3 size{1.0f};    // the shape's whole extent on each axis, in the object's units
    glm::vec3 center{0.0f};  // the shape's centre in the object's units
    Color color;
    bool unlit = false;            // drawn in its colour, untouched by light
    bool transparent = false;      // blended by the colour's alpha, drawn after the solid shapes
    Color emissive{0, 0, 0, 255};  // light of its own, added to the lit colour
    bool castShadows = true;
    SurfacePattern pattern = SurfacePattern::None;
    // A blob shadow: drawn only at the quality levels that draw no shadows.
    bool shadowStandIn = false;

    // The shape's placement in the world: the object's matrix, moved to the centre and sized.
    glm::mat4 shapeMatrix() const;

    static void describe(ClassTable<MeshRenderer>& t);
};

}  // namespace longshot
