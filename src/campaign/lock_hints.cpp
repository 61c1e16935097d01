#include "campaign/lock_hints.h"

#include "campaign/levels_handler.h"
#include "campaign/region_selection.h"
#include "progress/campaign_rules.h"
#include "progress/chapter_one_slots.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

// The first mission whose win writes the key of `slot` (winning mission N opens slot N + 1 and
// the slot of mission N + 1).
std::optional<int> missionOpeningSlot(int slot) {
    for (const LevelRules& mission : campaignOf(Region::kChapterOne).levels)
        for (int unlocked : mission.unlocks)
            if (unlocked == slot) return mission.number;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> missionLockReason(const ProgressStore& store, int mission) {
    const std::optional<std::int32_t> slot = chapterOneSlot(mission);
    if (!slot || mission == 1 || store.readInt(keys::missionSlot(*slot)) == 1) return std::nullopt;
    const std::optional<int> opener = missionOpeningSlot(*slot);
    if (!opener) return std::nullopt;
    return "WIN MISSION " + std::to_string(*opener) + " TO OPEN MISSION " + std::to_string(mission);
}

std::optional<std::string> regionLevelReason(const ProgressStore& store, Region region, int level,
                                             int xpLevelRequired, int energyToDeduct) {
    if (!levelRules(region, level)) return std::nullopt;
    if (level >= 2 && store.readInt(keys::numberedKey(campaignOf(region).unlockPrefix, level)) != 1)
        return "WIN LEVEL " + std::to_string(level - 1) + " TO OPEN LEVEL " + std::to_string(level);
    if (store.readInt(keys::kXpLevel) < xpLevelRequired)
        return "REACH PLAYER LEVEL " + std::to_string(xpLevelRequired) + " TO PLAY LEVEL " +
               std::to_string(level);
    // The board equips the tier's rifle itself on its next frame when the player owns it (the
    // first rifle always), so only a tier whose rifle is not owned, nor in hand, keeps it back.
    const int tier = LevelsHandler::tierOfLevel(level);
    const bool boardEquipsIt = tier == 1 || ownsRifle(store, tier);
    if (!boardEquipsIt && equippedRifle(store) != tier)
        return "LEVEL " + std::to_string(level) + " NEEDS THE TIER " + std::to_string(tier) +
               " RIFLE: BUY IT IN THE ARMORY";
    if (energyOf(store) < energyToDeduct)
        return "LEVEL " + std::to_string(level) + " NEEDS " + std::to_string(energyToDeduct) +
               " ENERGY";
    return std::nullopt;
}

void MissionLockHint::Explain() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    if (const std::optional<std::string> reason =
            missionLockReason(*store, RegionSelection::selectedMission))
        say(notice, *reason);
}

void MissionLockHint::describe(ClassTable<MissionLockHint>& t) {
    t.field("notice", &MissionLockHint::notice);
    t.operation("Explain", &MissionLockHint::Explain);
}

void LevelLockHint::Explain() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store || !board) return;
    // Only a region with a mission scene has levels that can be played.
    const Campaign* region = boardRegion(store->readInt(keys::kSelectedRegion));
    if (!region || region->missionScene == 0) return;
    if (const std::optional<std::string> reason =
            regionLevelReason(*store, region->region, LevelsHandler::levelNumber,
                              board->xpLevelRequired, board->energyToDeduct))
        say(notice, *reason);
}

void LevelLockHint::describe(ClassTable<LevelLockHint>& t) {
    t.field("board", &LevelLockHint::board);
    t.field("notice", &LevelLockHint::notice);
    t.operation("Explain", &LevelLockHint::Explain);
}

}  // namespace longshot
