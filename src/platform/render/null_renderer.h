// The renderer of headless runs: it gathers every frame as the GL renderer would (which
// cameras draw, in which order, and what each one sees) without a graphics device, so tests
// and scenarios can ask what the player would have seen.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/render/frame_scene.h"

namespace longshot {

class NullRenderer : public FrameSystem {
public:
    explicit NullRenderer(glm::ivec2 screenSize = {1280, 720}) : screenSize_(screenSize) {}

    void onRender(World& world) override;

    const FrameScene& lastFrame() const { return frame_; }
    int framesRendered() const { return frames_; }
    // The camera drawn last, whose picture the player sees where it clears the colour; null
    // when no camera draws.
    const Camera* frontCamera() const;

private:
    glm::ivec2 screenSize_;
    FrameScene frame_;
    int frames_ = 0;
};

}  // namespace longshot
