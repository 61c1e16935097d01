// The icons that show a target by shape as well as by colour: the mark over a target's head and
// the brackets that close round the crosshair while the aim rests on one.
#pragma once

namespace longshot {

// Registers "targetMark" (a triangle pointing down, its middle at the icon's middle, so that
// smaller copies of it inside it leave an edge of one width) and "crosshairLock" (four corner
// brackets) with the renderer's icons.
void registerTargetCueIcons();

}  // namespace longshot
