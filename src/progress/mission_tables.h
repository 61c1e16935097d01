// The chapter-one missions' fixed numbers: which shoot back, how many targets the ray caster
// counts, what a completed mission pays, unlocks and offers next.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

inline constexpr int kChapterOneMissions = 21;

// The stored mission number ("currentmission"); 0 without a store and in a scene that plays
// another campaign, so that none of chapter one's rules act there.
int storedMission(const World& world);

// Missions whose targets shoot back once the scene has turned to chaos.
bool isReturnFireMission(int mission);

// Health the player loses with each hit of return fire.
float returnFireDamage(int mission);

// Targets the ray caster counts at the start of the mission; 0 where a single target is
// always shot with the bullet.
int startingTargets(int mission);

struct MissionReward {
    int cash = 0;
    int gold = 0;
    int xp = 0;
    int headshotCash = 0;
    int headshotGold = 0;
};
// What completing the mission pays; all 0 outside 1..21.
MissionReward missionReward(int mission);

struct MissionUnlock {
    std::string unlockKey;  // set to 1
    // Also set to 1: the key of the slot that holds the following mission, so that every
    // mission can be reached in order (missions 13 and 14 sit in slots 15 and 14, each opened
    // only by the other); empty after the last mission.
    std::string followingMissionKey;
    int nextMission = 0;  // written to "nextmission"
};
// What completing the mission writes; none outside 1..21.
std::optional<MissionUnlock> missionUnlock(int mission);

}  // namespace longshot
