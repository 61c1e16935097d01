// The main menu's store steps, in the order the main menu runs them.
#include "progress/main_menu_progress.h"

#include "platform/core/log.h"
#include "progress/keys.h"

namespace longshot {

std::optional<FirstRunSettings> runFirstRunInitialisation(ProgressStore& store) {
    if (store.readInt(keys::kInit) == 1) return std::nullopt;
    store.writeInt(keys::kPractice, 1);
    store.writeInt(keys::kInGameSniper, 1);
    store.writeInt(keys::kQuality, kFirstRunQuality);
    store.writeFloat(keys::kSensitivity, kFirstRunSensitivity);
    store.writeFloat(keys::kVolume, kFirstRunVolume);
    store.writeInt(keys::kNextMission, 1);
    // The main menu applies the low quality choice a second time after showing the welcome
    // panel; the store ends the same either way.
    store.writeInt(keys::kQuality, kFirstRunQuality);
    return FirstRunSettings{kFirstRunQuality, store.readFloat(keys::kSensitivity), kFirstRunVolume};
}

void carryNextMission(ProgressStore& store) {
    const std::int32_t nextMission = store.readInt(keys::kNextMission);
    if (nextMission < kNextMissionLimit) {
        store.writeInt(keys::kCurrentMission, nextMission);
    } else {
        store.writeInt(keys::kNextMission, 1);
    }
}

void wipeProgress(ProgressStore& store) {
    store.deleteAll();
    logInfo("progress wiped: every key of the progress store was deleted");
}

}  // namespace longshot
