#include "app/autoplay/front_door_route.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/marksman.h"
#include "campaign/region_selection.h"
#include "platform/core/world.h"
#include "platform/scripted/scripted_game.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/scroll_bar.h"
#include "progress/campaign_rules.h"
#include "progress/chapter_one_slots.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kMenuScene = 0;
constexpr int kMissionScene = 2;
constexpr const char* kWelcome = "Canvas/Welcome";
constexpr const char* kReward = "Canvas/Reward";
constexpr const char* kBoard = "Canvas/Board";
constexpr const char* kStrip = "Canvas/Board/Strip";
constexpr const char* kNoEnergy = "Canvas/Board/NoEnergy";
// The overlay the board's start button puts up while the mission loads.
constexpr const char* kMissionLoading = "Canvas/MissionLoading";
// The longest the bot waits on the menu for one unit of energy: the refill takes 3 minutes.
constexpr double kEnergyWaitLimit = 10.0 * 60.0;
// Frames a scene change may take, and the frames a menu shows no loading overlay before it
// counts as settled (its board starts a mission by itself at once when it does).
constexpr int kSceneFrameLimit = 20000;
constexpr int kMenuSettleFrames = 3;

// The device clock follows game time, a whole second at a time.
class ClockOnGameTime : public FrameSystem {
public:
    explicit ClockOnGameTime(ScriptedGame& game) : game_(game) { game.world().addSystem(*this); }
    ~ClockOnGameTime() override { game_.world().removeSystem(*this); }
    ClockOnGameTime(const ClockOnGameTime&) = delete;
    ClockOnGameTime& operator=(const ClockOnGameTime&) = delete;

    void onEndOfFrame(World& world) override {
        pending_ += world.frameTime();
        const auto whole = static_cast<long long>(pending_);
        if (whole <= 0) return;
        game_.clock().advance(std::chrono::seconds(whole));
        pending_ -= static_cast<double>(whole);
    }

private:
    ScriptedGame& game_;
    double pending_ = 0.0;
};

class FrontDoorRoute {
public:
    FrontDoorRoute(ScriptedGame& game, AutoplayGoal goal)
        : game_(game), goal_(goal), clock_(game) {}

    // Where a report of a mission that never started says why.
    std::string problem;

    bool openMenu() {
        game_.world().loadScene(SceneId::byIndex(kMenuScene));
        if (!runUntilScene(game_, kMenuScene)) return fail("the main menu did not load");
        frames(2);
        if (shown(kWelcome)) {
            if (!tapOpened(std::string(kWelcome) + "/Card/Claim")) return false;
            if (!tapOpened(std::string(kReward) + "/Card/Ok")) return false;
        }
        return true;
    }

    // Plays the mission, entering it from wherever the last one left the player.
    MissionReport play(int mission) {
        MissionReport report;
        report.mission = mission;
        if (!inMission(mission) && !startFromBoard(mission)) {
            report.reason = problem;
            return report;
        }
        report = playStartedMission(game_, mission, goal_);
        return report;
    }

    // Leaves the end panel for the next mission: the next button when it offers that one (and
    // the board starts it by itself), else the way back to the menu.
    bool leaveFor(int nextMission) {
        if (game_.scene().buildIndex() != kMissionScene) return true;
        const bool won = shown("Canvas/CompletePanel");
        if (won && game_.store().readInt(keys::kNextMission) == nextMission)
            return leaveBy("Canvas/CompletePanel/Next");
        return leaveBy(won ? "Canvas/CompletePanel/MainMenu" : "Canvas/FailedPanel/MainMenu");
    }

