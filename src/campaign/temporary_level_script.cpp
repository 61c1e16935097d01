// The mission shortcuts.
#include "campaign/temporary_level_script.h"

#include <string>
#include <utility>

#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"

namespace longshot {

namespace {

// Each Level<N> needs an entry of its own: index 0 binds "Level1" to Level<1>, and index 14 binds
// "Level15".
template <int... Index>
void describeShortcuts(ClassTable<TemporaryLevelScript>& t, std::integer_sequence<int, Index...>) {
    (t.operation("Level" + std::to_string(Index + 1), &TemporaryLevelScript::Level<Index + 1>),
     ...);
}

}  // namespace

// The mission number and the scene to load are both set before the loading scene is asked for.
// With no store the scenes still change, but the mission number is not recorded.
void TemporaryLevelScript::StartMission(int mission) {
    const Campaign& chapterOne = campaignOf(Region::kChapterOne);
    if (ProgressStore* store = progressStoreOf(world()))
        store->writeInt(chapterOne.levelKey, mission);
    MainMenuFields::leveltoload = chapterOne.missionScene;
    world().loadScene(SceneId::byIndex(chapterOne.loadingScene));
}

void TemporaryLevelScript::describe(ClassTable<TemporaryLevelScript>& t) {
    describeShortcuts(t, std::make_integer_sequence<int, kShortcuts>{});
}

}  // namespace longshot
