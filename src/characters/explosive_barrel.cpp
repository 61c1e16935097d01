// The explosive barrel's blast.
#include "characters/explosive_barrel.h"

#include <glm/geometric.hpp>

namespace longshot {

// Watches the barrel's `dead` flag and, on the first frame it is found set, stops the vehicle and
// deals the blast, at once or after `chainDelay`. The blast merely sets `dead` on those in reach,
// so another barrel among them is noticed by its own ExplosiveBarrel, which carries the chain on.
void ExplosiveBarrel::onSceneStart() {
    exploded = false;
}

void ExplosiveBarrel::onFrame() {
    if (exploded || !barrel || !barrel->dead) return;
    exploded = true;
    if (chainDelay > 0.0f)
        start(BlastReaching());
    else
        blast();
    if (vehicle) vehicle->setEnabled(false);
}

void ExplosiveBarrel::blast() {
    if (!barrel) return;
    const glm::vec3 centre = barrel->object().position();
    for (const Ref<CharacterGenericHandler>& target : nearby) {
        // Height counts and the edge is included: at radius 6, a target 3 across and 5 up is about
        // 5.83 away and dies.
        if (target && glm::distance(target->object().position(), centre) <= blastRadius)
            target->dead = true;
    }
}

Routine ExplosiveBarrel::BlastReaching() {
    co_await seconds(chainDelay);
    blast();
}

void ExplosiveBarrel::describe(ClassTable<ExplosiveBarrel>& t) {
    t.field("barrel", &ExplosiveBarrel::barrel);
    t.field("blastRadius", &ExplosiveBarrel::blastRadius);
    t.field("nearby", &ExplosiveBarrel::nearby);
    t.field("chainDelay", &ExplosiveBarrel::chainDelay);
    t.field("vehicle", &ExplosiveBarrel::vehicle);
    t.field("exploded", &ExplosiveBarrel::exploded);
}

}  // namespace longshot
