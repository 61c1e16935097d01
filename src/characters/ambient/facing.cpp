/*
 * Turns objects on each frame, with the direction taken from the main camera, the pointer, a
 * finger's drag or a touch stick. The classes work independently and share no state.
 */
#include "characters/ambient/facing.h"

#include "platform/runtime/runtime.h"

namespace longshot {

// Copies the camera's rotation instead of aiming at its position, so the object stays parallel to
// the view wherever it stands.
void BillBoard::onFrame() {
    if (Object* view = scene().findWithTag("MainCamera")) object().setRotation(view->rotation());
}

void CharacterRotating::describe(ClassTable<CharacterRotating>& t) {
    t.field("rotationSpeed", &CharacterRotating::rotationSpeed);
    t.field("cam", &CharacterRotating::cam);
}

void CharacterRotating::onFrame() {
    const UiSystem* ui = uiOf(world());
    if (!cam || !ui) return;
    // The pointer's world point at a view depth of the camera's height above the object.
    const Object& view = cam->object();
    const float depth = view.position().y - object().position().y;
    const CameraRay ray = cam->screenPointToRay(inputOf(world()).pointer(), ui->screenSize());
    // Depth is measured along the view's forward axis, so it is divided by the ray's share of that
    // axis: a depth of 10 and a share of 0.5 give 20 along the ray. A share near zero would make
    // the division blow up.
    const float along = glm::dot(ray.direction, view.forward());
    if (std::abs(along) < 1e-6f) return;
    const glm::vec3 point = ray.origin + ray.direction * (depth / along);

    const glm::vec3 at = object().position();
    const float angle = std::atan2(at.z - point.z, at.x - point.x);
    const glm::quat target = rotationFromEuler({0.0f, -angle * 57.29578f, 0.0f});
    // At speed 8 a frame of 0.02 s covers 0.16 of the remaining turn. The clamp stops a long frame
    // from passing the target.
    const float blend = glm::clamp(rotationSpeed * static_cast<float>(frameTime()), 0.0f, 1.0f);
    object().setRotation(glm::slerp(object().rotation(), target, blend));
}

void Torvale_RotateCorn::describe(ClassTable<Torvale_RotateCorn>& t) {
    t.field("rotationSpeed", &Torvale_RotateCorn::rotationSpeed);
    t.field("vibrationSpeed", &Torvale_RotateCorn::vibrationSpeed);
}

void Torvale_RotateCorn::onFrame() {
    const std::vector<Touch>& touches = inputOf(world()).touches();
    if (touches.empty()) return;
    theTouch = touches.front();
    if (theTouch.phase != TouchPhase::Moved) return;
    // The sideways drag counts as degrees: with rotationSpeed 0, a delta of 12 turns the object by
    // -12 about its own up axis.
    rotationY = glm::angleAxis(glm::radians(rotationSpeed - theTouch.delta.x), kUp);
    object().setRotation(object().rotation() * rotationY);
}

void Test::onFrame() {
    const glm::vec3 angles = object().eulerAngles();
    object().setEulerAngles({angles.x - touchAxis(world(), "cam", "Vertical"),
                             angles.y + touchAxis(world(), "cam", "Horizontal"), 0.0f});
}

}  // namespace longshot
