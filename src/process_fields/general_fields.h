// The level controller's process-wide end flags of a mission. `General` raises them from the
// mission's events (mission_events/) and turns them into the completed or failed panel; others
// only read them. They outlive the scene.
#pragma once

#include <string>
#include <string_view>

namespace longshot {

struct GeneralFields {
    static inline bool complete = false;
    static inline bool fail = false;
    static inline bool pause = false;
    static inline bool nextBool = false;
    static inline bool damageOff = false;
    // Why the mission was lost, as the failed panel says it: the first reason given since the
    // mission scene started (later rules that also fail the mission do not replace it).
    static inline std::string failReason;

    // Raises `fail` and records why.
    static void failWith(std::string_view reason) {
        fail = true;
        if (failReason.empty()) failReason = reason;
    }
};

}  // namespace longshot
