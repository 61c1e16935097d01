// The any-one-dead completion check.
#include "characters/chapter1_completion_handler.h"

#include "characters/character_generic_handler.h"
#include "mission_events/mission_events.h"

namespace longshot {

// Polls the six fields in order through pointers, so the references are read in place.
void Chapter1CompletionHandler::onFrame() {
    for (const auto* target : {&level1Target, &level2Target, &level3Target, &level4Target,
                               &level5Target, &level6Target}) {
        // The reference is tested before the flag is read, so a level may leave any of the fields
        // unset.
        if (*target && (*target)->dead) {
            // Returning here limits this to one message a frame even if several targets are dead.
            // No flag is kept, so it is told on each frame a target is found dead.
            missionEventsOf(scene()).tell(MissionWon{.endsReturnFire = false});
            return;
        }
    }
}

void Chapter1CompletionHandler::describe(ClassTable<Chapter1CompletionHandler>& t) {
    t.field("level1Target", &Chapter1CompletionHandler::level1Target);
    t.field("level2Target", &Chapter1CompletionHandler::level2Target);
    t.field("level3Target", &Chapter1CompletionHandler::level3Target);
    t.field("level4Target", &Chapter1CompletionHandler::level4Target);
    t.field("level5Target", &Chapter1CompletionHandler::level5Target);
    t.field("level6Target", &Chapter1CompletionHandler::level6Target);
}

}  // namespace longshot
