// A bare world for character tests: people, paths and scripts built in code on a world with an
// in-memory progress store.
#pragma once

#include <string>

#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/core/world.h"
#include "platform/store/progress_store.h"
#include "progress/keys.h"

namespace longshot::testing {

class CharacterWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit CharacterWorld(int mission) {
        world.provide(store);
        store.writeInt(keys::kCurrentMission, mission);
        General::fail = false;
        General::complete = false;
        General::damageOff = false;
        Player_Controller::chaosNow = false;
    }

    // A person at `position` in `state`, walking nowhere unless given a path.
    CharacterGenericHandler& person(const std::string& name, glm::vec3 position, int characterClass,
                                    const std::string& state) {
        Object& object = world.scene().createObject(name);
        object.setPosition(position);
        object.add<BezierMover>().setEnabled(false);
        auto& character = object.add<CharacterGenericHandler>();
        character.characterClass = characterClass;
        character.releventState = state;
        return character;
    }
    Object& point(const std::string& name, glm::vec3 position) {
        Object& object = world.scene().createObject(name);
        object.setPosition(position);
        return object;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world.frame(kFrame);
    }
    void seconds(double gameSeconds) { frames(static_cast<int>(gameSeconds / kFrame + 0.5)); }

    ProgressStore store;
    World world;
};

}  // namespace longshot::testing
