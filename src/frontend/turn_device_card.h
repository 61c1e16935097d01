// The card every screen shows while the device stands upright: the game plays on its side. The
// card's look is a template of the content ("turn_device", written by the content generator)
// with an icon of the game's own, a phone on its side under the arrow that turns it.
#pragma once

namespace longshot {

inline constexpr const char* kTurnDeviceTemplate = "turn_device";

// Names the card to the runtime and paints its icon ("turnDevice"); before a game is made.
void registerTurnDeviceCard();

}  // namespace longshot
