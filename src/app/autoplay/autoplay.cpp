// The autoplay run: entering each mission through the loading scene as the mission shortcuts
// do, letting the bot play it, and reporting it.
#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/marksman.h"
#include "app/autoplay/mission_watch.h"
#include "platform/scripted/scripted_game.h"
#include "platform/store/progress_store.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

constexpr int kMissionScene = 2;
// The loading scene builds a few milliseconds' worth of objects a frame: a slow machine takes
// more frames, and this many would be minutes of building.
constexpr int kLoadFrameLimit = 20000;
// How long a watcher is shown each mission's end panel before the bot goes on.
constexpr double kWatchedEndPanelSeconds = 4.0;

}  // namespace

std::vector<SceneId> scenesOnTheWayIn(Region region) {
    const Campaign& campaign = campaignOf(region);
    std::vector<SceneId> scenes;
    if (region != Region::kChapterOne) scenes.push_back(SceneId::byName("Station"));
    scenes.push_back(SceneId::byIndex(campaign.loadingScene));
    if (campaign.missionScene != 0) scenes.push_back(SceneId::byIndex(campaign.missionScene));
    return scenes;
}

bool enterMission(ScriptedGame& game, int mission) {
    game.store().writeInt(keys::kCurrentMission, mission);
    MainMenuFields::leveltoload = kMissionScene;
    game.world().loadScene(SceneId::byName("loading"));
    return runUntilScene(game, kMissionScene);
}

bool runUntilScene(ScriptedGame& game, int buildIndex) {
    // The loading scene comes in on the next frame; the scene after it once it is built.
    int frames = 0;
    do {
        if (frames++ == kLoadFrameLimit) return false;
        game.world().frame(kFrameSeconds);
    } while (game.scene().buildIndex() != buildIndex);
    // The scene's behaviours start on its first frame.
    game.world().frame(kFrameSeconds);
    return true;
}

bool enterRegionLevel(ScriptedGame& game, Region region, int level) {
    const Campaign& campaign = campaignOf(region);
    const LevelRules* rules = levelRules(region, level);
    if (!rules || campaign.missionScene == 0) return false;
    ProgressStore& store = game.store();
    store.writeInt(keys::kSelectedRegion, static_cast<int>(region));
    store.writeInt(keys::kXpLevel, std::max(store.readInt(keys::kXpLevel), rules->xpLevelRequired));
    addEnergy(store, std::max(rules->energyCost - energyOf(store), 0));
    // The board picks the owned rifle of the level's tier.
    ownRifle(store, 2);
    ownRifle(store, 3);
    for (int unlocked = 2; unlocked <= level; ++unlocked)
        store.writeInt(keys::numberedKey(campaign.unlockPrefix, unlocked), 1);
    if (!game.loadScene(SceneId::byName("Station"))) return false;
    game.frames(1);
    if (!game.gestures().tap("Canvas/Levels/Level" + std::to_string(level)).empty()) return false;
    game.frames(1);
    if (!game.gestures().tap("Canvas/Start").empty()) return false;
    return runUntilScene(game, campaign.missionScene);
}

MissionReport playMission(ScriptedGame& game, int mission, AutoplayGoal goal, Region region) {
    const bool entered = region == Region::kChapterOne ? enterMission(game, mission)
                                                       : enterRegionLevel(game, region, mission);
    if (!entered) {
        MissionReport report;
        report.mission = mission;
        report.reason = "the mission scene did not load";
        return report;
    }
    return playStartedMission(game, mission, goal);
}

MissionReport playStartedMission(ScriptedGame& game, int mission, AutoplayGoal goal) {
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
    if (game.watched() && watch.ended()) game.seconds(kWatchedEndPanelSeconds);
    if (report.outcome == MissionOutcome::Undecided) {
        report.reason = "time limit reached";
        if (!bot.gestureProblem().empty()) report.reason += "; " + bot.gestureProblem();
    }
    return report;
}

int runAutoplay(ScriptedGame& game, const AutoplayOptions& options, std::ostream& out) {
    int asAsked = 0;
    const int missions = options.lastMission - options.firstMission + 1;
    for (int mission = options.firstMission; mission <= options.lastMission; ++mission) {
        const MissionReport report = playMission(game, mission, options.goal, options.region);
        out << formatReport(report) << std::endl;
        if (wentAsAsked(report, options.goal)) ++asAsked;
    }
    out << formatSummary(asAsked, missions) << std::endl;
    return asAsked == missions ? 0 : 1;
}

}  // namespace longshot
