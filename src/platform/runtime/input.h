// Input: the keys, touches and pointer of this frame, and whether the developer keys (those
// that wipe or spend progress) are on. They are off while a text field takes the typing, so
// that a name typed with an H or a space wipes or spends nothing.
#pragma once

#include "platform/core/world.h"
#include "platform/input/developer_keys.h"
#include "platform/input/input_state.h"
#include "platform/input/input_system.h"

namespace longshot {

const InputState& inputOf(const World& world);
bool developerKeysOn(const World& world);

}  // namespace longshot
