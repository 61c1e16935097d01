// Models built from primitives: a model file describes an object tree of parts, each with a
// primitive shape, size and colour and, optionally, a tagged collider; buildModel places it
// in a scene with an AnimationPlayer on its root. A model file, content/models/NAME.json:
//
//     {"name": "Person",
//      "animation": {"clipSet": "person", "defaultClip": "idle", "playOnShow": true},
//      "parts": [
//          {"name": "Pelvis",
//           "position": [0, 0.95, 0],    // the part's pivot (joint), relative to its parent
//           "rotation": [0, 0, 0],       // optional, local Euler degrees
//           "shape": "box",              // "box", "sphere", "capsule", "cylinder" or "none"
//           "size": [0.3, 0.2, 0.2],     // the shape's extent on each axis
//           "offset": [0, 0, 0],         // optional, the shape's centre from the pivot
//           "colour": "#3A4A6A",         // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)]
//           "collider": "body",          // optional, a collider on the shape with this tag
//           "children": [ ... ]}]}
//
// "animation" is optional; a part without "shape" is an empty marker (a muzzle, an aim point).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/core/scene.h"

namespace longshot {

enum class PrimitiveShape { None, Box, Sphere, Capsule, Cylinder };

struct ModelPart {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    PrimitiveShape shape = PrimitiveShape::None;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    Color colour;
    std::string colliderTag;  // empty: no collider
    std::vector<ModelPart> children;
};

struct ModelAnimation {
    std::string clipSet;
    std::string defaultClip;
    bool playOnShow = true;
};

struct Model {
    std::string name;
    std::optional<ModelAnimation> animation;
    std::vector<ModelPart> parts;

    // The part with this name anywhere in the tree, or null.
    const ModelPart* findPart(const std::string& partName) const;
};

// Reads and checks a model file; throws SceneError naming the file and JSON path when bad.
Model loadModel(const std::string& file);

// Called for each part's object as it is built, so renderers and physics can give it a mesh
// or a collider.
using ModelPartHook = std::function<void(Object&, const ModelPart&)>;

// Builds the model's objects under `parent` (a root when null): the root object carries the
// model's name and its AnimationPlayer, each part becomes an object of its name, and a part
// with a collider takes the collider's tag. Returns the root.
Object& buildModel(Scene& scene, const Model& model, Object* parent = nullptr,
                   const ModelPartHook& onPart = {});

}  // namespace longshot
