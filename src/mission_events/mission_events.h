// The facts of a mission, each told once, where it happens, to whoever listens in the scene: a
// shot fired, a character hit, a target down, a protected person killed, the mission failed,
// the mission won. The characters, the mission scripts, the trigger and the shot tell them; the
// level controller and the ray caster listen and keep the process-wide fields that scenes,
// scenarios and tests read. A rule that goes on holding (a completion check, a man standing at
// his goal) tells its fact again on later frames; listeners take it as the same fact.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

// The trigger let a shot go.
struct ShotFired {};

// A shot struck a character's head or body. The objects are valid while the fact is told.
struct CharacterHit {
    Object* character = nullptr;  // the object of the character struck; null when the part
                                  // belongs to none
    Object* part = nullptr;       // the collider's object that was struck
    float damage = 0.0f;          // health taken
    bool outright = false;        // killed at once whatever his health, instead
    bool headshot = false;
};

// A target died (once for each).
struct TargetDown {
    Object* target = nullptr;
};

// A person the player must not kill was killed.
struct ProtectedPersonKilled {
    Object* person = nullptr;
};

// A rule lost the mission; the reason as the failed panel says it (empty: none given).
struct MissionFailed {
    std::string_view reason;
};

// The mission's targets are dead. The completion check also ends the return fire; a simpler
// check leaves it.
struct MissionWon {
    bool endsReturnFire = true;
};

using MissionEvent = std::variant<ShotFired, CharacterHit, TargetDown, ProtectedPersonKilled,
                                  MissionFailed, MissionWon>;

// The reasons the failed panel gives.
namespace fail_reason {
inline constexpr std::string_view kTargetEscaped = "TARGET ESCAPED";
inline constexpr std::string_view kPlayerShot = "YOU WERE SHOT";
inline constexpr std::string_view kCivilianKilled = "CIVILIAN KILLED";
inline constexpr std::string_view kBombExploded = "BOMB EXPLODED";
inline constexpr std::string_view kTheyReachedYou = "THEY REACHED YOU";
}  // namespace fail_reason

class MissionEvents {
public:
    using Listener = std::function<void(const MissionEvent&)>;

    // `listener` hears every fact told from now on, in the order listeners came, for as long as
    // `owner` lives.
    void listen(const Trackable& owner, Listener listener);
    // Tells every listener at once, before the teller goes on.
    void tell(const MissionEvent& event);

private:
    struct Listening {
        std::shared_ptr<Trackable*> owner;  // cleared when the owner goes
        Listener listener;
    };
    std::vector<Listening> listening_;
    int telling_ = 0;  // facts being told, one inside another's listener
};

// The events of the mission in this scene.
inline MissionEvents& missionEventsOf(Scene& scene) {
    return scene.state<MissionEvents>();
}

}  // namespace longshot
