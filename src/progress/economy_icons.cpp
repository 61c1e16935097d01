#include "progress/economy_icons.h"

#include "platform/runtime/widgets.h"

namespace longshot {

void registerEconomyIcons() {
    using namespace figures;
    // A bank note with its round seal.
    registerIcon("cash", [](glm::vec2 p) {
        const bool note = box(p, {0, 0}, {0.92f, 0.55f}) && !box(p, {0, 0}, {0.8f, 0.43f});
        return note || circle(p, {0, 0}, 0.27f) || circle(p, {-0.58f, 0}, 0.08f) ||
               circle(p, {0.58f, 0}, 0.08f);
    });
    // A coin with a rim and a bar struck in it.
    registerIcon("gold", [](glm::vec2 p) {
        return circle(p, {0, 0}, 0.9f) && !ring(p, {0, 0}, 0.68f, 0.09f) &&
               !box(p, {0, 0}, {0.08f, 0.36f});
    });
    // A lightning bolt.
    registerIcon("energy", [](glm::vec2 p) {
        return polygon(p, {{0.2f, 0.95f},
                           {-0.55f, -0.1f},
                           {-0.05f, -0.1f},
                           {-0.25f, -0.95f},
                           {0.55f, 0.15f},
                           {0.05f, 0.15f}});
    });
    // A star in a ring: experience.
    registerIcon("xp", [](glm::vec2 p) {
        return ring(p, {0, 0}, 0.86f, 0.14f) || star(p * 1.55f);
    });
}

}  // namespace longshot
