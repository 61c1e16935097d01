#include "frontend/turn_device_card.h"

#include <cmath>

#include "platform/runtime/widgets.h"

namespace longshot {

void registerTurnDeviceCard() {
    registerPortraitCard(kTurnDeviceTemplate);
    using namespace figures;
    registerIcon("turnDevice", [](glm::vec2 p) {
        // The phone on its side, round its screen.
        const glm::vec2 phone{0.0f, -0.42f};
        const bool body = box(p, phone, {0.62f, 0.32f}) && !box(p, phone, {0.46f, 0.22f});
        // Over it, the turn that lays it down: an arc from its upper left round to its right,
        // ending in an arrowhead that points on down.
        const glm::vec2 d = p - phone;
        const float degrees = glm::degrees(std::atan2(d.y, d.x));
        const bool arc = ring(p, phone, 0.95f, 0.13f) && degrees > 48.0f && degrees < 165.0f;
        const auto at = [&](float angle, float radius) {
            return phone +
                   radius * glm::vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        };
        const bool head = polygon(p, {at(50.0f, 0.7f), at(50.0f, 1.2f), at(22.0f, 0.95f)});
        return body || arc || head;
    });
}

}  // namespace longshot
