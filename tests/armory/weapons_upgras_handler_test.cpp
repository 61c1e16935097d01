// The upgrade screen: the start's keys, the selection box that stops within one unit of the
// picked track, the step display for every stored step count, the rifle it handles, the Space
// test key and the picker volume that the panel switches on.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "armory/weapons_upgras_handler.h"
#include "armory_fixture.h"
#include "armory_paths.h"
#include "platform/ui/label.h"

namespace longshot::testing {
namespace {

using namespace showroom;

// The names serve as path parts for the board's tracks and for the panel's rows. Their order
// follows the selection number, which starts at 1: index 0 is Damage, selection 1, and index 3 is
// Zoom, selection 4.
const char* const kTracks[] = {"Damage", "Range", "Stability", "Zoom"};

// Unlike the rifle shop's fixture, this one opens no scene by itself. The board reads and resets
// stored keys when it starts, so each test first stores what it needs and then opens the barracks.
class Upgrades : public ::testing::Test {
protected:
    WeaponsUpgrasHandler& board() { return world_.component<WeaponsUpgrasHandler>(kBoard); }
    void openPanel() {
        world_.tap(kUpgrade);
        world_.seconds(0.5);
        ASSERT_TRUE(world_.shown(kUpgradePanel));
    }
    bool stepShown(const char* track, int step) {
        return world_.shown(boardTrack(track) + "/Steps/Step" + std::to_string(step));
    }
    // Compares x and y only, so a difference in depth between the box and the track's point does
    // not count.
    float boxDistanceTo(const char* track) {
        const glm::vec3 box = world_.object(std::string(kBoard) + "/SelectionBox").position();
        const glm::vec3 point = world_.object(boardTrack(track) + "/Point").position();
        return glm::distance(glm::vec2(box), glm::vec2(point));
    }

    ArmoryWorld world_;
};

TEST_F(Upgrades, TheStartResetsDamageAndPicksTheFirstTrack) {
    // Both keys hold values the start must replace, so finding 0 and 1 afterwards shows that it
    // wrote them.
    world_.store(keys::kGun1Damage, 3);
    world_.store(keys::kUpgradeSelectedGun, 4);
    world_.open("barracks");
    EXPECT_EQ(world_.stored(keys::kGun1Damage), 0);
    EXPECT_EQ(world_.stored(keys::kUpgradeSelectedGun), 1);
    EXPECT_EQ(board().selectedUpgrade, 1);
    EXPECT_FALSE(board().move);
}

TEST_F(Upgrades, TheBoxGlidesToThePickedTrackAndStopsWithinOneUnit) {
    world_.open("barracks");
    openPanel();
    world_.tap(track("Zoom"));
    EXPECT_EQ(board().selectedUpgrade, 4);
    // Long enough for the glide to finish; the box stops once it is close and need not land
    // exactly on the point.
    world_.seconds(2.0);
    EXPECT_FALSE(board().move);
    EXPECT_LE(boxDistanceTo("Zoom"), 1.0f);
    EXPECT_LE(board().distance, 1.0f);
    // Only the picked track, Zoom at index 3, may have its marker shown and its increase label
    // enabled.
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(world_.shown(boardTrack(kTracks[n]) + "/Marker"), n == 3) << kTracks[n];
        EXPECT_EQ(
            world_.component<Label>(std::string(kUpgradePanel) + "/" + kTracks[n] + "/Increase")
                .enabled(),
            n == 3)
            << kTracks[n];
    }
    // Picking the track the box rests on ends the glide on the next frame.
    board().ZoomButton();
    world_.frames(1);
    EXPECT_FALSE(board().move);
}

TEST_F(Upgrades, EachTrackShowsTheStepsTakenAndLeavesOtherValuesAlone) {
    world_.store(keys::kGun1Range, 2);
    world_.store(keys::kGun1Stability, 5);
    world_.store(keys::kGun1Zoom, 4);
    world_.open("barracks");
    // Steps count from 0, so a stored 2 for Range shows steps 0 and 1 and hides 2, 3 and 4.
    for (int step = 0; step < 5; ++step) {
        EXPECT_FALSE(stepShown("Damage", step)) << step;  // 0 steps: all five hidden
        EXPECT_EQ(stepShown("Range", step), step < 2) << step;
        EXPECT_TRUE(stepShown("Stability", step)) << step;  // 5 or more: untouched
        EXPECT_EQ(stepShown("Zoom", step), step < 4) << step;
    }
}

TEST_F(Upgrades, OnlyRifleOneIsHandled) {
    world_.store(keys::kGun1Zoom, 5);
    world_.open("barracks");
    // Has to come after the scene is open, because the start sets this key back to 1.
    world_.store(keys::kUpgradeSelectedGun, 2);
    // If the board still handled the track, 0 would hide all five steps; they stay as they were.
    world_.store(keys::kGun1Zoom, 0);
    world_.frames(2);
    for (int step = 0; step < 5; ++step) EXPECT_TRUE(stepShown("Zoom", step)) << step;
}

TEST_F(Upgrades, SpaceRaisesTheDamageStepOncePerPress) {
    world_.open("barracks");
    // The start has set the damage to 0, so the stored value must equal the number of presses; a
    // press counted twice would already fail in the first round.
    for (int press = 1; press <= 3; ++press) {
        ASSERT_EQ(world_.harness().gestures().key("Space"), "");
        EXPECT_EQ(world_.stored(keys::kGun1Damage), press);
    }
}

TEST(UpgradesForPlayers, SpaceIsATestKeyOnly) {
    HarnessOptions options = armoryOptions();
    // The same options as the other tests except for this switch, so it alone accounts for the key
    // having no effect.
    options.developerKeys = false;
    Harness player(options);
    ASSERT_TRUE(player.loadScene(SceneId::byName("barracks")));
    player.frames(3);
    ASSERT_EQ(player.gestures().key("Space"), "");
    EXPECT_EQ(player.store().readInt(keys::kGun1Damage), 0);
}

TEST_F(Upgrades, OpeningThePanelSwitchesOnThePickerOfTheFirstTrack) {
    world_.open("barracks");
    // Moves the selection to Zoom while the panel is closed, so that opening it has something to
    // change back.
    board().ZoomButton();
    world_.seconds(1.0);
    ASSERT_EQ(board().selectedUpgrade, 4);
    openPanel();
    EXPECT_EQ(board().selectedUpgrade, 1);
    world_.seconds(1.0);
    EXPECT_LE(boxDistanceTo("Damage"), 1.0f);
    EXPECT_TRUE(world_.shown(boardTrack("Damage") + "/Marker"));
    // Closed, the picker is off again: a later pick stays.
    world_.tap(kUpgradeBack);
    // With the picker on, the selection would return to 1; here it must still be 3 after a second.
    board().StabilityButton();
    world_.seconds(1.0);
    EXPECT_EQ(board().selectedUpgrade, 3);
}

}  // namespace
}  // namespace longshot::testing
