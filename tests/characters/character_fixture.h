// A bare world for character tests: people, paths and scripts built in code on a world with an
// in-memory progress store, and a record of the facts they tell the mission's events.
#pragma once

#include <string>
#include <variant>

#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "mission_events/mission_events.h"
#include "platform/core/world.h"
#include "platform/store/progress_store.h"
#include "process_fields/player_controller_fields.h"
#include "progress/keys.h"

namespace longshot::testing {

// What the characters and scripts told, as the level controller and the ray caster would hear it.
struct Told {
    bool failed = false;
    std::string failReason;  // the first one given
    bool won = false;
    bool returnFireEnded = false;
    int targetsDown = 0;
    int protectedPersonsKilled = 0;

    void hear(const MissionEvent& event) {
        if (const auto* failure = std::get_if<MissionFailed>(&event)) {
            if (!failed) failReason = failure->reason;
            failed = true;
        }
        if (const auto* win = std::get_if<MissionWon>(&event)) {
            won = true;
            returnFireEnded = returnFireEnded || win->endsReturnFire;
        }
        if (std::holds_alternative<TargetDown>(event)) ++targetsDown;
        if (std::holds_alternative<ProtectedPersonKilled>(event)) ++protectedPersonsKilled;
    }
};

class CharacterWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit CharacterWorld(int mission) {
        world.provide(store);
        store.writeInt(keys::kCurrentMission, mission);
        PlayerControllerFields::chaosNow = false;
        missionEventsOf(world.scene()).listen(listening_, [this](const MissionEvent& event) {
            told.hear(event);
        });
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
    Told told;

private:
    Trackable listening_;
};

}  // namespace longshot::testing
