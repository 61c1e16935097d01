// The chapter-one board through taps: locks that follow the slots, the tints, the one-time
// scroll, starting with and without energy, the return with the completed panel's next button,
// and the order in which completing missions opens the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/chapter_one_board.h"
#include "front_door.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/ui_system.h"
#include "progress/campaign_rules.h"
#include "progress/chapter_one_slots.h"

namespace longshot::testing {
namespace {

using ChapterOneBoard = FrontDoor;

// The number is a position on the board, 1 to 21, and not a mission: slot 2 holds mission 7 and
// slot 7 holds mission 2. A test that means a mission has to pass the slot that mission sits in.
std::string slotPath(int slot) {
    return "Canvas/Board/Strip/Content/Slot" + std::to_string(slot);
}

// Slots tinted white; every other slot must be grey.
int whiteSlots(Scene& scene) {
    int white = 0;
    for (int slot = 1; slot <= 21; ++slot) {
        const Color color = scene.find(slotPath(slot))->get<Image>()->color;
        if (color == Color{255, 255, 255, 255}) {
            ++white;
        } else {
            // A third colour fails here and is not counted, so a caller that gets 1 back without a
            // failure knows that the other 20 slots are grey.
            EXPECT_EQ(color, (Color{150, 150, 150, 255})) << "slot " << slot;
        }
    }
    return white;
}

// The gift and its reward card are closed before the board is opened. Each tap is followed by
// kPopUpFrames, so that the transition has ended before the next tap.
TEST_F(ChapterOneBoard, AFreshStoreLocksEverySlotButTheFirst) {
    openMenu();
    harness().frames(kPopUpFrames);
    tap("Canvas/Welcome/Card/Claim");
    harness().frames(kPopUpFrames);
    tap("Canvas/Reward/Card/Ok");
    harness().frames(kPopUpFrames);
    openBoard();
    EXPECT_FALSE(shown(kMenu));
    EXPECT_TRUE(shown(kBoard));
    for (int slot = 2; slot <= 21; ++slot) EXPECT_TRUE(shown(slotPath(slot) + "/Lock")) << slot;
    EXPECT_EQ(RegionSelection::selectedMission, 1);
    EXPECT_TRUE(startEnabled());
    EXPECT_EQ(text("Canvas/Board/Details/Name"), "FINAL CALL");
    EXPECT_EQ(text("Canvas/Board/Details/Weapon"), "Tier 2 Weapon Required");
    // White marks the selected slot, not an open one. After the tap on slot 2 the count is still
    // 1, and the white slot is the locked slot 2.
    EXPECT_EQ(whiteSlots(harness().scene()), 1);

    // Mission 7 sits in slot 2: selectable and readable, not startable.
    tapSlot(2);
    EXPECT_EQ(RegionSelection::selectedMission, 7);
    // Selecting a slot is enough to store its mission as the current one, even when its lock keeps
    // the start button off.
    EXPECT_EQ(stored(keys::kCurrentMission), 7);
    EXPECT_EQ(text("Canvas/Board/Details/Name"), "INVASION");
    EXPECT_FALSE(startEnabled());
    EXPECT_EQ(whiteSlots(harness().scene()), 1);
    EXPECT_EQ(find(slotPath(2))->get<Image>()->color, (Color{255, 255, 255, 255}));

    tap("Canvas/Board/TopBar/Back");
    EXPECT_TRUE(shown(kMenu));
    EXPECT_FALSE(shown(kBoard));
}

TEST_F(ChapterOneBoard, ASlotsLockFollowsItsOwnKeyNotTheMissionNumber) {
    claimedBefore();
    store().writeInt(keys::missionSlot(2), 1);  // what completing mission 1 writes
    openMenu();
    openBoard();
    EXPECT_FALSE(shown(slotPath(2) + "/Lock"));
    EXPECT_TRUE(shown(slotPath(7) + "/Lock"));
    tapSlot(2);  // mission 7
    EXPECT_TRUE(startEnabled());
    tapSlot(7);  // mission 2
    EXPECT_EQ(RegionSelection::selectedMission, 2);
    EXPECT_FALSE(startEnabled());
    store().writeInt(keys::missionSlot(7), 1);
    harness().frames(1);
    EXPECT_TRUE(startEnabled());

    // The locks of slots not selected follow their keys too while the board stays open, each
    // way, and stand as they are while the store holds what it held.
    EXPECT_TRUE(shown(slotPath(3) + "/Lock"));
    store().writeInt(keys::missionSlot(3), 1);
    harness().frames(1);
    EXPECT_FALSE(shown(slotPath(3) + "/Lock"));
    harness().frames(3);
    EXPECT_FALSE(shown(slotPath(3) + "/Lock"));
    EXPECT_TRUE(shown(slotPath(4) + "/Lock"));
    store().writeInt(keys::missionSlot(3), 0);
    harness().frames(1);
    EXPECT_TRUE(shown(slotPath(3) + "/Lock"));
}

TEST_F(ChapterOneBoard, TheStripScrollsOnceToTheFirstSelection) {
    claimedBefore();
    // The key has to be in the store before the menu loads, because the selection and the scroll
    // are checked before the board is opened.
    store().writeInt(keys::kNextMission, 8);
    openMenu();
    ScrollBar& bar = *find("Canvas/Board/ScrollBar")->get<ScrollBar>();
    EXPECT_FLOAT_EQ(bar.value(), 0.946f);
    EXPECT_EQ(RegionSelection::selectedMission, 8);
    openBoard();
    tapSlot(14);  // mission 14, on screen, whose own position would be 1
    EXPECT_EQ(RegionSelection::selectedMission, 14);
    // The value must be the same as before the tap. A board that scrolled on each selection would
    // have moved the bar to 1 for slot 14.
    EXPECT_FLOAT_EQ(bar.value(), 0.946f);
}

// Every row of the board's slot table: the strip at the mission's first-selection position
// shows the mission's slot whole, so that it can be tapped, on every screen shape. Missions 1 to
// 15 come from "nextmission" as a returning player meets them; 16 to 21, which the menu turns
// back to 1, are set on the strip's scroll bar at their position.
TEST_F(ChapterOneBoard, TheFirstSelectionsScrollShowsItsSlotWholeOnEveryScreen) {
    struct Screen {
        const char* name;
        glm::vec2 size;
    };
    const Screen screens[] = {
        {"4:3", {1024, 768}}, {"16:9", {1280, 720}}, {"20:9", {1280, 576}}, {"21:9", {1680, 720}}};
    const auto expectSlotInView = [&](int mission) {
        const int slot = *chapterOneSlot(mission);
        for (const Screen& screen : screens) {
            harness().ui().setScreenSize(screen.size);
            const std::optional<ScreenRect> strip =
                harness().ui().screenRectOf(*find("Canvas/Board/Strip"));
            const std::optional<ScreenRect> button =
                harness().ui().screenRectOf(*find(slotPath(slot)));
            ASSERT_TRUE(strip && button);
            EXPECT_TRUE(button->min.x >= strip->min.x - 0.5f &&
                        button->max.x <= strip->max.x + 0.5f)
                << "mission " << mission << " in slot " << slot << " at " << screen.name
                << ": slot " << button->min.x << ".." << button->max.x << ", strip " << strip->min.x
                << ".." << strip->max.x;
        }
    };
    claimedBefore();
    for (int mission = 1; mission <= 15; ++mission) {
        store().writeInt(keys::kNextMission, mission);
        openMenu();
        openBoard();
        EXPECT_FLOAT_EQ(find("Canvas/Board/ScrollBar")->get<ScrollBar>()->value(),
                        *boardScrollPosition(mission));
        expectSlotInView(mission);
    }
    for (int mission = 16; mission <= 21; ++mission) {
        find("Canvas/Board/ScrollBar")->get<ScrollBar>()->setValue(*boardScrollPosition(mission));
        expectSlotInView(mission);
    }
}

TEST_F(ChapterOneBoard, StartingSpendsOneEnergyAndLoadsTheMissionThroughTheLoadingScene) {
    claimedBefore();
    // A single unit is the smallest balance that can start a mission, and spending it leaves
    // exactly 0.
    store().writeInt(keys::kEnergy, 1);
    openMenu();
    openBoard();
    tap(kStart);
    EXPECT_EQ(stored(keys::kEnergy), 0);
    // This field tells the loading scene where to go: with 2 it ends in chapter_one.
    EXPECT_EQ(MainMenuFields::leveltoload, 2);
    EXPECT_TRUE(runUntilScene("chapter_one"));
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"UI_MainMenu", "loading", "chapter_one"}));
    EXPECT_EQ(stored(keys::kCurrentMission), 1);
}

