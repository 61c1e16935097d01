// The game without a window: runs the scenes from the start scene, with the autoplay bot
// when asked, and reports what happened.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace longshot {

int runHeadlessGame(const Options& options, std::ostream& out);

}  // namespace longshot
