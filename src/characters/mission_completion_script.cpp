// The per-mission completion check and its table of targets.
#include "characters/mission_completion_script.h"

#include <array>
#include <vector>

#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "mission_events/mission_events.h"
#include "progress/campaign_rules.h"

namespace longshot {

namespace {

using Script = MissionCompletionScript;

// Decides each frame whether the level being played is won. The campaign's rules choose between
// two tests: a walk through the level's content for targets, or the table below, which lists the
// target fields of each numbered mission. targets() makes the same choice to hand out the targets
// themselves, so a new way of winning has to be added both there and in onFrame. Missions and
// levels count from 1, while the table and `levels` are indexed from 0.
constexpr int kListedMissions = 21;

// Holds pointers to members, not targets, so one constant table serves any instance. The row's
// place gives the mission: index 2 is mission 3, with three targets. Rows must stay in order, and
// a row left out at the end would be an empty list, which listedTargetsDead never takes as won.
const std::array<std::vector<Script::TargetField>, kListedMissions> kTargets = {{
    {&Script::mission1Char},
    {&Script::mission2Char},
    {&Script::mission3Char1, &Script::mission3Char2, &Script::mission3Char3},
    {&Script::mission4Char},
    {&Script::mission5Char},
    {&Script::mission6Char1, &Script::mission6Char2, &Script::mission6Char3},
    {&Script::mission7Char1, &Script::mission7Char2},
    {&Script::mission8Char1, &Script::mission8Char2, &Script::mission8Char3},
    {&Script::mission9Char},
    {&Script::mission10Char1, &Script::mission10Char2, &Script::mission10Char3},
    {&Script::mission11Char},
    {&Script::mission12Char1, &Script::mission12Char2},
    {&Script::mission13Char1, &Script::mission13Char2, &Script::mission13Char3},
    {&Script::mission14Char1, &Script::mission14Char2},
    {&Script::mission15Char1, &Script::mission15Char2},
    {&Script::mission16Char1, &Script::mission16Char2},
    {&Script::mission17Char1, &Script::mission17Char2, &Script::mission17Char3,
     &Script::mission17Char4},
    {&Script::mission18Char1, &Script::mission18Char2, &Script::mission18Char3,
     &Script::mission18Char4, &Script::mission18Char5},
    {&Script::mission19Char1, &Script::mission19Char2, &Script::mission19Char3},
    {&Script::mission20Char1, &Script::mission20Char2, &Script::mission20Char3},
    {&Script::mission21Char1, &Script::mission21Char2},
}};

}  // namespace

// The span views the static table without copying it, so it stays valid after the call. Mission 21
// reads index 20; 0 and 22 give an empty span.
std::span<const MissionCompletionScript::TargetField> MissionCompletionScript::targetsOf(
    int mission) {
    if (mission < 1 || mission > kListedMissions) return {};
    return kTargets[mission - 1];
}

namespace {

// Every target under `content` is dead; false when it holds none.
bool allTargetsDead(const Object& content, bool& anyTarget) {
    // The first living target ends the whole walk; a dead one does not, since further targets may
    // sit among its children.
    if (const auto* target = content.get<CharacterGenericHandler>()) {
        anyTarget = true;
        if (!target->dead) return false;
    }
    for (std::size_t i = 0; i < content.childCount(); ++i)
        if (!allTargetsDead(*content.child(i), anyTarget)) return false;
    // A tree without targets also ends up here, so the caller must look at `anyTarget` as well.
    // The walk sets that flag but does not clear it, so it has to start as false.
    return true;
}

}  // namespace

// Level 3 reads levels[2]; a level outside the list, or one whose content is not set, is not won.
bool MissionCompletionScript::contentTargetsDead(int level) const {
    if (level < 1 || level > static_cast<int>(levels.size())) return false;
    const Ref<Object>& content = levels[level - 1];
    bool anyTarget = false;
    // The order matters: the content is tested before it is dereferenced, and `anyTarget` is read
    // after the walk has filled it in. Without that last test, content with no targets would count
    // as won.
    return content && allTargetsDead(*content, anyTarget) && anyTarget;
}

bool MissionCompletionScript::listedTargetsDead(int level) const {
    const std::span<const TargetField> targets = targetsOf(level);
    // With no targets the loop below would find nothing wrong and return true, winning an unlisted
    // mission at once.
    if (targets.empty()) return false;
    for (TargetField field : targets) {
        // Applies the table's member pointer to this instance to reach the actual field.
        const Ref<CharacterGenericHandler>& target = this->*field;
        // A target that is not wired for the level being played keeps it from being won.
        if (!target || !target->dead) return false;
    }
    return true;
}

// Follows the same rule as onFrame, but leaves out unwired fields, whereas listedTargetsDead lets
// one block the win. The raw pointers do not keep the handlers alive.
std::vector<CharacterGenericHandler*> MissionCompletionScript::targets() const {
    const LevelRules rules = rulesOf(scene());
    std::vector<CharacterGenericHandler*> found;
    if (rules.win == WinRule::kEveryTargetInContent) {
        // The range is tested first because indexing a vector out of bounds is undefined.
        if (rules.number >= 1 && rules.number <= static_cast<int>(levels.size()) &&
            levels[rules.number - 1])
            levels[rules.number - 1]->collectInChildren(found);
        return found;
    }
    for (TargetField field : targetsOf(rules.number))
        if (const Ref<CharacterGenericHandler>& target = this->*field)
            found.push_back(target.get());
    return found;
}

void MissionCompletionScript::onFrame() {
    // Fetched anew each frame, so the check follows the level the scene's rules name at that
    // moment.
    const LevelRules rules = rulesOf(scene());
    const bool targetsDead = rules.win == WinRule::kEveryTargetInContent
                                 ? contentTargetsDead(rules.number)
                                 : listedTargetsDead(rules.number);
    // Where the crate target runs, dead targets do not win the level once the crate has blown up.
    if (!targetsDead || (rules.crateTargetRuns && Mission4::explode)) return;
    missionEventsOf(scene()).tell(MissionWon{});
}

// A new listed mission needs its fields in the class, a row in the table, a higher kListedMissions
// and its names here.
void MissionCompletionScript::describe(ClassTable<MissionCompletionScript>& t) {
    t.field("mission1Char", &Script::mission1Char);
    t.field("mission2Char", &Script::mission2Char);
    t.field("mission3Char1", &Script::mission3Char1);
    t.field("mission3Char2", &Script::mission3Char2);
    t.field("mission3Char3", &Script::mission3Char3);
    t.field("mission4Char", &Script::mission4Char);
    t.field("mission5Char", &Script::mission5Char);
    t.field("mission6Char1", &Script::mission6Char1);
    t.field("mission6Char2", &Script::mission6Char2);
    t.field("mission6Char3", &Script::mission6Char3);
    t.field("mission7Char1", &Script::mission7Char1);
    t.field("mission7Char2", &Script::mission7Char2);
    t.field("mission8Char1", &Script::mission8Char1);
    t.field("mission8Char2", &Script::mission8Char2);
    t.field("mission8Char3", &Script::mission8Char3);
    t.field("mission9Char", &Script::mission9Char);
    t.field("mission10Char1", &Script::mission10Char1);
    t.field("mission10Char2", &Script::mission10Char2);
    t.field("mission10Char3", &Script::mission10Char3);
    t.field("mission11Char", &Script::mission11Char);
    t.field("mission12Char1", &Script::mission12Char1);
    t.field("mission12Char2", &Script::mission12Char2);
    t.field("mission13Char1", &Script::mission13Char1);
    t.field("mission13Char2", &Script::mission13Char2);
    t.field("mission13Char3", &Script::mission13Char3);
    t.field("mission14Char1", &Script::mission14Char1);
    t.field("mission14Char2", &Script::mission14Char2);
    t.field("mission15Char1", &Script::mission15Char1);
    t.field("mission15Char2", &Script::mission15Char2);
    t.field("mission16Char1", &Script::mission16Char1);
    t.field("mission16Char2", &Script::mission16Char2);
    t.field("mission17Char1", &Script::mission17Char1);
    t.field("mission17Char2", &Script::mission17Char2);
    t.field("mission17Char3", &Script::mission17Char3);
    t.field("mission17Char4", &Script::mission17Char4);
    t.field("mission18Char1", &Script::mission18Char1);
    t.field("mission18Char2", &Script::mission18Char2);
    t.field("mission18Char3", &Script::mission18Char3);
    t.field("mission18Char4", &Script::mission18Char4);
    t.field("mission18Char5", &Script::mission18Char5);
    t.field("mission19Char1", &Script::mission19Char1);
    t.field("mission19Char2", &Script::mission19Char2);
    t.field("mission19Char3", &Script::mission19Char3);
    t.field("mission20Char1", &Script::mission20Char1);
    t.field("mission20Char2", &Script::mission20Char2);
    t.field("mission20Char3", &Script::mission20Char3);
    t.field("mission21Char1", &Script::mission21Char1);
    t.field("mission21Char2", &Script::mission21Char2);
    t.field("levels", &Script::levels);
}

}  // namespace longshot
