// What outlasts a run: the progress store, the progress file that carries it to another device,
// and the device clock that dates what is stored.
#pragma once

#include "platform/clock/device_clock.h"
#include "platform/core/world.h"
#include "platform/store/progress_file.h"
#include "platform/store/progress_store.h"

namespace longshot {

// The persistent store and the device clock; null without them (a world built by a test).
inline ProgressStore* progressStoreOf(const World& world) {
    return world.service<ProgressStore>();
}
inline DeviceClock* deviceClockOf(const World& world) {
    return world.service<DeviceClock>();
}

}  // namespace longshot