TEST_F(ChapterOneBoard, WithoutEnergyTheNoEnergyPanelShowsAndNothingLoads) {
    claimedBefore();
    store().writeInt(keys::kEnergy, 0);
    openMenu();
    openBoard();
    tap(kStart);
    harness().frames(3);
    EXPECT_TRUE(shown("Canvas/Board/NoEnergy"));
    EXPECT_EQ(stored(keys::kEnergy), 0);
    EXPECT_FALSE(shown("Canvas/MissionLoading"));
    EXPECT_EQ(harness().scene().name(), "UI_MainMenu");
    tap("Canvas/Board/NoEnergy/Card/Ok");
    EXPECT_FALSE(shown("Canvas/Board/NoEnergy"));
}

// The no-energy panel offers energy for an advert, once a cooldown, and the board's energy shop.
TEST_F(ChapterOneBoard, TheNoEnergyPanelOffersAnAdvertsEnergyAndTheShop) {
    constexpr const char* kCard = "Canvas/Board/NoEnergy/Card/";
    claimedBefore();
    store().writeInt(keys::kEnergy, 0);
    openMenu();
    openBoard();
    tap(kStart);
    harness().frames(1);
    ASSERT_TRUE(shown("Canvas/Board/NoEnergy"));
    tap(std::string(kCard) + "ForAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 1);
    harness().frames(1);
    EXPECT_FALSE(find(std::string(kCard) + "ForAdvert")->get<Button>()->interactable);
    EXPECT_EQ(text(std::string(kCard) + "AdvertWait"), "NEXT AD IN 2:00");
    tap(std::string(kCard) + "ForAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 1);
    tap(std::string(kCard) + "Shop");
    harness().frames(kPopUpFrames);
    EXPECT_FALSE(shown("Canvas/Board/NoEnergy"));
    EXPECT_TRUE(shown("Canvas/Board/EnergyShop"));
}

// A tap on a locked mission says which mission opens it; an open one says nothing.
TEST_F(ChapterOneBoard, ALockedMissionSaysWhatOpensIt) {
    claimedBefore();
    store().writeInt(keys::missionSlot(2), 1);  // mission 1 won: mission 7 is open
    openMenu();
    openBoard();
    tapSlot(2);
    EXPECT_FALSE(shown("Canvas/Notice"));
    const struct {
        int slot;
        const char* said;
    } cases[] = {{7, "WIN MISSION 1 TO OPEN MISSION 2"},
                 {3, "WIN MISSION 2 TO OPEN MISSION 5"},
                 {15, "WIN MISSION 12 TO OPEN MISSION 13"},
                 {21, "WIN MISSION 20 TO OPEN MISSION 21"}};
    for (const auto& c : cases) {
        find("Canvas/Board/ScrollBar")->get<ScrollBar>()->setValue(c.slot > 12 ? 1.0f : 0.0f);
        tapSlot(c.slot);
        EXPECT_TRUE(shown("Canvas/Notice")) << c.slot;
        EXPECT_EQ(text("Canvas/Notice/Text"), c.said);
        EXPECT_EQ(text("Canvas/Board/Details/Weapon"), "Tier 2 Weapon Required")
            << "the board's own texts stay";
    }
}

TEST_F(ChapterOneBoard, WithNoMissionSelectedTheStartButtonSpendsNothing) {
    claimedBefore();
    store().writeInt(keys::kNextMission, 0);  // as after a wipe
    store().writeInt(keys::kEnergy, 5);
    openMenu();
    EXPECT_EQ(RegionSelection::selectedMission, 0);
    openBoard();
    tap(kStart);
    harness().frames(2);
    EXPECT_EQ(stored(keys::kEnergy), 5);
    EXPECT_FALSE(shown("Canvas/MissionLoading"));
    EXPECT_FALSE(shown("Canvas/Board/NoEnergy"));
}

TEST_F(ChapterOneBoard, TheNextButtonsRequestIsConsumedAlsoWhenEnergyIsShort) {
    claimedBefore();
    store().writeInt(keys::kNextMission, 3);
    store().writeInt(keys::kContinueButton, 1);
    store().writeInt(keys::kEnergy, 0);
    GeneralFields::nextBool = true;
    openMenu();
    EXPECT_TRUE(shown(kBoard));
    EXPECT_FALSE(shown(kMenu));
    EXPECT_FALSE(GeneralFields::nextBool);
    EXPECT_EQ(stored(keys::kContinueButton), 0);
    EXPECT_TRUE(shown("Canvas/Board/NoEnergy"));
    EXPECT_FALSE(shown("Canvas/MissionLoading"));
}

TEST_F(ChapterOneBoard, TheNextButtonStartsALockedNextMissionWhenThereIsEnergy) {
    claimedBefore();
    store().writeInt(keys::kNextMission, 9);  // slot 9 is locked
    store().writeInt(keys::kContinueButton, 1);
    store().writeInt(keys::kEnergy, 3);
    GeneralFields::nextBool = true;
    openMenu();
    // The lock only holds back the button. The request starts mission 9 as the menu opens, without
    // a tap, and takes one unit: 3 becomes 2.
    EXPECT_EQ(stored(keys::kEnergy), 2);
    EXPECT_EQ(stored(keys::kContinueButton), 0);
    EXPECT_EQ(stored(keys::kCurrentMission), 9);
    EXPECT_TRUE(runUntilScene("chapter_one"));
}

TEST(ChapterOneOrder, CompletingEachMissionOpensTheSlotOfTheNext) {
    // Completing missions in order opens every mission in turn, 13 and 14 included.
    const Campaign& chapterOne = campaignOf(Region::kChapterOne);
    ProgressStore store;
    for (int mission = 1; mission <= 21; ++mission) {
        const int slot = *chapterOneSlot(mission);
        if (mission > 1) {
            EXPECT_EQ(store.readInt(keys::missionSlot(slot)), 1) << "mission " << mission;
        }
        const LevelRules* rules = levelRules(Region::kChapterOne, mission);
        ASSERT_NE(rules, nullptr);
        recordWin(store, chapterOne, *rules);
    }
    // The write of slot N + 1 stays: completing mission 1 opens slot 2 (mission 7) too.
    struct Case {
        int mission;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{1, {"mission2", "mission7"}}, Case{12, {"mission13", "mission15"}},
                          Case{13, {"mission14"}}, Case{21, {"mission21"}}}) {
        ProgressStore won;
        recordWin(won, chapterOne, *levelRules(Region::kChapterOne, c.mission));
        for (int slot = 2; slot <= 21; ++slot) {
            const std::string key = keys::missionSlot(slot);
            const bool opened = std::ranges::find(c.opened, key) != c.opened.end();
            EXPECT_EQ(won.readInt(key), opened ? 1 : 0) << "mission " << c.mission << ", " << key;
        }
    }
}

}  // namespace
}  // namespace longshot::testing
