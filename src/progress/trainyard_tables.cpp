// The train-yard level tables.
#include "progress/trainyard_tables.h"

#include <algorithm>
#include <array>

#include "platform/core/world.h"
#include "progress/keys.h"
#include "progress/mission_campaign.h"

namespace longshot {

namespace {

bool inTrainYard(int level) {
    return level >= 1 && level <= kTrainYardLevels;
}

}  // namespace

int storedTrainYardLevel(const World& world) {
    const ProgressStore* store = progressStoreOf(world);
    if (!store || playedCampaign(world.scene()) != Campaign::kTrainYard) return 0;
    return store->readInt(keys::kLevelNumber);
}

bool isReturnFireLevel(int level) {
    // The armed men on the roof, the thugs, the patrol and the tunnel's snipers.
    constexpr std::array kReturnFire = {2, 3, 9, 14};
    return std::find(kReturnFire.begin(), kReturnFire.end(), level) != kReturnFire.end();
}

int trainYardStartingTargets(int level) {
    // Levels 2, 3 and 14: two men; 8: three drones; 9: the patrol of three; 13: the barrel and
    // its guard. The others have a single target.
    constexpr std::array<int, kTrainYardLevels> kTargets = {0, 2, 2, 0, 0, 0, 0, 3,
                                                            3, 0, 0, 0, 2, 2, 0};
    return inTrainYard(level) ? kTargets[level - 1] : 0;
}

MissionReward trainYardReward(int level) {
    if (!inTrainYard(level)) return {};
    return {1000 + 200 * (level - 1), 100 + 25 * (level - 1), 15, 0, 0};
}

std::optional<std::string> trainYardUnlock(int level) {
    if (!inTrainYard(level) || level == kTrainYardLevels) return std::nullopt;
    return keys::trainyardLevel(level + 1);
}

}  // namespace longshot
