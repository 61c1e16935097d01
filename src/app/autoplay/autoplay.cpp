// The autoplay run: entering each mission through the loading scene as the mission shortcuts
// do, letting the bot play it, and reporting it.
#include "app/autoplay/autoplay.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "app/autoplay/marksman.h"
#include "app/autoplay/mission_watch.h"
#include "campaign/loading.h"
#include "platform/harness/harness.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kMissionScene = 2;
constexpr auto kLoadPause = std::chrono::milliseconds(1);
constexpr auto kLoadLimit = std::chrono::seconds(60);

// The loading scene's progress; none outside the loading scene.
std::optional<float> loadingProgress(const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (const Loading* loading = scene.root(i)->getInChildren<Loading>())
            return loading->progress;
    return std::nullopt;
}

}  // namespace

bool enterMission(Harness& game, int mission) {
    game.store().writeInt(keys::kCurrentMission, mission);
    MainMenuFields::leveltoload = kMissionScene;
    game.world().loadScene(SceneId::byName("loading"));
    return runUntilScene(game, kMissionScene);
}

bool runUntilScene(Harness& game, int buildIndex) {
    const auto giveUp = std::chrono::steady_clock::now() + kLoadLimit;
    std::optional<float> progressBefore;
    do {
        game.world().frame(Marksman::kFrameSeconds);
        // A load that got no further in a frame waits on its reading in the background, which
        // needs real time, not frames.
        const std::optional<float> progress = loadingProgress(game.scene());
        if (!progress || progress == progressBefore) std::this_thread::sleep_for(kLoadPause);
        progressBefore = progress;
        if (std::chrono::steady_clock::now() > giveUp) return false;
    } while (game.scene().buildIndex() != buildIndex);
    // The scene's behaviours start on its first frame.
    game.world().frame(Marksman::kFrameSeconds);
    return true;
}

MissionReport playMission(Harness& game, int mission, AutoplayGoal goal) {
    if (!enterMission(game, mission)) {
        MissionReport report;
        report.mission = mission;
        report.reason = "the mission scene did not load";
        return report;
    }
    return playStartedMission(game, mission, goal);
}

MissionReport playStartedMission(Harness& game, int mission, AutoplayGoal goal) {
    MissionReport report;
    report.mission = mission;
    MissionWatch watch(game.world());
    Marksman bot(game, watch, mission);
    if (!bot.seated()) {
        report.reason = bot.seatProblem();
        return report;
    }
    switch (goal) {
        case AutoplayGoal::Win:
            bot.playToWin();
            break;
        case AutoplayGoal::LoseIdle:
            bot.playIdle();
            break;
        case AutoplayGoal::LoseCivilian:
            if (!bot.hasProtectedPerson()) {
                report.outcome = MissionOutcome::Skipped;
                report.reason = "no protected person";
                return report;
            }
            bot.playCivilian();
            break;
    }
    report = watch.report(mission);
    if (report.outcome == MissionOutcome::Undecided) {
        report.reason = "time limit reached";
        if (!bot.gestureProblem().empty()) report.reason += "; " + bot.gestureProblem();
    }
    return report;
}

int runAutoplay(Harness& game, const AutoplayOptions& options, std::ostream& out) {
    int asAsked = 0;
    const int missions = options.lastMission - options.firstMission + 1;
    for (int mission = options.firstMission; mission <= options.lastMission; ++mission) {
        const MissionReport report = playMission(game, mission, options.goal);
        out << formatReport(report) << std::endl;
        if (wentAsAsked(report, options.goal)) ++asAsked;
    }
    out << "autoplay: " << asAsked << " of " << missions << " missions went as asked" << std::endl;
    return asAsked == missions ? 0 : 1;
}

}  // namespace longshot
