// The chapter-one mission tables.
#include "progress/mission_tables.h"

#include <algorithm>
#include <array>

#include "platform/core/world.h"
#include "progress/chapter_one_slots.h"
#include "progress/mission_campaign.h"

namespace longshot {

namespace {

// Guards the tables below, which are indexed by mission - 1 and would be read out of bounds by any
// other number.
bool inChapterOne(int mission) {
    return mission >= 1 && mission <= kChapterOneMissions;
}

}  // namespace

int storedMission(const World& world) {
    const ProgressStore* store = progressStoreOf(world);
    // The 0 given here lies outside 1..21, so the lookups below answer it with no return fire, no
    // targets, no reward and no unlock.
    if (!store || playedCampaign(world.scene()) != Campaign::kChapterOne) return 0;
    return store->readInt(keys::kCurrentMission);
}

bool isReturnFireMission(int mission) {
    constexpr std::array kReturnFire = {3, 6, 7, 8, 10, 12, 13, 14, 16, 17, 18, 19, 20, 21};
    return std::find(kReturnFire.begin(), kReturnFire.end(), mission) != kReturnFire.end();
}

float returnFireDamage(int mission) {
    return mission == 20 ? 52.0f : 15.0f;
}

int startingTargets(int mission) {
    // Missions 1, 2, 4, 5, 9 and 11 have a single target: 0.
    constexpr std::array<int, kChapterOneMissions> kTargets = {0, 0, 3, 0, 0, 3, 2, 3, 0, 3, 0,
                                                               2, 3, 2, 2, 2, 4, 5, 3, 3, 2};
    // Mission 3 reads element 2 and gives 3; a number outside the chapter gives 0 without touching
    // the table.
    return inChapterOne(mission) ? kTargets[mission - 1] : 0;
}

MissionReward missionReward(int mission) {
    if (!inChapterOne(mission)) return {};
    return {250, 100, 15, 100, 10};
}

std::optional<MissionUnlock> missionUnlock(int mission) {
    if (!inChapterOne(mission)) return std::nullopt;
    // From mission 10 on the mission offered next is not simply the following one.
    constexpr std::array<int, kChapterOneMissions> kNext = {2, 3, 4, 5, 6, 7, 8, 9,  10, 8, 6,
                                                            2, 9, 1, 3, 7, 5, 4, 10, 1,  1};
    // Slots are opened by number here. The cap makes mission 21 name its own slot again instead of
    // a slot 22.
    const int unlocked = std::min(mission + 1, kChapterOneMissions);
    // The slot holding a mission can differ from its number: after mission 12 the line above opens
    // slot 13, while mission 13 itself sits in slot 15, so both keys are needed.
    const std::optional<std::int32_t> followingSlot = chapterOneSlot(mission + 1);
    // The mission offered next comes from the table: completing 10 offers 8, although slot 11 is
    // the one opened.
    return MissionUnlock{keys::missionSlot(unlocked),
                         followingSlot ? keys::missionSlot(*followingSlot) : std::string(),
                         kNext[mission - 1]};
}

}  // namespace longshot