    std::int32_t energy() { return game_.store().readInt(keys::kEnergy); }

private:
    bool fail(std::string why) {
        problem = std::move(why);
        return false;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) game_.world().frame(kFrameSeconds);
    }
    Object* find(const std::string& path) { return game_.scene().find(path); }
    bool shown(const std::string& path) {
        Object* object = find(path);
        return object && object->shown();
    }
    bool tap(const std::string& path) {
        const std::string error = game_.gestures().tap(path);
        return error.empty() || fail("tap " + path + ": " + error);
    }
    // Taps a button of a pop-up once its opening transition has ended.
    bool tapOpened(const std::string& path) {
        for (int i = 0; i < 40; ++i) {
            Object* button = find(path);
            const PopUp* popUp = nullptr;
            for (Object* o = button; o && !popUp; o = o->parent()) popUp = o->get<PopUp>();
            if (popUp && popUp->isOpen() && !popUp->inTransition()) break;
            frames(1);
        }
        if (!tap(path)) return false;
        frames(12);  // the closing transition
        return true;
    }

    bool inMission(int mission) {
        return game_.scene().buildIndex() == kMissionScene &&
               game_.store().readInt(keys::kCurrentMission) == mission;
    }

    bool leaveBy(const std::string& button) {
        if (!tap(button)) return false;
        for (int i = 0; i < 4000 && game_.scene().buildIndex() == kMissionScene; ++i) frames(1);
        if (game_.scene().buildIndex() == kMissionScene) return fail("the mission did not end");
        // The next button loads the menu, whose board starts the mission by itself (through the
        // loading scene) when there is energy; the main-menu button goes through the loading
        // scene to the menu. Either ends in the mission, or on a menu that has settled.
        for (int framesOnMenu = 0, i = 0; i < kSceneFrameLimit; ++i) {
            const int scene = game_.scene().buildIndex();
            if (scene == kMissionScene) return runUntilScene(game_, kMissionScene);
            framesOnMenu = scene == kMenuScene && !shown(kMissionLoading) ? framesOnMenu + 1 : 0;
            if (framesOnMenu > kMenuSettleFrames) return true;
            frames(1);
        }
        return fail("the next scene did not load");
    }

    bool waitForEnergy() {
        const double until = game_.world().clock().gameTime + kEnergyWaitLimit;
        while (energy() < 1 && game_.world().clock().gameTime < until) frames(1);
        return energy() >= 1 || fail("no energy came back");
    }

    // Drags the strip until the slot's button lies wholly within it.
    bool bringIntoView(int slot) {
        const std::string path = std::string(kStrip) + "/Content/Slot" + std::to_string(slot);
        for (int attempt = 0; attempt < 8; ++attempt) {
            Object* strip = find(kStrip);
            Object* button = find(path);
            if (!strip || !button) return fail("no slot " + std::to_string(slot));
            const auto stripRect = game_.ui().screenRectOf(*strip);
            const auto slotRect = game_.ui().screenRectOf(*button);
            if (!stripRect || !slotRect) return fail("the board is not on the screen");
            const float offset = slotRect->centre().x - stripRect->centre().x;
            if (slotRect->min.x >= stripRect->min.x && slotRect->max.x <= stripRect->max.x)
                return true;
            const float most = stripRect->size().x * 0.4f;
            const float by = -std::clamp(offset, -most, most);
            const glm::vec2 from = stripRect->centre();
            frames(game_.input().drag(from, {by, 0.0f}, 8));
        }
        return fail("the strip did not bring slot " + std::to_string(slot) + " into view");
    }

    bool startFromBoard(int mission) {
        if (game_.scene().buildIndex() != kMenuScene) return fail("not on the main menu");
        if (shown(kNoEnergy) && !tap(std::string(kNoEnergy) + "/Card/Ok")) return false;
        if (!waitForEnergy()) return false;
        if (!shown(kBoard) && !tap("Canvas/Main/MissionCard/Play")) return false;
        const std::optional<std::int32_t> slot = chapterOneSlot(mission);
        if (!slot || !bringIntoView(*slot)) return false;
        if (!tap(std::string(kStrip) + "/Content/Slot" + std::to_string(*slot))) return false;
        if (RegionSelection::selectedMission != mission)
            return fail("the slot did not select mission " + std::to_string(mission));
        const std::int32_t energyBefore = energy();
        if (!tap("Canvas/Board/Details/Start")) return false;
        // A start spends energy and loads; a locked mission does neither.
        if (energy() >= energyBefore && game_.scene().buildIndex() == kMenuScene &&
            !shown(kMissionLoading))
            return fail("mission " + std::to_string(mission) + " is locked");
        return runUntilScene(game_, kMissionScene) || fail("the mission scene did not load");
    }

    ScriptedGame& game_;
    AutoplayGoal goal_;
    ClockOnGameTime clock_;
};

// Missions before the range count as completed: their unlocks and the next mission written.
void completeBefore(ProgressStore& store, int firstMission) {
    const Campaign& chapterOne = campaignOf(Region::kChapterOne);
    for (int mission = 1; mission < firstMission; ++mission)
        if (const LevelRules* rules = levelRules(Region::kChapterOne, mission))
            recordWin(store, chapterOne, *rules);
}

}  // namespace

int runAutoplayViaMenu(ScriptedGame& game, const AutoplayOptions& options, std::ostream& out) {
    completeBefore(game.store(), options.firstMission);
    FrontDoorRoute route(game, options.goal);
    const int missions = options.lastMission - options.firstMission + 1;
    int asAsked = 0;
    const bool opened = route.openMenu();
    for (int mission = options.firstMission; mission <= options.lastMission; ++mission) {
        MissionReport report;
        report.mission = mission;
        report.reason = route.problem;
        if (opened) report = route.play(mission);
        out << formatReport(report) << ", energy left " << route.energy() << std::endl;
        if (wentAsAsked(report, options.goal)) ++asAsked;
        if (mission < options.lastMission && opened && !route.leaveFor(mission + 1))
            out << "autoplay: " << route.problem << std::endl;
    }
    out << "autoplay: " << asAsked << " of " << missions << " missions went as asked" << std::endl;
    return asAsked == missions ? 0 : 1;
}

}  // namespace longshot
