// The headless renderer: one gathered frame per render turn.
#include "platform/render/null_renderer.h"

namespace longshot {

void NullRenderer::onRender(World& world) {
    const glm::vec2 size = glm::max(glm::vec2(screenSize_), glm::vec2(1.0f));
    gatherFrame(world.scene(), size.x / size.y, frame_);
    ++frames_;
}

const Camera* NullRenderer::frontCamera() const {
    for (auto it = frame_.cameras.rbegin(); it != frame_.cameras.rend(); ++it)
        if (it->clear == CameraClear::Colour) return it->camera;
    return frame_.cameras.empty() ? nullptr : frame_.cameras.back().camera;
}

}  // namespace longshot
