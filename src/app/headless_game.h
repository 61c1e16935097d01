// The game without a window: runs the scenes from the start scene, with the autoplay bot
// when asked, and reports what happened.
#pragma once

#include <iosfwd>

#include "app/options.h"
#include "platform/harness/harness.h"

namespace longshot {

// How a player's game is set up: their data folder, the device clock, the chosen culture.
HarnessOptions playerSetup(const Options& options);

int runHeadlessGame(const Options& options, std::ostream& out);

}  // namespace longshot
