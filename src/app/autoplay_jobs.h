// The autoplay in several processes at once (`longshot --headless --autoplay --jobs N`): each
// mission is played by a process of its own, the game itself with `--missions K`, in a data
// folder of its own, up to N at a time; their lines are printed in mission order, then the
// summary, as a run in one process prints them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/options.h"

namespace longshot {

// `arguments` are the command line the run was started with (the program first); each
// mission's process gets the same, with `--missions K` and its data folder in place of the
// range, `--jobs` and the data folder. Returns 0 when every mission went as asked, else 1.
int runAutoplayJobs(const std::vector<std::string>& arguments, const Options& options,
                    std::ostream& out);

}  // namespace longshot
