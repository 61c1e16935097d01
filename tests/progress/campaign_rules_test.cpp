// Every campaign row's numbers against the game's own tables: chapter one's targets, return
// fire, destination rules, pay and unlocks; the region boards' rewards, requirements and shown
// requirement texts; the regions' mission rules; and the level a scene plays.
#include "progress/campaign_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/core/world.h"
#include "progress/keys.h"
#include "progress/mission_campaign.h"

namespace longshot {
namespace {

// Holds a literal copy of the campaign tables and compares the rows from campaignOf and levelRules
// with it, so a changed rule needs a matching change here. For the regions, expectBoard checks
// what a board shows and pays, and expectRegionMissions how its missions play and what they
// unlock. The later tests go through a ProgressStore: recordWin writes unlock keys, regionOpen
// reads them, and playedLevel joins the scene's marker with a stored level number. Levels count
// from 1, so the arrays are read at level minus one.
TEST(CampaignRules, ChapterOneMissions) {
    // Holds what varies from mission to mission; values shared by all 21, such as the pay, are
    // written out in the loop. The next mission is listed because it follows no formula: mission
    // 10 leads to 8 and mission 21 to 1.
    struct Mission {
        int targets;
        float returnFire;
        Arrival arrival;
        float reach;
        int next;
    };
    constexpr Arrival kNone = Arrival::kNothing, kEscape = Arrival::kEscapes,
                      kFire = Arrival::kOpensFire;
    // Missions 4 and 11 have the crate rule instead of a destination rule.
    constexpr std::array<Mission, 21> kMissions = {{
        {0, 0, kEscape, 1, 2},  {0, 0, kEscape, 1, 3},  {3, 15, kFire, 1, 4},
        {0, 0, kNone, 1, 5},    {0, 0, kEscape, 1, 6},  {3, 15, kEscape, 3, 7},
        {2, 15, kEscape, 1, 8}, {3, 15, kFire, 1, 9},   {0, 0, kEscape, 1, 10},
        {3, 15, kFire, 1, 8},   {0, 0, kNone, 1, 6},    {2, 15, kNone, 1, 2},
        {3, 15, kFire, 1, 9},   {2, 15, kEscape, 2, 1}, {2, 0, kEscape, 2, 3},
        {2, 15, kNone, 1, 7},   {4, 15, kNone, 1, 5},   {5, 15, kNone, 1, 4},
        {3, 15, kNone, 1, 10},  {3, 52, kNone, 1, 1},   {2, 15, kNone, 1, 1},
    }};
    const Campaign& chapterOne = campaignOf(Region::kChapterOne);
    // Must stop the test on a mismatch: the loop reads both tables by number and dereferences
    // levelRules without a check, and that is null for a level that does not exist.
    ASSERT_EQ(chapterOne.levels.size(), kMissions.size());
    for (int m = 1; m <= 21; ++m) {
        const Mission& want = kMissions[m - 1];
        const LevelRules& row = *levelRules(Region::kChapterOne, m);
        EXPECT_EQ(row.number, m);
        EXPECT_EQ(row.startingTargets, want.targets) << m;
        EXPECT_FLOAT_EQ(row.returnFireDamage, want.returnFire) << m;
        EXPECT_EQ(row.arrival.what, want.arrival) << m;
        // With no arrival rule the radius has no meaning, so the 1 in those rows is a filler and
        // is not compared.
        if (want.arrival != kNone) {
            EXPECT_FLOAT_EQ(row.arrival.radius, want.reach) << m;
        }
        EXPECT_EQ(row.arrival.stopsAnimation, m == 6) << m;
        // Mission 14 settles into one animation and mission 15 into another; all the others must
        // name none.
        EXPECT_EQ(row.arrival.settlesInto, m == 14 ? "rifleidle" : m == 15 ? "idle" : "") << m;
        EXPECT_EQ(row.crateTargetRuns, m == 4 || m == 11) << m;
        EXPECT_FLOAT_EQ(row.unarmedRunSpeed, m == 15 ? 3.0f : 2.0f) << m;
        EXPECT_EQ(row.tutorial, m == 1) << m;
        EXPECT_EQ(row.win, WinRule::kListedTargets) << m;
        EXPECT_EQ(row.energyCost, 1) << m;
        EXPECT_EQ(row.pay.cash, 250);
        EXPECT_EQ(row.pay.gold, 100);
        EXPECT_EQ(row.pay.xp, 15);
        EXPECT_EQ(row.pay.headshotCash, 100);
        EXPECT_EQ(row.pay.headshotGold, 10);
        // What a win unlocks and what it offers next are separate: mission 10 unlocks 11 but
        // offers 8. The unlock stops at 21, so the last mission names itself.
        EXPECT_EQ(row.unlocks[0], std::min(m + 1, 21)) << m;
        EXPECT_EQ(row.nextLevel, want.next) << m;
        EXPECT_FALSE(row.name.empty()) << m;
    }
    EXPECT_EQ(chapterOne.next, NextLevelOffer::kMainMenuStartsIt);
    EXPECT_EQ(chapterOne.levelKey, keys::kCurrentMission);
}

// The shown texts and the numbers enforced are separate fields because they can differ: level 4 of
// the destroyed city shows an energy of 3 and spends 1.
struct BoardRow {
    int cash, gold;
    const char* energyShown;
    int energyCost;
    const char* xpShown;
    int xpLevel;
    int tier;
};

// ASSERT_EQ needs a function returning void and, when it fails, leaves this helper alone; the
// calling test goes on to its other checks. The title in the messages tells which board a failure
// belongs to.
void expectBoard(Region region, std::span<const BoardRow> want, const char* title) {
    const Campaign& campaign = campaignOf(region);
    EXPECT_EQ(campaign.title, title);
    ASSERT_EQ(campaign.levels.size(), want.size()) << title;
    const std::string count = std::to_string(want.size());
    for (int level = 1; level <= static_cast<int>(want.size()); ++level) {
        const BoardRow& w = want[level - 1];
        const LevelRules& row = *levelRules(region, level);
        EXPECT_EQ(row.number, level);
        EXPECT_EQ(row.pay.cash, w.cash) << title << " " << level;
        EXPECT_EQ(row.pay.gold, w.gold) << title << " " << level;
        EXPECT_EQ(row.energyRequired, w.energyShown) << title << " " << level;
        EXPECT_EQ(row.energyCost, w.energyCost) << title << " " << level;
        EXPECT_EQ(row.xpRequired, w.xpShown) << title << " " << level;
        EXPECT_EQ(row.xpLevelRequired, w.xpLevel) << title << " " << level;
        EXPECT_EQ(row.rifleTier, w.tier) << title << " " << level;
        // The board's counter is a finished text, such as "3 / 15" for the third train yard level,
        // so adding a level to a region changes this text in each of its rows.
        EXPECT_EQ(row.numberOfLevels, std::to_string(level) + " / " + count);
        const std::string tierShown =
            "TIER <color=orange>" + std::to_string(w.tier) + "</color> WEAPON";
        // The comparison is exact, markup included. Level 4 of the train yard has its own case
        // because its text begins with CTIER where the others begin with TIER.
        EXPECT_EQ(row.weaponRequired,
                  region == Region::kTrainYard && level == 4 ? "C" + tierShown : tierShown);
    }
}

// What every region level's row shares: won once every target of its content is dead, nothing
// done on arrival, 15 experience and no headshot bonus; those in `shootingBack` hit for 15.
// Each win opens the level after it up to `lastUnlock` (past the last level: the next region)
// and offers the next level, the last one itself.
void expectRegionMissions(Region region, std::span<const int> targets,
                          std::initializer_list<int> shootingBack, int lastUnlock) {
    const Campaign& campaign = campaignOf(region);
    const int levels = static_cast<int>(campaign.levels.size());
    ASSERT_EQ(targets.size(), campaign.levels.size()) << campaign.title;
    for (int level = 1; level <= levels; ++level) {
        const LevelRules& row = *levelRules(region, level);
        // The list holds level numbers counted from 1, not indexes into the targets.
        const bool shootsBack =
            std::find(shootingBack.begin(), shootingBack.end(), level) != shootingBack.end();
        EXPECT_EQ(row.startingTargets, targets[level - 1]) << level;
        EXPECT_FLOAT_EQ(row.returnFireDamage, shootsBack ? 15.0f : 0.0f) << level;
        EXPECT_EQ(row.arrival.what, Arrival::kNothing) << level;
        EXPECT_EQ(row.win, WinRule::kEveryTargetInContent) << level;
        EXPECT_EQ(row.pay.xp, 15) << level;
        EXPECT_EQ(row.pay.headshotCash + row.pay.headshotGold, 0) << level;
        // An unlock of 0 stands for none. In the train yard, with 15 levels and a last unlock of
        // 16, level 14 opens 15 and level 15 opens 16, although the next level offered after 15 is
        // 15 again.
        EXPECT_EQ(row.unlocks[0], level < lastUnlock ? level + 1 : 0) << level;
        EXPECT_EQ(row.unlocks[1], 0) << level;
        EXPECT_EQ(row.nextLevel, std::min(level + 1, levels)) << level;
        EXPECT_FALSE(row.tutorial || row.crateTargetRuns) << level;
    }
    EXPECT_EQ(campaign.next, NextLevelOffer::kItsBoardOffersIt);
    // The regions share this one key for the stored level, while chapter one has its own. The
    // number alone therefore does not say which region is being played; the scene's marker does.
    EXPECT_EQ(campaign.levelKey, keys::kLevelNumber);
}

TEST(CampaignRules, TheTrainYardBoardAndMissions) {
    // Cash rises by 200 and gold by 25 a level, so level 15 pays 1000 + 14 * 200 = 3800 and 100 +
    // 14 * 25 = 450. The rifle tier steps up at levels 6 and 11.
    constexpr std::array<BoardRow, 15> kBoard = {{
        {1000, 100, "2", 2, "1", 1, 1},
        {1200, 125, "2", 2, "1", 1, 1},
        {1400, 150, "2", 2, "2", 2, 1},
        {1600, 175, "2", 2, "2", 2, 1},
        {1800, 200, "2", 2, "2", 2, 1},
        {2000, 225, "2", 2, "2", 2, 2},
        {2200, 250, "2", 2, "2", 2, 2},
        {2400, 275, "2", 2, "2", 2, 2},
        {2600, 300, "2", 2, "2", 2, 2},
        {2800, 325, "2", 2, "2", 2, 2},
        {3000, 350, "2", 2, "2", 2, 3},
        {3200, 375, "2", 2, "2", 2, 3},
        {3400, 400, "2", 2, "2", 2, 3},
        {3600, 425, "2", 2, "2", 2, 3},
        {3800, 450, "2", 2, "2", 2, 3},
    }};
    expectBoard(Region::kTrainYard, kBoard, "TRAIN YARD");
    // The levels with two or three targets, and those that shoot back; the last opens the ship.
    constexpr std::array<int, 15> kTargets = {0, 2, 2, 0, 0, 0, 0, 3, 3, 0, 0, 0, 2, 2, 0};
    expectRegionMissions(Region::kTrainYard, kTargets, {2, 3, 9, 14}, 16);
    const Campaign& yard = campaignOf(Region::kTrainYard);
    EXPECT_EQ(yard.unlockPrefix, keys::kTrainyardLevelPrefix);
    EXPECT_EQ(yard.missionScene, 6);
    EXPECT_EQ(yard.loadingScene, 5);
}

TEST(CampaignRules, TheShipAndTheDestroyedCityBoards) {
    // Ship level 3 shows "4" and requires level 2.
    constexpr std::array<BoardRow, 10> kShip = {{
        {1350, 4, "1", 1, "4", 4, 2},
        {1450, 4, "1", 1, "4", 4, 2},
        {1550, 4, "1", 1, "4", 2, 2},
        {1650, 4, "1", 1, "4", 4, 2},
        {1750, 4, "1", 1, "5", 5, 2},
        {1850, 4, "1", 1, "5", 5, 2},
        {2000, 5, "1", 1, "5", 5, 2},
        {2200, 5, "1", 1, "6", 6, 2},
        {2400, 5, "1", 1, "6", 6, 2},
        {3000, 7, "1", 1, "6", 6, 2},
    }};
    expectBoard(Region::kShip, kShip, "VODIV UVOZUDU");
    // The city's energy labels show 2 or 3; a start spends 1.
    constexpr std::array<BoardRow, 9> kCity = {{
        {3500, 3, "2", 1, "6", 6, 3},
        {3800, 4, "2", 1, "6", 6, 3},
        {4000, 4, "2", 1, "6", 6, 3},
        {4200, 5, "3", 1, "6", 6, 3},
        {4500, 4, "2", 1, "6", 6, 3},
        {4800, 5, "2", 1, "7", 7, 3},
        {5000, 5, "2", 1, "7", 7, 3},
        {5200, 5, "2", 1, "7", 7, 3},
        {4800, 5, "2", 1, "7", 7, 3},
    }};
    expectBoard(Region::kDestroyedCity, kCity, "PATGONIAN CAMP");
    EXPECT_EQ(campaignOf(Region::kShip).unlockPrefix, keys::kShipLevelPrefix);
    EXPECT_EQ(campaignOf(Region::kDestroyedCity).unlockPrefix, keys::kZombieLevelPrefix);
    EXPECT_EQ(campaignOf(Region::kAbandonedCity).title, "ABANDONED CITY");
    // This region has a title but no levels, so code that takes a campaign's last level must not
    // be given it. The loops below that record wins name only regions with levels.
    EXPECT_TRUE(campaignOf(Region::kAbandonedCity).levels.empty());
}

TEST(CampaignRules, TheShipsMissions) {
    // The targets the ray caster counts, where two or more: the bullet takes the captain and
    // the sniper on the crane, who alone shoots back. The last level opens the destroyed city.
    constexpr std::array<int, 10> kTargets = {2, 0, 6, 3, 0, 4, 3, 2, 2, 3};
    // 11 is one past the ship's ten levels; the win of level 10 writes it, and the destroyed city
    // waits for that key. Level 5 shoots back although its target count is 0.
    expectRegionMissions(Region::kShip, kTargets, {5}, 11);
    const Campaign& ship = campaignOf(Region::kShip);
    EXPECT_EQ(ship.sceneMarker, "ship");
    EXPECT_EQ(ship.missionScene, 13);
    EXPECT_EQ(ship.loadingScene, 12);
}

TEST(CampaignRules, TheDestroyedCitysMissions) {
    // The zombies of a level, and its fuel barrels, where there are several to count: the
    // bullet takes the lone zombie of level 2 and the boss. Nobody shoots back, and the last
    // level opens nothing.
    constexpr std::array<int, 9> kTargets = {3, 0, 3, 2, 6, 4, 4, 8, 0};
    // Passing 9, the last level's own number, makes the unlock expected of level 9 zero. The empty
    // list makes the expected return fire zero for all nine levels.
    expectRegionMissions(Region::kDestroyedCity, kTargets, {}, 9);
    const Campaign& city = campaignOf(Region::kDestroyedCity);
    EXPECT_EQ(city.sceneMarker, "destroyedcity");
    EXPECT_EQ(city.missionScene, 15);
    EXPECT_EQ(city.loadingScene, 14);
}

TEST(CampaignRules, EachRegionOpensWithTheCampaignBeforeItWon) {
    struct Case {
        Region region;
        std::string key;  // empty: always open
    };
    // Each key is numbered one past the level whose win writes it: mission 15 unlocks slot 16,
    // train yard level 15 unlocks 16 and ship level 10 unlocks 11. Adding levels to a region moves
    // the number the next one waits for.
    const Case cases[] = {{Region::kTrainYard, keys::missionSlot(16)},
                          {Region::kShip, keys::trainyardLevel(16)},
                          {Region::kDestroyedCity, keys::shipLevel(11)},
                          {Region::kAbandonedCity, ""}};
    for (const Case& c : cases) {
        // A fresh store for each case, so a key written for one region cannot open the next. While
        // it is empty, just the region without a key may be open.
        ProgressStore store;
        EXPECT_EQ(regionOpen(store, c.region), c.key.empty()) << c.key;
        if (c.key.empty()) continue;
        // A stored 2 shows that the value is compared with 1; a test for any non-zero value would
        // open the region here.
        store.writeInt(c.key, 2);
        EXPECT_FALSE(regionOpen(store, c.region)) << c.key << " must be 1";
        store.writeInt(c.key, 1);
        EXPECT_TRUE(regionOpen(store, c.region)) << c.key;
    }
    // Winning a campaign's last level writes the key that opens the next region.
    for (const auto& [won, opened] : {std::pair{Region::kTrainYard, Region::kShip},
                                      std::pair{Region::kShip, Region::kDestroyedCity}}) {
        ProgressStore store;
        const Campaign& campaign = campaignOf(won);
        // Ties the two tables together: the unlock in the last row, 16 for the train yard and 11
        // for the ship, has to produce the very key regionOpen reads for the following region.
        recordWin(store, campaign, campaign.levels.back());
        EXPECT_TRUE(regionOpen(store, opened)) << campaign.title;
    }
}

// A region's win writes its own unlock keys and nothing of chapter one or another region.
TEST(CampaignRules, ARegionsWinWritesOnlyItsOwnKeys) {
    for (Region region : {Region::kTrainYard, Region::kShip, Region::kDestroyedCity}) {
        const Campaign& campaign = campaignOf(region);
        ProgressStore store;
        // All of the campaign's wins go into one store before anything is checked, so a stray key
        // from any of its levels is still there to be found.
        for (const LevelRules& row : campaign.levels) recordWin(store, campaign, row);
        for (std::string_view key :
             {keys::kNextMission, keys::kCurrentMission, keys::kContinueButton})
            EXPECT_FALSE(store.hasKey(key)) << campaign.title << " " << key;
        for (std::string_view prefix : {keys::kMissionSlotPrefix, keys::kTrainyardLevelPrefix,
                                        keys::kShipLevelPrefix, keys::kZombieLevelPrefix}) {
            // The campaign's own prefix is skipped, since its wins do write there. For the others
            // the numbers run to 22, past the highest unlock in these tables, which is chapter
            // one's 21.
            if (prefix == campaign.unlockPrefix) continue;
            for (int number = 1; number <= 22; ++number)
                EXPECT_FALSE(store.hasKey(keys::numberedKey(prefix, number)))
                    << campaign.title << " wrote " << prefix << number;
        }
    }
}

TEST(CampaignRules, TheBoardShowsRegionsOneToFourOnly) {
    EXPECT_EQ(boardRegion(0), nullptr);
    EXPECT_EQ(boardRegion(5), nullptr);
    EXPECT_EQ(boardRegion(-1), nullptr);
    // Ties the board's numbers to the enum: region 1 to 4 must equal the enum's own integer value,
    // so reordering the enum breaks the board.
    for (int region = 1; region <= 4; ++region)
        EXPECT_EQ(static_cast<int>(boardRegion(region)->region), region);
    // A level outside the table gives null, not the nearest row: the train yard has levels 1 to
    // 15, so both 0 and 16 are refused and callers have to check.
    EXPECT_EQ(levelRules(Region::kTrainYard, 0), nullptr);
    EXPECT_EQ(levelRules(Region::kTrainYard, 16), nullptr);
}

TEST(CampaignRules, ASceneMarkedForACampaignPlaysItsStoredLevel) {
    struct Case {
        const char* marker;  // nullptr: no marker
        int currentMission, levelNumber;
        Region played;
        int number;
        int startingTargets;
        int energyCost;
    };
    // The two stored numbers differ in every case, so the level played tells which key was read:
    // with 3 and 2 stored, no marker plays mission 3 and the train yard's marker plays level 2. A
    // marker that names no campaign falls back to chapter one.
    const Case cases[] = {
        {nullptr, 3, 2, Region::kChapterOne, 3, 3, 1},
        {"trainyard", 3, 2, Region::kTrainYard, 2, 2, 2},
        {"trainyard", 3, 16, Region::kTrainYard, 16, 0, 2},  // beyond the last level
        {"destroyedcity", 3, 5, Region::kDestroyedCity, 5, 6, 1},
        {"destroyedcity", 3, 10, Region::kDestroyedCity, 10, 0, 1},
        {"no such campaign", 22, 2, Region::kChapterOne, 22, 0, 1},
        {"", 8, 2, Region::kChapterOne, 8, 3, 1},
    };
    for (const Case& c : cases) {
        // Declared before the world it is provided to, so it is destroyed after it.
        ProgressStore store;
        store.writeInt(keys::kCurrentMission, c.currentMission);
        store.writeInt(keys::kLevelNumber, c.levelNumber);
        World world;
        world.provide(store);
        // A null marker creates no object at all, which is a different case from a MissionCampaign
        // whose name matches nothing.
        if (c.marker)
            world.scene().createObject("GameController").add<MissionCampaign>().campaign = c.marker;
        const PlayedLevel level = playedLevel(world.scene());
        const std::string what = c.marker ? c.marker : "no marker";
        EXPECT_EQ(level.campaign.region, c.played) << what;
        EXPECT_EQ(level.rules.number, c.number) << what;
        EXPECT_EQ(level.rules.startingTargets, c.startingTargets) << what;
        EXPECT_EQ(level.rules.energyCost, c.energyCost) << what;
        // Beyond the table the level keeps its number and its campaign's energy cost, 2 for train
        // yard level 16 and 1 for destroyed city level 10, but has no targets, pays no cash and
        // unlocks nothing.
        if (!levelRules(c.played, c.number)) {
            EXPECT_EQ(level.rules.pay.cash, 0) << what;
            EXPECT_EQ(level.rules.unlocks[0], 0) << what;
        }
    }
    // With no store there is no level number to read, and the rules come back with number 0, which
    // no real level has because they count from 1.
    World storeless;
    EXPECT_EQ(rulesOf(storeless.scene()).number, 0);
}

}  // namespace
}  // namespace longshot
