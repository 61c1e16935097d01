// A spin the process does not live to finish: the gold or free spin taken at the press is never
// lost, because the next start of the wheel's screen finishes the spin from its record and pays
// what the wheel would have paid, no more.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "platform/store/data_folder.h"
#include "progress/keys.h"
#include "rewards/spinning_reward_system.h"
#include "rewards/wheel_of_fortune.h"
#include "rewards/wheel_spin.h"
#include "rewards_fixture.h"

namespace longshot {
namespace {

// With one second of slowing the wheel turns 1.5 * (0.98 + 0.96 + ... + 0) = 36.75 degrees.
constexpr float kOneSecondTurn = 36.75f;

// A game on the wheel's fixture, in a data folder that outlives it.
struct WheelGame {
    // Starts the wheel's screen, `later` after the clock's standing time.
    explicit WheelGame(const std::filesystem::path& data, std::chrono::seconds later = {})
        : harness(setup(data)) {
        harness.clock().advance(later);
        open();
    }
    void open(int scene = 1) {
        EXPECT_TRUE(harness.loadScene(SceneId::byIndex(scene)));
        harness.frames(1);
    }
    static HarnessOptions setup(const std::filesystem::path& data) {
        HarnessOptions options = rewardsFixture();
        options.dataFolder = data;
        return options;
    }
    Object& wheelObject() { return *harness.scene().find("Canvas/Panel/Wheel"); }
    SpinningRewardSystem& wheel() { return *wheelObject().get<SpinningRewardSystem>(); }
    // Presses a spin that comes to rest `seconds` later at `angle`.
    void press(bool paid, float angle, float seconds) {
        wheelObject().setLocalEulerAngles({0.0f, 0.0f, angle - kOneSecondTurn});
        wheel().timer = seconds;
        paid ? wheel().VipSpin() : wheel().SpinFunction();
    }
    void fixedSteps(int count) { harness.frames(count, 0.02); }
    int stored(std::string_view key) { return harness.store().readInt(key); }

    Harness harness;
};

// Runs `play` in a child process that ends at once when it returns, as a kill would end it:
// no destructor runs and nothing is saved but what the frames saved.
void endAbruptly(const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) {
        play();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play went wrong: " << status;
}

TEST(WheelSpin, ASpinCutOffByTheEndOfTheProcessIsFinishedAtTheNextStartAsItWouldHaveRun) {
    struct Case {
        const char* what;
        bool paid;
        float restsAt;
        int gold, cash;     // after the next start
        bool freeSpinUsed;  // "first" is 1
        const char* timeHr;
    };
    const Case cases[] = {
        // Before the first free spin every start of the screen stamps the wait at now.
        {"a paid spin to 15 gold", true, 180.0f, 30 - 10 + 15, 0, false, "12/23/2026 11:00:00 AM"},
        {"a paid spin to nothing", true, 90.0f, 30 - 10, 0, false, nullptr},
        // The wait runs from when the wheel would have stopped.
        {"the first free spin to 500 cash", false, 40.0f, 30, 500, true, "12/23/2026 10:00:01 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemporaryDataFolder data;
        endAbruptly([&] {
            WheelGame game(data.path());
            game.harness.store().writeInt(keys::kGold, 30);
            game.press(c.paid, c.restsAt, 1.0f);
            game.fixedSteps(20);  // the wheel still turns
            if (!game.wheel().spin) _exit(1);
        });
        WheelGame next(data.path(), std::chrono::hours(1));
        EXPECT_EQ(next.stored(keys::kGold), c.gold);
        EXPECT_EQ(next.stored(keys::kCash), c.cash);
        EXPECT_EQ(next.stored(keys::kFirst), c.freeSpinUsed ? 1 : 0);
        EXPECT_EQ(next.stored(keys::kWheelSpinUnderWay), 0);
        if (c.timeHr) {
            EXPECT_EQ(next.harness.store().readText(keys::kTimeHr), c.timeHr);
        }
        // Finished once: the start after that pays nothing more.
        next.open();
        EXPECT_EQ(next.stored(keys::kGold), c.gold);
        EXPECT_EQ(next.stored(keys::kCash), c.cash);
    }
}

TEST(WheelSpin, AScreenLeftWhileTheWheelTurnsFinishesTheSpinWhenItStartsAgain) {
    const TemporaryDataFolder data;
    WheelGame game(data.path());
    game.harness.store().writeInt(keys::kGold, 30);
    game.press(true, 300.0f, 1.0f);
    game.fixedSteps(10);
    game.open(0);
    EXPECT_EQ(game.stored(keys::kGold), 20);
    EXPECT_EQ(game.stored(keys::kWheelSpinUnderWay), 1);
    game.open();
    EXPECT_EQ(game.stored(keys::kGold), 20 + 45);
}

TEST(WheelSpin, ASpinThatStopsInItsProcessIsNotPaidAgainAndTheRecordFollowsAGap) {
    const TemporaryDataFolder data;
    WheelGame game(data.path());
    game.harness.store().writeInt(keys::kGold, 30);
    // A rest in the gap at 69 degrees: the wheel turns on, and the record with it.
    game.press(true, 69.0f, 1.0f);
    game.fixedSteps(51);
    ASSERT_TRUE(game.wheel().spin);
    EXPECT_EQ(game.stored(keys::kWheelSpinUnderWay), 1);
    EXPECT_FLOAT_EQ(game.harness.store().readFloat(keys::kWheelSpinTimer), game.wheel().timer);
    EXPECT_NEAR(game.harness.store().readFloat(keys::kWheelSpinAngle), 69.0f, 0.05f);
    // Let it stop in this process, then start the screen again: paid once.
    for (int step = 0; step < 100 * 11 && game.wheel().spin; ++step) game.fixedSteps(1);
    ASSERT_FALSE(game.wheel().spin);
    EXPECT_EQ(game.stored(keys::kWheelSpinUnderWay), 0);
    const int gold = game.stored(keys::kGold), cash = game.stored(keys::kCash);
    game.open();
    EXPECT_EQ(game.stored(keys::kGold), gold);
    EXPECT_EQ(game.stored(keys::kCash), cash);
}

TEST(WheelSpin, ARecordEditedOutsideTheGameStillFinishesOnATurnTheWheelCanMake) {
    const TemporaryDataFolder data;
    {
        WheelGame game(data.path());
        ProgressStore& store = game.harness.store();
        store.writeInt(keys::kWheelSpinUnderWay, 1);
        store.writeFloat(keys::kWheelSpinAngle, -1e30f);
        store.writeFloat(keys::kWheelSpinTimer, -5.0f);
        store.writeText(keys::kWheelSpinStarted, "not a date");
    }
    WheelGame next(data.path());
    EXPECT_EQ(next.stored(keys::kWheelSpinUnderWay), 0);
    // Whatever it rested on, it paid one sector's prize or nothing.
    const int paid[] = {next.stored(keys::kCash), next.stored(keys::kGold),
                        next.stored(keys::kEnergy)};
    const std::vector<std::array<int, 3>> sectors = {
        {0, 0, 0}, {500, 0, 0}, {1500, 0, 0}, {0, 15, 0}, {0, 45, 0}, {0, 0, 1}, {0, 0, 2}};
    EXPECT_NE(
        std::find(sectors.begin(), sectors.end(), std::array<int, 3>{paid[0], paid[1], paid[2]}),
        sectors.end())
        << paid[0] << " cash, " << paid[1] << " gold, " << paid[2] << " energy";
}

}  // namespace
}  // namespace longshot
