// A guard holding a prisoner: once the scene has turned to chaos he turns his rifle on the
// prisoner and kills him `delay` seconds later, unless the guard is dead by then or the
// prisoner has got away (left the scene at his safe point). The prisoner runs in the chaos as
// every protected person does; his death loses the level.
#pragma once

#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class PrisonerGuard : public Behaviour {
public:
    Ref<CharacterGenericHandler> guard;
    Ref<DoNotKillCafcs> prisoner;
    float delay = 5.0f;   // seconds of game time from the chaos to the killing
    float waited = 0.0f;  // of them so far
    bool done = false;    // the killing is past, or will never come

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<PrisonerGuard>& t);
};

}  // namespace longshot
