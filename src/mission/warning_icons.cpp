#include "mission/warning_icons.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/runtime/widgets.h"

namespace longshot {

void registerWarningIcons() {
    using namespace figures;
    // Eight long and short spikes round a bright core.
    registerIcon("muzzleBurst", [](glm::vec2 p) {
        std::array<glm::vec2, 16> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / 16.0f;
            const float radius = i % 4 == 0 ? 1.0f : (i % 2 == 0 ? 0.7f : 0.32f);
            corners[i] = radius * glm::vec2(std::cos(angle), std::sin(angle));
        }
        return polygon(p, corners) || circle(p, {0, 0}, 0.38f);
    });
    // A broad arrowhead with a notched back.
    registerIcon("edgeArrow", [](glm::vec2 p) {
        return polygon(p, {{0.95f, 0.0f}, {-0.7f, 0.85f}, {-0.3f, 0.0f}, {-0.7f, -0.85f}});
    });
}

}  // namespace longshot
