// The length of one frame of the game wherever no display paces it: scenarios, the autoplay
// bot, screenshots and tests step the world in frames of this length, and a window's first
// frame, before any is measured, is one of these.
#pragma once

namespace longshot {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace longshot
