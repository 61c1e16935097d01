// The autoplay in several processes at once (`longshot --headless --autoplay --jobs N`): each
// mission is played by a process of its own, a copy of the run made with fork that plays the
// game itself with `--missions K`, in a data folder of its own, up to N at a time; their lines
// are printed in mission order, then the summary, as a run in one process prints them.
#pragma once

#include <functional>
#include <iosfwd>

#include "app/options.h"

namespace longshot {

// What each mission's process does: plays the one mission of `options` and prints its lines.
using MissionJob = std::function<int(const Options& options, std::ostream& out)>;

// Each mission's process gets the run's options with its own mission as the range and its own
// data folder, without `--jobs`. Returns 0 when every mission went as asked, else 1. Called
// while the process has no other threads, as fork requires.
int runAutoplayJobs(const Options& options, const MissionJob& play, std::ostream& out);

}  // namespace longshot
