// Finding a campaign, a level's row and the level a scene plays; what a win writes.
#include "progress/campaign_rules.h"

#include <iterator>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/runtime.h"
#include "progress/campaign_tables.h"
#include "progress/keys.h"
#include "progress/mission_campaign.h"

namespace longshot {

namespace {

// A region with a title and a backdrop but no levels.
const Campaign& abandonedCityCampaign() {
    static constexpr Campaign kAbandonedCity{.region = Region::kAbandonedCity,
                                             .title = "ABANDONED CITY",
                                             .next = NextLevelOffer::kItsBoardOffersIt};
    return kAbandonedCity;
}

// Every campaign, at its Region's value.
constexpr const Campaign& (*kCampaigns[])() = {chapterOneCampaign, trainYardCampaign, shipCampaign,
                                               destroyedCityCampaign, abandonedCityCampaign};
constexpr int kCampaignCount = static_cast<int>(std::size(kCampaigns));

// The campaign the scene's first MissionCampaign marker among its top objects names; chapter
// one's when there is none or it names no campaign that has a mission scene.
const Campaign& markedCampaign(const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        const MissionCampaign* marker = scene.root(i)->get<MissionCampaign>();
        if (!marker) continue;
        for (const auto campaign : kCampaigns)
            if (!campaign().sceneMarker.empty() && campaign().sceneMarker == marker->campaign)
                return campaign();
        break;
    }
    return chapterOneCampaign();
}

}  // namespace

const Campaign& campaignOf(Region region) {
    const int index = static_cast<int>(region);
    return index >= 0 && index < kCampaignCount ? kCampaigns[index]() : chapterOneCampaign();
}

const Campaign* boardRegion(std::int32_t selectedRegion) {
    if (selectedRegion < 1 || selectedRegion >= kCampaignCount) return nullptr;
    return &campaignOf(static_cast<Region>(selectedRegion));
}

const LevelRules* levelRules(Region region, int number) {
    const std::span<const LevelRules> levels = campaignOf(region).levels;
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(number - 1)];
}

bool regionOpen(const ProgressStore& store, Region region) {
    const NumberedFlag& flag = campaignOf(region).opensWith;
    return flag.prefix.empty() || store.readInt(keys::numberedKey(flag.prefix, flag.number)) == 1;
}

PlayedLevel playedLevel(const Scene& scene) {
    const Campaign& campaign = markedCampaign(scene);
    const ProgressStore* store = progressStoreOf(scene.world());
    const int number = store ? store->readInt(campaign.levelKey) : 0;
    if (const LevelRules* row = levelRules(campaign.region, number)) return {campaign, *row};
    LevelRules unknown = campaign.unknownLevel;
    unknown.number = number;
    return {campaign, unknown};
}

void recordWin(ProgressStore& store, const Campaign& campaign, const LevelRules& rules) {
    for (int unlocked : rules.unlocks)
        if (unlocked != 0) store.writeInt(keys::numberedKey(campaign.unlockPrefix, unlocked), 1);
    if (campaign.next == NextLevelOffer::kMainMenuStartsIt && rules.nextLevel != 0)
        store.writeInt(keys::kNextMission, rules.nextLevel);
}

}  // namespace longshot
