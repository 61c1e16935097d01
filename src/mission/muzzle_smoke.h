// The puff of smoke a shot leaves at the muzzle. Each time the muzzle flash is shown, the
// object's children (its puffs, each placed where it drifts to) start small at the muzzle,
// drift out to their places, swell and thin away over `seconds` of game time. It draws no
// random numbers: those decide what happens in a mission, and the smoke is only seen.
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

class MuzzleSmoke : public Behaviour {
public:
    Ref<Object> flash;
    float seconds = 0.9f;
    float startScale = 0.3f;  // of each puff's own size, at the muzzle

    // Takes each puff's place, size and colour from the scene, and hides the puffs.
    void onCreate() override;
    void onFrame() override;

    // Whether a puff is in the air.
    bool puffing() const { return age_ >= 0.0f; }

    static void describe(ClassTable<MuzzleSmoke>& t);

private:
    struct Puff {
        glm::vec3 place{0.0f};
        glm::vec3 scale{1.0f};
        Color colour;
    };
    void show(float t);

    std::vector<Puff> puffs_;
    bool flashWasShown_ = false;
    float age_ = -1.0f;  // seconds since the flash; below 0 when no puff is in the air
};

}  // namespace longshot
