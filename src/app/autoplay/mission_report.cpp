// The autoplay's report line for one mission.
#include "app/autoplay/mission_report.h"

#include <cstdio>

namespace longshot {

namespace {

// The plural is a plain "s" for every count but 1, zero included: 0 gives "0 shots", 1 gives "1
// shot".
std::string counted(int count, const char* singular) {
    return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

const char* outcomeWord(MissionOutcome outcome) {
    switch (outcome) {
        case MissionOutcome::Won:
            return "won";
        case MissionOutcome::Lost:
            return "lost";
        case MissionOutcome::Undecided:
            return "undecided";
        case MissionOutcome::Skipped:
            return "skipped";
    }
    return "?";
}

}  // namespace

std::string formatSummary(int asAsked, int missions) {
    return "autoplay: " + std::to_string(asAsked) + " of " + std::to_string(missions) +
           " missions went as asked";
}

std::string formatReport(const MissionReport& report) {
    std::string line =
        "mission " + std::to_string(report.mission) + ": " + outcomeWord(report.outcome);
    if (!report.reason.empty()) line += " (" + report.reason + ")";
    // A skipped mission has no play to describe, so its line stops after the reason, without time,
    // shots or pay.
    if (report.outcome == MissionOutcome::Skipped) return line;
    char seconds[32];
    // One decimal is kept, so 41.23 prints as 41.2; snprintf cuts the text to the buffer rather
    // than writing past it.
    std::snprintf(seconds, sizeof seconds, "%.1f", report.gameSeconds);
    line += std::string(report.outcome == MissionOutcome::Undecided ? " after " : " in ") +
            seconds + " s, " + counted(report.shots, "shot") + ", " +
            counted(report.headshots, "headshot") + ", paid " + std::to_string(report.cashPaid) +
            " cash " + std::to_string(report.goldPaid) + " gold";
    return line;
}

bool wentAsAsked(const MissionReport& report, AutoplayGoal goal) {
    switch (goal) {
        case AutoplayGoal::Win:
            return report.outcome == MissionOutcome::Won;
        case AutoplayGoal::LoseIdle:
            return report.outcome == MissionOutcome::Lost;
        case AutoplayGoal::LoseCivilian:
            // A skip meets this goal alone. A loss must also carry the exact text of
            // kProtectedPersonShot, because the reason is compared as a string: a mission lost
            // with the reason "bomb" gives false here but true for LoseIdle.
            return report.outcome == MissionOutcome::Skipped ||
                   (report.outcome == MissionOutcome::Lost &&
                    report.reason == kProtectedPersonShot);
    }
    return false;
}

}  // namespace longshot
