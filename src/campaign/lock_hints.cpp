#include "campaign/lock_hints.h"

#include "campaign/levels_handler.h"
#include "campaign/region_selection.h"
#include "progress/chapter_one_slots.h"
#include "progress/keys.h"
#include "progress/mission_tables.h"
#include "progress/trainyard_tables.h"

namespace longshot {

namespace {

// The first mission whose completion writes the key of `slot` (completing mission N opens slot
// N + 1 and the slot of mission N + 1).
std::optional<int> missionOpeningSlot(int slot) {
    const std::string key = keys::missionSlot(slot);
    for (int mission = 1; mission <= kChapterOneMissions; ++mission)
        if (const std::optional<MissionUnlock> unlock = missionUnlock(mission);
            unlock && (unlock->unlockKey == key || unlock->followingMissionKey == key))
            return mission;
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

std::optional<std::string> trainYardLevelReason(const ProgressStore& store, int level,
                                                int xpLevelRequired, int energyToDeduct) {
    if (level < 1 || level > kTrainYardLevels) return std::nullopt;
    if (level >= 2 && store.readInt(keys::trainyardLevel(level)) != 1)
        return "WIN LEVEL " + std::to_string(level - 1) + " TO OPEN LEVEL " + std::to_string(level);
    if (store.readInt(keys::kXpLevel) < xpLevelRequired)
        return "REACH PLAYER LEVEL " + std::to_string(xpLevelRequired) + " TO PLAY LEVEL " +
               std::to_string(level);
    // The board equips the tier's rifle itself on its next frame when the player owns it (the
    // first rifle always), so only a tier whose rifle is not owned, nor in hand, keeps it back.
    const int tier = LevelsHandler::tierOfLevel(level);
    const bool boardEquipsIt = tier == 1 || store.readInt(keys::rifleBought(tier)) == 1;
    if (!boardEquipsIt && store.readInt(keys::kInGameSniper) != tier)
        return "LEVEL " + std::to_string(level) + " NEEDS THE TIER " + std::to_string(tier) +
               " RIFLE: BUY IT IN THE ARMORY";
    if (store.readInt(keys::kEnergy) < energyToDeduct)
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
    // Only the train yard has levels that can be played.
    if (!store || !board || store->readInt(keys::kSelectedRegion) != 1) return;
    if (const std::optional<std::string> reason = trainYardLevelReason(
            *store, LevelsHandler::levelNumber, board->xpLevelRequired, board->energyToDeduct))
        say(notice, *reason);
}

void LevelLockHint::describe(ClassTable<LevelLockHint>& t) {
    t.field("board", &LevelLockHint::board);
    t.field("notice", &LevelLockHint::notice);
    t.operation("Explain", &LevelLockHint::Explain);
}

}  // namespace longshot
