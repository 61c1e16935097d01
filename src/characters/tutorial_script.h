// The first mission's tutorial progress, which the ray caster moves on when the player aims at
// the target. The tutorial's hints are built with the tutorial itself; until then its
// process-wide progress is kept here, under its name.
#pragma once

namespace longshot {

struct TutorialScript {
    static inline int aimed = 0;
};

}  // namespace longshot
