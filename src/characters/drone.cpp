// The drone's rotors and bob.
#include "characters/drone.h"

#include <cmath>

#include <glm/glm.hpp>

namespace longshot {

// The angle grows with frame time: at 1080 degrees per second, a 0.02 s frame turns each rotor
// 21.6 degrees.
void Drone::onFrame() {
    const float step = static_cast<float>(frameTime());
    age += step;
    for (const Ref<Object>& rotor : rotors)
        if (rotor) rotor->rotate({0.0f, rotorSpeed * step, 0.0f});
    // A zero period would divide by zero below, so it means no bob.
    if (body && bobSeconds > 0.0f) {
        // Example: age 0.4 over 1.6 s is a quarter turn, so the sine is 1 and the body stands at
        // full bobHeight.
        const float phase = age / bobSeconds * 2.0f * 3.14159265f;
        body->setLocalPosition({0.0f, bobHeight * std::sin(phase), 0.0f});
    }
}

void Drone::describe(ClassTable<Drone>& t) {
    t.field("rotors", &Drone::rotors);
    t.field("body", &Drone::body);
    t.field("rotorSpeed", &Drone::rotorSpeed);
    t.field("bobHeight", &Drone::bobHeight);
    t.field("bobSeconds", &Drone::bobSeconds);
    t.field("age", &Drone::age);
}

}  // namespace longshot
