#include "mission/mission_objective.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "process_fields/general_fields.h"
#include "process_fields/raycasting_fields.h"
#include "progress/chapter_one_texts.h"
#include "progress/mission_campaign.h"
#include "progress/mission_tables.h"
#include "progress/region_catalogue.h"
#include "progress/trainyard_tables.h"

namespace longshot {

namespace {

struct ContractTexts {
    std::string_view name;
    std::string_view objective;
};

// The played mission's name and objective as its board shows them: chapter one's board, or the
// train yard's level board in a train-yard scene.
std::optional<ContractTexts> contractTexts(const World& world) {
    if (playedCampaign(world.scene()) == Campaign::kTrainYard) {
        const std::span<const RegionLevel> levels =
            regionLevels(static_cast<int>(Region::kTrainYard));
        const int level = storedTrainYardLevel(world);
        if (level < 1 || level > static_cast<int>(levels.size())) return std::nullopt;
        const RegionLevel& played = levels[static_cast<std::size_t>(level - 1)];
        return ContractTexts{played.missionText, played.mainObjective};
    }
    const std::optional<BoardMissionTexts> board = boardMissionTexts(storedMission(world));
    if (!board) return std::nullopt;
    return ContractTexts{board->name, board->objective};
}

}  // namespace

void MissionObjective::onSceneStart() {
    shownTargets_ = -1;
    const std::optional<ContractTexts> texts = contractTexts(world());
    if (!texts) return;
    if (nameText) nameText->text = std::string(texts->name);
    if (objectiveText) objectiveText->text = std::string(texts->objective);
    if (chipObjective) chipObjective->text = std::string(texts->objective);
}

void MissionObjective::onFrame() {
    // The ray caster counts a single-target mission as 0 from the start (one left means the
    // bullet flies), so one target is shown until the mission is won.
    const int targets =
        GeneralFields::complete ? 0 : std::max(RaycastingFields::numberOfTargets, 1);
    if (targets == shownTargets_ || !chipTargetsLeft) return;
    shownTargets_ = targets;
    chipTargetsLeft->text = "TARGETS LEFT " + std::to_string(targets);
}

void MissionObjective::describe(ClassTable<MissionObjective>& t) {
    t.field("nameText", &MissionObjective::nameText);
    t.field("objectiveText", &MissionObjective::objectiveText);
    t.field("chipObjective", &MissionObjective::chipObjective);
    t.field("chipTargetsLeft", &MissionObjective::chipTargetsLeft);
}

}  // namespace longshot
