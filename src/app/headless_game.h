// The game without a window: the autoplay bot plays the chapter-one missions asked for and
// prints one line for each.
#pragma once

#include <iosfwd>

#include "app/options.h"
#include "platform/harness/harness.h"

namespace longshot {

// How a player's game is set up: their data folder, the device clock, the chosen culture.
HarnessOptions playerSetup(const Options& options);

// Headless there is no one at the controls but the bot, so a headless game is an autoplay run.
// It plays in a data folder of its own unless one is named, leaving the player's progress
// alone. Returns the process's exit code.
int runHeadlessGame(const Options& options, std::ostream& out);

}  // namespace longshot
