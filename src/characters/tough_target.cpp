// The several-hit target.
#include "characters/tough_target.h"

namespace longshot {

void ToughTarget::onSceneStart() {
    hitsTaken = 0;
    if (!character) character = object().get<CharacterGenericHandler>();
}

void ToughTarget::onFrame() {
    if (hitsTaken >= hits) return;
    // `once` is set when the handler has carried out a death: too late to shrug it off.
    if (!character || character->once) return;
    if (!character->dead && character->health > 0.0f) return;
    ++hitsTaken;
    if (hitsTaken >= hits) return;
    character->health = 100.0f;
    character->dead = false;
}

void ToughTarget::describe(ClassTable<ToughTarget>& t) {
    t.field("character", &ToughTarget::character);
    t.field("hits", &ToughTarget::hits);
    t.field("hitsTaken", &ToughTarget::hitsTaken);
}

}  // namespace longshot
