// The crate target's process-wide state, which the level controller resets at a mission's start.
#pragma once

namespace longshot {

struct Mission4Fields {
    // The crate blew up.
    static inline bool explode = false;
    // The crate target has finished working and runs.
    static inline bool chutiyap = false;
};

}  // namespace longshot
