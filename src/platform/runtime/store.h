// What outlasts a run: the progress store, the progress file that carries it to another device,
// and the device clock that dates what is stored.
#pragma once

#include <cstdint>
#include <optional>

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

// A value a screen reads from the store every frame, read again only once the store's content
// changed since: `read(store)` gives the value.
template <typename Value>
class StoreReading {
public:
    template <typename Read>
    const Value& of(const ProgressStore& store, Read&& read) {
        if (readAt_ != store.changeCount()) {
            value_ = read(store);
            readAt_ = store.changeCount();
        }
        return value_;
    }

private:
    std::optional<std::uint64_t> readAt_;
    Value value_{};
};

}  // namespace longshot
