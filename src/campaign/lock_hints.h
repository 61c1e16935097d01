// What opens a locked card, said in a short notice when the player taps it: a chapter-one
// mission names the mission to win; a region's level names the level to win, or, once open,
// what its start still needs (the player level, the tier's rifle, energy). Bound after the
// card's own handler, so that the selection it explains is the one just made. The boards' own
// texts are left as they are.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"
#include "progress/campaign_rules.h"

namespace longshot {

class LevelsHandler;

class MissionLockHint : public Behaviour {
public:
    Ref<Notice> notice;

    // The chapter-one board's selected mission (RegionSelection.selectedMission).
    void Explain();

    static void describe(ClassTable<MissionLockHint>& t);
};

class LevelLockHint : public Behaviour {
public:
    Ref<LevelsHandler> board;
    Ref<Notice> notice;

    // The region board's selected level.
    void Explain();

    static void describe(ClassTable<LevelLockHint>& t);
};

// What opens chapter-one mission `mission`, or none when it is open (or no mission).
std::optional<std::string> missionLockReason(const ProgressStore& store, int mission);

// What keeps the region's level `level` from starting, or none when it can start: the level to
// win while it is locked, then the player level, the tier's rifle and the energy it needs.
std::optional<std::string> regionLevelReason(const ProgressStore& store, Region region, int level,
                                             int xpLevelRequired, int energyToDeduct);

}  // namespace longshot
