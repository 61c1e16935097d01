// The hanging load's fall.
#include "characters/hanging_load.h"

#include <glm/geometric.hpp>

namespace longshot {

// Waits for the joint's `dead` flag, then moves the load down frame by frame until it reaches
// `restHeight`, where land() kills those close beneath. `falling` and `landed` take it one way
// through these stages until the scene starts again.
void HangingLoad::onSceneStart() {
    fallSpeed = 0.0f;
    falling = false;
    landed = false;
}

void HangingLoad::onFrame() {
    if (landed || !load) return;
    // The joint matters just until the fall begins; losing it later does not stop the load.
    if (!falling) {
        if (!joint || !joint->dead) return;
        falling = true;
    }
    const float step = static_cast<float>(frameTime());
    // Speed grows before the move: with 0.1 s frames the first drops 0.0981, the second 0.1962.
    fallSpeed += kGravity * step;
    glm::vec3 at = load->position();
    at.y -= fallSpeed * step;
    if (at.y <= restHeight) {
        // Clamped and placed before land(), which reads the load's position back.
        at.y = restHeight;
        load->setPosition(at);
        land();
        return;
    }
    load->setPosition(at);
}

void HangingLoad::land() {
    landed = true;
    const glm::vec3 at = load->position();
    for (const Ref<CharacterGenericHandler>& person : beneath) {
        if (!person) continue;
        const glm::vec3 feet = person->object().position();
        if (glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(at.x, at.z)) <= crushRadius)
            person->dead = true;
    }
    if (landingEffect) scene().spawn(*landingEffect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void HangingLoad::describe(ClassTable<HangingLoad>& t) {
    t.field("joint", &HangingLoad::joint);
    t.field("load", &HangingLoad::load);
    t.field("restHeight", &HangingLoad::restHeight);
    t.field("beneath", &HangingLoad::beneath);
    t.field("crushRadius", &HangingLoad::crushRadius);
    t.field("landingEffect", &HangingLoad::landingEffect);
    t.field("fallSpeed", &HangingLoad::fallSpeed);
    t.field("falling", &HangingLoad::falling);
    t.field("landed", &HangingLoad::landed);
}

}  // namespace longshot
