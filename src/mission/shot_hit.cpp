// The hit of a shot.
#include "mission/shot_hit.h"

#include "characters/character_generic_handler.h"
#include "mission_events/mission_events.h"
#include "platform/runtime/runtime.h"
#include "progress/player_state.h"

namespace longshot {

// Finds the character at or above the part struck, marks him dead or lowers his health, and tells
// the hit last, so that listeners find the harm already done. A part without a character is still
// told, with a null character.
void landShot(Scene& scene, Object& part, Shot shot) {
    CharacterGenericHandler* character = findUpwards<CharacterGenericHandler>(&part);
    CharacterHit hit{.character = character ? &character->object() : nullptr,
                     .part = &part,
                     .headshot = part.tag == "head"};
    if (shot == Shot::kInstantKill) {
        hit.outright = true;
        if (character) character->dead = true;
    } else {
        hit.damage = shotDamage(progressStoreOf(scene.world()));
        if (character) character->health -= hit.damage;
    }
    missionEventsOf(scene).tell(hit);
}

}  // namespace longshot
