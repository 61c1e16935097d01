// The campaign's classes under their scene-file names.
#include "campaign/campaign_classes.h"

#include "campaign/board_return.h"
#include "campaign/levels_handler.h"
#include "campaign/load_scene.h"
#include "campaign/loading.h"
#include "campaign/lock_hints.h"
#include "campaign/region_picker.h"
#include "campaign/region_selection.h"
#include "campaign/temporary_level_script.h"
#include "platform/runtime/classes.h"

namespace longshot {

// Binds each campaign component type to a string name in the registry the caller passes in. The
// string is given apart from the C++ type, so a class can be renamed without touching its entry
// while the string stays. A new campaign component needs its own line here.
void registerCampaignClasses(ClassRegistry& registry) {
    registry.add<BoardReturn>("BoardReturn");
    registry.add<LevelsHandler>("LevelsHandler");
    registry.add<Loading>("Loading");
    registry.add<RegionPicker>("RegionPicker");
    registry.add<LoadScene>("LoadScene");
    registry.add<RegionSelection>("RegionSelection");
    registry.add<TemporaryLevelScript>("TemporaryLevelScript");
    registry.add<MissionLockHint>("MissionLockHint");
    registry.add<LevelLockHint>("LevelLockHint");
}

}  // namespace longshot
