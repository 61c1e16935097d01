// The mission shortcuts.
#include "campaign/temporary_level_script.h"

#include <string>
#include <utility>

#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kMissionScene = 2;
constexpr int kLoadingScene = 1;

template <int... Index>
void describeShortcuts(ClassTable<TemporaryLevelScript>& t, std::integer_sequence<int, Index...>) {
    (t.operation("Level" + std::to_string(Index + 1), &TemporaryLevelScript::Level<Index + 1>),
     ...);
}

}  // namespace

void TemporaryLevelScript::StartMission(int mission) {
    if (ProgressStore* store = progressStoreOf(world()))
        store->writeInt(keys::kCurrentMission, mission);
    MainMenuFields::leveltoload = kMissionScene;
    world().loadScene(SceneId::byIndex(kLoadingScene));
}

void TemporaryLevelScript::describe(ClassTable<TemporaryLevelScript>& t) {
    describeShortcuts(t, std::make_integer_sequence<int, kShortcuts>{});
}

}  // namespace longshot
