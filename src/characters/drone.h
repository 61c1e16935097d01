// A surveillance drone: spins its rotors and bobs its body as it flies its path. It is shot
// down as a target (a CharacterGenericHandler of no class on the same object).
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

class Drone : public Behaviour {
public:
    std::vector<Ref<Object>> rotors;
    Ref<Object> body;
    float rotorSpeed = 1080.0f;  // degrees per second
    float bobHeight = 0.15f;
    float bobSeconds = 1.6f;  // one bob up and down
    float age = 0.0f;

    void onFrame() override;

    static void describe(ClassTable<Drone>& t);
};

}  // namespace longshot
