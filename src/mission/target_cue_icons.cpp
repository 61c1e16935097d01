#include "mission/target_cue_icons.h"

#include "platform/runtime/widgets.h"

namespace longshot {

void registerTargetCueIcons() {
    using namespace figures;
    // Its corners one unit from the middle, which is the triangle's inner centre.
    registerIcon("targetMark", [](glm::vec2 p) {
        return polygon(p, {{0.0f, -1.0f}, {0.866f, 0.5f}, {-0.866f, 0.5f}});
    });
    // An L in each corner, open towards the middle.
    registerIcon("crosshairLock", [](glm::vec2 p) {
        constexpr float kCorner = 0.86f, kArm = 0.42f, kThickness = 0.13f;
        const glm::vec2 q = glm::abs(p);
        return polyline(q,
                        {{kCorner - kArm, kCorner}, {kCorner, kCorner}, {kCorner, kCorner - kArm}},
                        kThickness);
    });
}

}  // namespace longshot
