// The crate target: once he stands still at the crate he either runs off 5 s later (missions
// 4 and 11) or, if still alive after 5 s, blows the crate up and the mission fails.
#pragma once

#include <memory>

#include "platform/runtime/behaviour.h"
#include "process_fields/mission4_fields.h"

namespace longshot {

class CharacterGenericHandler;

class Mission4 : public Behaviour, public Mission4Fields {
public:
    std::shared_ptr<const Template> explosion;
    Ref<CharacterGenericHandler> character;
    Ref<Object> crate;
    bool once = false;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<Mission4>& t);

private:
    Routine ChutiyapRoutine();
    Routine Explode();
};

}  // namespace longshot
