#include "mission/mission_objective.h"

#include <algorithm>
#include <string>

#include "platform/runtime/runtime.h"
#include "process_fields/general_fields.h"
#include "process_fields/raycasting_fields.h"
#include "progress/campaign_rules.h"

namespace longshot {

void MissionObjective::onSceneStart() {
    shownTargets_ = -1;
    // A level outside its campaign's table has no texts of its own.
    const LevelRules rules = rulesOf(scene());
    if (rules.name.empty()) return;
    if (nameText) nameText->text = std::string(rules.name);
    if (objectiveText) objectiveText->text = std::string(rules.objective);
    if (chipObjective) chipObjective->text = std::string(rules.objective);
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
