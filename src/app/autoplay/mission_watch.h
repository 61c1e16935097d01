// The autoplay's witness of one mission: counts the trigger's presses (its "Shoot1" log line),
// the shots the mission's events tell and the headshots, sees which rule lost the mission at
// the moment it happened, and notes the end panel, the game time it took and what the mission
// paid. It takes its turn in every frame as a frame system, so frames run inside gestures are
// watched too.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/mission_report.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace longshot {

class DoNotKillCafcs;
class Zombie;
class General;
class ProgressStore;

class MissionWatch : public FrameSystem {
public:
    // Starts watching the mission scene that is in the world now.
    explicit MissionWatch(World& world);
    ~MissionWatch() override;
    MissionWatch(const MissionWatch&) = delete;
    MissionWatch& operator=(const MissionWatch&) = delete;

    // An end panel shows (the completed one wins when both do).
    bool ended() const { return outcome_ != MissionOutcome::Undecided; }
    // An end flag is up or the player is out of health: the panel is on its way.
    bool ending() const;
    // Presses of the trigger so far, whether or not a shot followed.
    int triggerPresses() const { return presses_; }

    // The report so far; the game time runs until the end panel shows.
    MissionReport report(int mission) const;

    void onPhysicsStep(World& world, double stepSeconds) override;
    void onEndOfFrame(World& world) override;

private:
    // Counts a headshot flag raised since it was last seen down.
    void noteHeadShot();
    // Names the rule behind the first failure seen.
    std::string lossRule() const;

    World& world_;
    ProgressStore* store_;
    Ref<General> general_;
    std::vector<Ref<DoNotKillCafcs>> protectedPersons_;
    std::vector<Ref<Zombie>> zombies_;
    LogSink previousSink_;
    Trackable listening_;  // while it lives, the watch hears the mission's events
    double startTime_ = 0.0;
    double endTime_ = -1.0;
    int startCash_ = 0;
    int startGold_ = 0;
    int presses_ = 0;
    int shots_ = 0;
    int headshots_ = 0;
    bool headShotSeen_ = false;
    std::string lossRule_;
    MissionOutcome outcome_ = MissionOutcome::Undecided;
    int cashPaid_ = 0;
    int goldPaid_ = 0;
};

}  // namespace longshot
