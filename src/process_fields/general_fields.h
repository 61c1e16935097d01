// The level controller's process-wide end flags of a mission. Characters and mission scripts
// raise them; `General` turns them into the completed or failed panel. They outlive the scene.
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

// The reasons the failed panel shows.
namespace fail_reason {
inline constexpr std::string_view kTargetEscaped = "TARGET ESCAPED";
inline constexpr std::string_view kPlayerShot = "YOU WERE SHOT";
inline constexpr std::string_view kCivilianKilled = "CIVILIAN KILLED";
inline constexpr std::string_view kBombExploded = "BOMB EXPLODED";
}  // namespace fail_reason

}  // namespace longshot
