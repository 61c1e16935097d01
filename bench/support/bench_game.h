// The game as the benchmarks play it: the game's classes registered once, on the source tree's
// content, with nobody listening (no sound mixed), as the headless autoplay plays.
#pragma once

#include <memory>
#include <string_view>

#include "platform/harness/harness.h"

namespace longshot {

std::unique_ptr<Harness> makeBenchGame();

// The game seconds of the report lines an autoplay run printed ("mission 3: won in 9.8 s, ...").
double reportedGameSeconds(std::string_view lines);

}  // namespace longshot
