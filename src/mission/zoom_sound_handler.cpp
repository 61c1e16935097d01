// Zoom clicks, from the field of view of the camera tagged "GPCamera".
#include "mission/zoom_sound_handler.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void ZoomSoundHandler::onSceneStart() {
    Object* gameplayCamera = scene().findWithTag("GPCamera");
    // The lookup replaces whatever camera the field held, with null when none is found; onFrame
    // then does nothing.
    zoomCamera = gameplayCamera ? gameplayCamera->get<Camera>() : nullptr;
    // Starting from the camera's present view keeps the first frame silent; left at 0, it would
    // count as a widening and play `zoomOut`.
    if (zoomCamera) currentFov = zoomCamera->fieldOfView;
}

void ZoomSoundHandler::onFrame() {
    if (!zoomCamera) return;
    const float fieldOfView = zoomCamera->fieldOfView;
    if (fieldOfView < currentFov) {
        // Remembered even without a sound source, so the next frame compares with the latest view.
        currentFov = fieldOfView;
        if (zoomSound) zoomSound->playOnce(zoomIn);
    } else if (fieldOfView > currentFov) {
        currentFov = fieldOfView;
        if (zoomSound) zoomSound->playOnce(zoomOut);
    }
}

void ZoomSoundHandler::describe(ClassTable<ZoomSoundHandler>& t) {
    t.field("zoomCamera", &ZoomSoundHandler::zoomCamera);
    t.field("zoomSound", &ZoomSoundHandler::zoomSound);
    t.field("zoomIn", &ZoomSoundHandler::zoomIn);
    t.field("zoomOut", &ZoomSoundHandler::zoomOut);
    t.field("currentFov", &ZoomSoundHandler::currentFov);
}

}  // namespace longshot
