// Developer keys: the keyboard test keys that wipe or spend progress answer only when these
// are on (`--dev-keys`; tests and scenarios turn them on). Keys that only play, such as firing,
// work for everyone.
#pragma once

#include "platform/core/world.h"

namespace longshot {

struct DeveloperKeys {
    bool on = false;
};

// Whether the game was started with them; game code asks the runtime's door, which also keeps
// them quiet while the player types.
inline bool developerKeysSwitchedOn(const World& world) {
    const DeveloperKeys* keys = world.service<DeveloperKeys>();
    return keys && keys->on;
}

}  // namespace longshot
