// What the autoplay bot tells about one mission, and the line it prints for it:
//
//     mission 3: won in 41.2 s, 3 shots, 1 headshot, paid 350 cash 110 gold
//     mission 1: lost (target reached his goal) in 27.0 s, 1 shot, 0 headshots, paid 0 cash 0 gold
//     mission 2: skipped (no protected person)
#pragma once

#include <string>

namespace longshot {

// What the bot plays for: the win, or a loss on purpose by idling after one shot into the
// sky, or by shooting a protected person.
enum class AutoplayGoal { Win, LoseIdle, LoseCivilian };

enum class MissionOutcome { Won, Lost, Undecided, Skipped };

// The rules that end a mission in a loss, as the bot saw them happen.
inline constexpr const char* kTargetReachedGoal = "target reached his goal";
inline constexpr const char* kReturnFire = "return fire";
inline constexpr const char* kProtectedPersonShot = "protected person shot";
inline constexpr const char* kProtectedPersonCaught = "protected person caught";  // by a zombie
inline constexpr const char* kBomb = "bomb";

struct MissionReport {
    int mission = 0;
    MissionOutcome outcome = MissionOutcome::Undecided;
    // Lost: the rule that ended it; skipped or undecided: why.
    std::string reason;
    double gameSeconds = 0.0;  // from the mission scene's start to its end panel
    int shots = 0;
    int headshots = 0;
    int cashPaid = 0;
    int goldPaid = 0;
};

std::string formatReport(const MissionReport& report);
// The run's last line: "autoplay: 20 of 21 missions went as asked".
std::string formatSummary(int asAsked, int missions);

// Whether the mission ended the way the goal asks: won; lost; lost by the protected person
// (or skipped where there is none).
bool wentAsAsked(const MissionReport& report, AutoplayGoal goal);

}  // namespace longshot
