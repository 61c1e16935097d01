// The train-yard levels' fixed numbers: which shoot back, how many targets the ray caster
// counts, and what a won level pays and unlocks.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "progress/mission_tables.h"

namespace longshot {

inline constexpr int kTrainYardLevels = 15;
// Energy every train-yard level costs to start.
inline constexpr int kTrainYardLevelEnergy = 2;

// The stored level ("levelnumber") in a train-yard scene; 0 in any other scene.
int storedTrainYardLevel(const World& world);

// Levels whose targets shoot back once the scene has turned to chaos.
bool isReturnFireLevel(int level);
inline constexpr float kTrainYardReturnFireDamage = 15.0f;

// Targets the ray caster counts at the start of the level; 0 where a single target is always
// shot with the bullet.
int trainYardStartingTargets(int level);

// What winning the level pays (the cash and gold its board shows, and 15 experience); all 0
// outside 1..15.
MissionReward trainYardReward(int level);

// The key a won level unlocks ("trainyard" followed by the next level); none for the last.
std::optional<std::string> trainYardUnlock(int level);

}  // namespace longshot
