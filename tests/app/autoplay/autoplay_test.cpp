// The autoplay bot on the real chapter-one scene: it wins through the controls, and loses on
// purpose by the rule the mission has.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/mission_content.h"
#include "app/game_classes.h"
#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/keys.h"

namespace longshot {
namespace {

// Plays missions of the real scene from start to end and judges them only by the MissionReport
// that playMission returns and by the store afterwards. The fixture registers the game's classes
// once per process, then builds a new Harness for each test. Tests that need a certain kind of
// person first ask missionsWith which missions hold one, then play those. Seeding comes before the
// first mission of a test, so that the bot's run can be repeated.
class AutoplayTest : public ::testing::Test {
protected:
    AutoplayTest() {
        // The fixture is built anew for each test, but a static local is initialized only once, so
        // the shared registry receives the classes a single time.
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        game_ = std::make_unique<Harness>();
    }

    // The missions whose content root holds people of the kind.
    template <class T>
    std::vector<int> missionsWith() {
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a vector.
        EXPECT_TRUE(game_->loadScene(SceneId::byIndex(2)));
        std::vector<int> missions;
        // Missions are tried in ascending order, and the null check comes first so that a mission
        // without content is passed over rather than dereferenced.
        for (int mission = 1; mission <= 21; ++mission)
            if (Object* content = missionContent(game_->scene(), mission);
                content && !peopleIn<T>(*content).empty())
                missions.push_back(mission);
        return missions;
    }

    std::unique_ptr<Harness> game_;
};

// What a won mission pays: the base, and the headshot bonus after any headshot.
void expectPaidForAWin(const MissionReport& report) {
    // The headshot bonus is flat, 100 cash and 10 gold on top of 250 and 100: one headshot or
    // three both pay 350 cash and 110 gold.
    EXPECT_EQ(report.cashPaid, report.headshots > 0 ? 350 : 250) << formatReport(report);
    EXPECT_EQ(report.goldPaid, report.headshots > 0 ? 110 : 100) << formatReport(report);
}

TEST_F(AutoplayTest, WinsMissionsOneToThreeWithSeedOne) {
    setRandomSeed(1);
    // The fewest shots a win can take, indexed by mission - 1: mission 3 reads targets[2] and
    // needs at least 3.
    const int targets[] = {1, 1, 3};
    for (int mission = 1; mission <= 3; ++mission) {
        const MissionReport report = playMission(*game_, mission, AutoplayGoal::Win);
        // Ends the test at the first mission not won, so the pay and unlock checks below only ever
        // see a won report.
        ASSERT_EQ(report.outcome, MissionOutcome::Won) << formatReport(report);
        EXPECT_GE(report.shots, targets[mission - 1]) << formatReport(report);
        EXPECT_LE(report.headshots, report.shots);
        expectPaidForAWin(report);
        // A win opens the next slot: after mission 3 the slot of mission 4 must read 1.
        EXPECT_EQ(game_->store().readInt(keys::missionSlot(mission + 1)), 1);
    }
}

TEST_F(AutoplayTest, WinsEveryMissionWithTargetsWithSeedsOneToFive) {
    const std::vector<int> missions = missionsWith<CharacterGenericHandler>();
    // With an empty list the loops below would pass without playing a single mission.
    ASSERT_FALSE(missions.empty());
    for (unsigned seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        for (int mission : missions) {
            const MissionReport report = playMission(*game_, mission, AutoplayGoal::Win);
            // Not fatal, so one run names each seed and mission that fails. The pay is then
            // checked for wins only, since the win amounts do not apply to another outcome.
            EXPECT_EQ(report.outcome, MissionOutcome::Won)
                << "seed " << seed << ": " << formatReport(report);
            if (report.outcome == MissionOutcome::Won) expectPaidForAWin(report);
        }
    }
}

TEST_F(AutoplayTest, IdlingAfterAShotIntoTheSkyLosesByTheMissionsRule) {
    setRandomSeed(1);
    struct Case {
        int mission;
        const char* rule;
    };
    // Mission 1's target walks off; mission 3's gunmen shoot back until the player is down.
    for (const Case& c : {Case{1, kTargetReachedGoal}, Case{3, kReturnFire}}) {
        const MissionReport report = playMission(*game_, c.mission, AutoplayGoal::LoseIdle);
        EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
        EXPECT_EQ(report.reason, c.rule) << formatReport(report);
        // The one shot is the one into the sky; a second would mean the bot did not idle.
        EXPECT_EQ(report.shots, 1);
        EXPECT_EQ(report.cashPaid, 0);
        EXPECT_EQ(report.goldPaid, 0);
    }
}

TEST_F(AutoplayTest, ShootingAProtectedPersonLosesTheMission) {
    const std::vector<int> missions = missionsWith<DoNotKillCafcs>();
    // Having no such mission is a matter of the scene's content, so the test is skipped rather
    // than failed.
    if (missions.empty()) GTEST_SKIP() << "no mission has a protected person yet";
    setRandomSeed(1);
    for (int mission : missions) {
        const MissionReport report = playMission(*game_, mission, AutoplayGoal::LoseCivilian);
        EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
        EXPECT_EQ(report.reason, kProtectedPersonShot) << formatReport(report);
    }
}

TEST_F(AutoplayTest, RunPrintsALinePerMissionAndWhetherAllWentAsAsked) {
    setRandomSeed(1);
    std::ostringstream won;
    EXPECT_EQ(runAutoplay(*game_, {1, 1, AutoplayGoal::Win}, won), 0);
    // The leading newline in the searched text makes the summary a line of its own, after at least
    // one earlier line.
    EXPECT_NE(won.str().find("\nautoplay: 1 of 1 missions went as asked\n"), std::string::npos)
        << won.str();
    // Mission 1 cannot be lost by a protected person: it has none, so it is skipped, as asked.
    std::ostringstream skipped;
    // A skipped mission still gives the return value 0, and the whole output is compared, so
    // nothing else may be printed.
    EXPECT_EQ(runAutoplay(*game_, {1, 1, AutoplayGoal::LoseCivilian}, skipped), 0);
    EXPECT_EQ(skipped.str(),
              "mission 1: skipped (no protected person)\n"
              "autoplay: 1 of 1 missions went as asked\n");
}

}  // namespace
}  // namespace longshot
