// The icons of the game's economy: cash, gold, energy and experience, drawn wherever a screen
// shows a balance or a price.
#pragma once

namespace longshot {

// Registers "cash", "gold", "energy" and "xp" with the renderer's icons.
void registerEconomyIcons();

}  // namespace longshot
