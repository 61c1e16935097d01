// Cameras: view and projection matrices, rays and screen points.
#include "platform/render/camera.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.h"

namespace longshot {

namespace {

constexpr std::array<std::pair<std::string_view, CameraClear>, 3> kClearNames = {{
    {"colour", CameraClear::Colour},
    {"depth", CameraClear::Depth},
    {"nothing", CameraClear::Nothing},
}};

float aspectOf(glm::vec2 screenSize) {
    // A height of zero or less yields 1 instead of dividing by it; a 1920 by 1080 screen yields
    // about 1.78.
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

}  // namespace

std::span<const std::pair<std::string_view, CameraClear>> namesOf(CameraClear) {
    return kClearNames;
}

bool Camera::seesLayer(int layer) const {
    // A shift by a negative count or by 32 and more is undefined, so such layers are refused
    // before the shift.
    if (layer < 0 || layer > 31) return false;
    // Unsigned, so that -1 is simply 32 set bits. A mask of 5 (binary 101) shows layers 0 and 2
    // but not 1.
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

glm::mat4 Camera::viewMatrix() const {
    const Object& o = object();
    const glm::vec3 eye = o.position();
    return glm::lookAtLH(eye, eye + o.forward(), o.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = glm::max(nearClip, 1e-4f);
    // The projection divides by the distance between the planes, so the far one is kept beyond the
    // near one: near 0.3 with far 0.1 becomes 0.3 and 0.3003.
    const float farPlane = glm::max(farClip, nearPlane * 1.001f);
    const float fov = glm::clamp(fieldOfView, 0.1f, 179.0f);
    // Applied after the projection, the translation is multiplied by w and divided by it again, so
    // the picture moves by the same amount at every depth.
    const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(lensShift, 0.0f));
    return shift *
           glm::perspectiveLH_NO(glm::radians(fov), glm::max(aspect, 1e-4f), nearPlane, farPlane);
}

CameraRay Camera::screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const {
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    // Pixels count down from the top and device coordinates up from the middle: pixel (0, 0)
    // becomes (-1, 1).
    const glm::vec2 ndc{point.x / size.x * 2.0f - 1.0f, 1.0f - point.y / size.y * 2.0f};
    const glm::mat4 inverse = glm::inverse(projectionMatrix(aspectOf(size)) * viewMatrix());
    // Depth runs from -1 at the near plane to 1 at the far plane, so the ray starts on the near
    // plane, not at the eye.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::optional<glm::vec3> Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec4 viewPoint = viewMatrix() * glm::vec4(world, 1.0f);
    // Tested before the division below: in this projection w is the view depth, and zero or less
    // would fail or mirror the point.
    if (viewPoint.z <= 0.0f) return std::nullopt;
    const glm::vec4 clip = projectionMatrix(aspectOf(screenSize)) * viewPoint;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3((ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y,
                     viewPoint.z);
}

void Camera::describe(ClassTable<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("layerMask", &Camera::layerMask);
    t.field("depth", &Camera::depth);
    t.field("lensShift", &Camera::lensShift);
    t.field("clear", &Camera::clear);
    t.field("clearColor", &Camera::clearColor);
}

}  // namespace longshot
