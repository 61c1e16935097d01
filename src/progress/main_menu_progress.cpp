// The main menu's store steps, in the order the main menu runs them.
#include "progress/main_menu_progress.h"

#include "platform/runtime/behaviour.h"
#include "progress/keys.h"

namespace longshot {

namespace {

// The test is for the key's presence, not its value, so a stored 0 counts as the player's own and
// stays.
void writeIntIfMissing(ProgressStore& store, std::string_view key, std::int32_t value) {
    if (!store.hasKey(key)) store.writeInt(key, value);
}

void writeFloatIfMissing(ProgressStore& store, std::string_view key, float value) {
    if (!store.hasKey(key)) store.writeFloat(key, value);
}

}  // namespace

std::optional<FirstRunSettings> runFirstRunInitialisation(ProgressStore& store) {
    if (store.readInt(keys::kInit) == 1) return std::nullopt;
    // Written on each pass until the gift is claimed, unlike the values below, which give way to
    // what is already stored.
    store.writeInt(keys::kPractice, 1);
    writeIntIfMissing(store, keys::kInGameSniper, 1);
    writeIntIfMissing(store, keys::kQuality, kFirstRunQuality);
    writeFloatIfMissing(store, keys::kSensitivity, kFirstRunSensitivity);
    writeFloatIfMissing(store, keys::kVolume, kFirstRunVolume);
    writeIntIfMissing(store, keys::kNextMission, 1);
    // Read back from the store, so a kept value wins: a stored sensitivity of 2.0 is returned as
    // 2.0, not as 3.0.
    return FirstRunSettings{store.readInt(keys::kQuality), store.readFloat(keys::kSensitivity),
                            store.readFloat(keys::kVolume)};
}

void carryNextMission(ProgressStore& store) {
    const std::int32_t nextMission = store.readInt(keys::kNextMission);
    // 15 is carried over. 16 only resets "nextmission", so it takes the following call to carry
    // the 1 into "currentmission".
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
