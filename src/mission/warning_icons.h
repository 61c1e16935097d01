// The icons of the mission's warnings: the burst drawn where a target's rifle flashes, and the
// arrowhead on the crosshair's ring that points at a shooter out of view.
#pragma once

namespace longshot {

// Registers "muzzleBurst" and "edgeArrow" (pointing right) with the renderer's icons.
void registerWarningIcons();

}  // namespace longshot
