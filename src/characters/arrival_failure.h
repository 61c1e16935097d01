// A failure rule for someone or something on its way: the level is lost when `traveller`
// comes within `radius` of `destination` (a man boarding the train or the helicopter, a
// mechanic leaving the train, a truck reaching it, the captain entering his cabin), unless
// `stopper` (the man himself, or the truck's barrel) is dead by then. The failed panel gives
// `reason`.
#pragma once

#include <string>

#include "characters/character_generic_handler.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class ArrivalFailure : public Behaviour {
public:
    Ref<Object> traveller;
    Ref<Object> destination;
    float radius = 1.5f;
    Ref<CharacterGenericHandler> stopper;
    std::string reason;  // empty: the target escaped
    bool arrived = false;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<ArrivalFailure>& t);
};

}  // namespace longshot
