#include "characters/ambient/self_destroyers.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

namespace {
// A later request never brings the end nearer, so asking once is the same as asking each time.
void destroyOnce(Behaviour& behaviour, bool& requested, double delaySeconds) {
    if (requested) return;
    requested = true;
    behaviour.scene().destroy(behaviour.object(), delaySeconds);
}
}  // namespace

void AutoDestroy::onFrame() {
    destroyOnce(*this, requested_, 1.25);
}

void Effect_AutoDestruct::onFixedStep() {
    destroyOnce(*this, requested_, 0.75);
}

void Red_destroyThisTimed::describe(ClassTable<Red_destroyThisTimed>& t) {
    t.field("destroyTime", &Red_destroyThisTimed::destroyTime);
}

void Red_destroyThisTimed::onSceneStart() {
    scene().destroy(object(), destroyTime);
}

}  // namespace longshot
