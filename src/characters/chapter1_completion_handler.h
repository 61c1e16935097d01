// The simpler completion check: the mission is won as soon as any one of six targets is dead.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class CharacterGenericHandler;

class Chapter1CompletionHandler : public Behaviour {
public:
    Ref<CharacterGenericHandler> level1Target;
    Ref<CharacterGenericHandler> level2Target;
    Ref<CharacterGenericHandler> level3Target;
    Ref<CharacterGenericHandler> level4Target;
    Ref<CharacterGenericHandler> level5Target;
    Ref<CharacterGenericHandler> level6Target;

    void onFrame() override;

    static void describe(ClassTable<Chapter1CompletionHandler>& t);
};

}  // namespace longshot
