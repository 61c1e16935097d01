// The length of one frame of the game: it asks the display for 40 frames a second, and runs
// without a display (scenarios, the autoplay bot, screenshots, tests) in frames of this length.
#pragma once

namespace longshot {

inline constexpr double kFrameSeconds = 1.0 / 40.0;

}  // namespace longshot
