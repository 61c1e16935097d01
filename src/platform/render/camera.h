// Cameras: a view into the scene from an object, looking along its forward (+Z). Every shown,
// switched-on camera draws each frame, lower `depth` first; a later camera that clears its
// colour replaces what the earlier ones drew (the bullet and impact cameras replace the
// player's), so those are not drawn at all, and one that clears only depth draws on top (a
// rifle layer).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/scene/class_table.h"
#include "platform/ui/named_value_codec.h"

namespace longshot {

class Object;

enum class CameraClear { Colour, Depth, Nothing };
std::span<const std::pair<std::string_view, CameraClear>> namesOf(CameraClear);
template <>
struct FieldCodec<CameraClear> : NamedValueCodec<CameraClear> {};

// A ray from the camera into the scene.
struct CameraRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // of length 1
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // One bit per object layer (bit n draws layer n); -1 draws every layer.
    int layerMask = -1;
    float depth = 0.0f;
    // Where the point the camera looks at lands on the screen, as a fraction of the half
    // screen from its middle (x to the right, y up): a view that frames its subject off
    // centre, clear of what is drawn over the middle.
    glm::vec2 lensShift{0.0f};
    CameraClear clear = CameraClear::Colour;
    Color clearColor{49, 77, 121, 255};

    bool seesLayer(int layer) const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

    // Screen positions are pixels from the top-left corner of a screen of `screenSize`.
    CameraRay screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const;
    // The screen position of a world point and its distance along the view; none when the
    // point is behind the camera.
    std::optional<glm::vec3> worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;

    static void describe(ClassTable<Camera>& t);
};

}  // namespace longshot
