// Zoom clicks: a click each frame the player's camera narrows or widens its view.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"
#include "platform/runtime/sound.h"

namespace longshot {

class ZoomSoundHandler : public Behaviour {
public:
    Ref<Camera> zoomCamera;
    Ref<AudioSource> zoomSound;
    std::string zoomIn;
    std::string zoomOut;
    float currentFov = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<ZoomSoundHandler>& t);
};

}  // namespace longshot
