// The train-yard scene's 15 levels agree with their briefings: the targets the level is won
// by and the ray caster counts, who shoots back, the failure rules, the barrels, the drones and
// the boss who takes three bullets; a won level pays what its board shows, once, and writes
// only train-yard keys.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "characters/arrival_failure.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/drone.h"
#include "characters/explosive_barrel.h"
#include "characters/tough_target.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {
namespace {

// Checks the scene's levels from two sides: a table with one row a level is held against the
// components found below that level's root, and hand-written tests act a level out. Those tests
// fire no rifle; they set `dead`, `health` or a position on a component, run frames so that the
// rules react, and read the outcome from the static GeneralFields, the store and the scene. Both
// kinds start with TrainYard::play(), which clears the flags, stores the level's number and loads
// the scene, so it must come before any lookup.
struct LevelTable {
    int level;
    int targets;          // what the level is won by
    const char* arrival;  // who loses the level by arriving, or ""
    int barrels;          // explosive barrels
    int drones;
    int toughHits;  // hits the sturdiest target takes
    int protectedPersons;
    bool returnFire;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in LevelTable's namespace; a
// failing case then prints its parameter as "level 7" instead of the struct's raw bytes.
void PrintTo(const LevelTable& level, std::ostream* out) {
    *out << "level " << level.level;
}

// Rows become test cases by position, and GoogleTest numbers them from 0: the case ending in /6 is
// level 7, with one target, the arriving Truck and one barrel. The length 15 is repeated in the
// loop over the level roots below.
constexpr std::array<LevelTable, 15> kLevels = {{
    {1, 1, "", 0, 0, 1, 0, false},
    {2, 2, "", 0, 0, 1, 0, true},
    {3, 2, "", 0, 0, 1, 0, true},
    {4, 1, "", 0, 0, 1, 0, false},
    {5, 1, "Expert", 0, 0, 1, 0, false},
    {6, 1, "Terrorist", 0, 0, 1, 1, false},
    {7, 1, "Truck", 1, 0, 1, 0, false},
    {8, 3, "", 0, 3, 1, 0, false},
    {9, 3, "", 0, 0, 1, 0, true},
    {10, 1, "Mechanic", 0, 0, 1, 0, false},
    {11, 1, "", 0, 0, 1, 0, false},
    {12, 1, "Soldier", 0, 0, 1, 0, false},
    {13, 2, "", 1, 0, 1, 0, false},
    {14, 2, "", 0, 0, 1, 0, true},
    {15, 1, "", 0, 0, 3, 0, false},
}};

// Walks depth first, an object before its children, and appends to `found` without clearing it.
// Hidden objects count too.
template <typename T>
void collect(Object& root, std::vector<T*>& found) {
    if (T* component = root.get<T>()) found.push_back(component);
    for (std::size_t i = 0; i < root.childCount(); ++i) collect(*root.child(i), found);
}

// Has no GoogleTest base of its own, so that it can be joined with TestWithParam in one fixture
// and with Test in the other. Each test gets a new fixture and so its own harness.
struct TrainYard {
    TrainYard() { registerGameClasses(classRegistry()); }

    void play(int level) {
        // These flags are static and outlive a scene: a test that loses level 5 and then plays
        // level 12 would otherwise start the second level as already failed.
        GeneralFields::complete = GeneralFields::fail = false;
        harness.store().writeInt(keys::kLevelNumber, level);
        ASSERT_TRUE(harness.loadScene(SceneId::byName("trainyard")));
        harness.frames(2);
    }
    Object& content(int level) {
        return *harness.scene().find("Levels/Level" + std::to_string(level));
    }
    template <typename T>
    std::vector<T*> all(int level) {
        std::vector<T*> found;
        collect(content(level), found);
        return found;
    }
    CharacterGenericHandler& handler(const std::string& path) {
        Object* found = harness.scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->get<CharacterGenericHandler>();
    }
    bool shown(const std::string& path) { return harness.scene().find(path)->shown(); }

    Harness harness;
};

struct LevelContent : TrainYard, ::testing::TestWithParam<LevelTable> {};

TEST_P(LevelContent, MatchesItsBriefing) {
    const LevelTable& row = GetParam();
    play(row.level);
    // Exactly one of the 15 level roots may be shown; the others stay in the scene, which is why
    // components are counted below one root.
    for (int other = 1; other <= 15; ++other)
        EXPECT_EQ(content(other).shown(), other == row.level) << other;

    EXPECT_EQ(static_cast<int>(all<CharacterGenericHandler>(row.level).size()), row.targets);
    // The ray caster's count is filled from two targets up: level 8 gives 3, while a level with a
    // single target leaves it at 0.
    EXPECT_EQ(Raycasting::numberOfTargets, row.targets >= 2 ? row.targets : 0);
    EXPECT_EQ(levelRules(Region::kTrainYard, row.level)->returnFireDamage > 0.0f, row.returnFire);
    EXPECT_EQ(static_cast<int>(all<DoNotKillCafcs>(row.level).size()), row.protectedPersons);
    EXPECT_EQ(static_cast<int>(all<ExplosiveBarrel>(row.level).size()), row.barrels);
    EXPECT_EQ(static_cast<int>(all<Drone>(row.level).size()), row.drones);
    // A drone has to be a target itself. In level 8 this makes the three drones the same objects
    // as the three targets counted above.
    for (Drone* drone : all<Drone>(row.level))
        EXPECT_NE(drone->object().get<CharacterGenericHandler>(), nullptr);

    const std::vector<ToughTarget*> tough = all<ToughTarget>(row.level);
    // Having no ToughTarget counts as one hit, so such a level's row says 1; level 15 has the
    // component and says 3.
    EXPECT_EQ(tough.empty() ? 1 : tough.front()->hits, row.toughHits);

    const std::vector<ArrivalFailure*> arrivals = all<ArrivalFailure>(row.level);
    if (*row.arrival == '\0') {
        EXPECT_TRUE(arrivals.empty());
    } else {
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals.front()->traveller->name(), row.arrival);
        // Its goal lies on the traveller's way, or the rule could never act.
        ASSERT_TRUE(arrivals.front()->destination);
        ASSERT_NE(arrivals.front()->traveller->get<BezierMover>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(TrainYardLevels, LevelContent, ::testing::ValuesIn(kLevels));

struct TrainYardPlay : TrainYard, ::testing::Test {};

TEST_F(TrainYardPlay, AWonLevelPaysOnceUnlocksTheNextAndWritesNoChapterOneKey) {
    harness.store().writeInt(keys::kCash, 0);
    play(3);
    for (CharacterGenericHandler* target : all<CharacterGenericHandler>(3)) target->dead = true;
    harness.seconds(4.0);
    ASSERT_TRUE(GeneralFields::complete);
    EXPECT_TRUE(shown("Canvas/CompletePanel"));
    EXPECT_EQ(harness.store().readInt(keys::kCash), 1400);
    EXPECT_EQ(harness.store().readInt(keys::kGold), 150);
    EXPECT_EQ(harness.store().readInt(keys::kXp), 15);
    EXPECT_EQ(harness.store().readInt(keys::trainyardLevel(4)), 1);
    // Completes the level a second time by hand; if that paid again, the cash would be 2800.
    harness.scene().find("GameController")->get<General>()->CompleteFunction();
    EXPECT_EQ(harness.store().readInt(keys::kCash), 1400);

    for (std::string_view key : {keys::kNextMission, keys::kCurrentMission, keys::kContinueButton})
        EXPECT_FALSE(harness.store().hasKey(key)) << key;
    for (int slot = 2; slot <= 21; ++slot)
        EXPECT_FALSE(harness.store().hasKey(keys::missionSlot(slot))) << slot;

    harness.scene().find("Canvas/CompletePanel/Next")->get<Button>()->tap();
    harness.frames(1);
    EXPECT_EQ(harness.store().readInt(keys::kLevelNumber), 4);
    EXPECT_EQ(harness.scene().name(), "Station");
}

// The doubled reward is paid once: after its advert its button stays off, as it is while no
// advert is ready, and says how long the next one is.
TEST_F(TrainYardPlay, TheDoubledRewardsButtonIsOffAfterItsAdvert) {
    constexpr const char* kDouble = "Canvas/CompletePanel/Double";
    play(3);
    for (CharacterGenericHandler* target : all<CharacterGenericHandler>(3)) target->dead = true;
    harness.seconds(4.0);
    ASSERT_TRUE(shown("Canvas/CompletePanel"));
    const auto on = [&] { return harness.scene().find(kDouble)->get<Button>()->interactable; };
    EXPECT_TRUE(on());
    ASSERT_EQ(harness.gestures().tap(kDouble), "");
    // The win paid 1400 and the advert adds twice that, 2800, which makes 4200.
    EXPECT_EQ(harness.store().readInt(keys::kCash), 1400 * 3);
    harness.frames(1);
    EXPECT_FALSE(on());
    harness.frames(2, 200.0);  // the advert's cooldown long over
    EXPECT_FALSE(on()) << "paid once";
    ASSERT_EQ(harness.gestures().tap(kDouble), "");
    EXPECT_EQ(harness.store().readInt(keys::kCash), 1400 * 3);
    EXPECT_EQ(harness.adverts().count(LocalAdvertising::Request::Rewarded), 1);
}

// The HUD chip and the contract card name the played level as its board does.
TEST_F(TrainYardPlay, TheObjectiveChipAndContractCardCarryTheLevelsBoardTexts) {
    auto labelText = [this](const std::string& path) {
        return harness.scene().find(path)->get<Label>()->text;
    };
    play(1);
    EXPECT_EQ(labelText("Canvas/Briefing/Heading"), "THE <color=orange>SNIPER</color>");
    EXPECT_EQ(labelText("Canvas/Objective/Text"),
              "<color=orange>SHOOT THE SNIPER</color> BEFORE HE SEES YOU...");
    EXPECT_EQ(labelText("Canvas/Briefing/Rule"), labelText("Canvas/Objective/Text"));
    // The chip says 1 although Raycasting::numberOfTargets is 0 in a level with one target, so the
    // two numbers cannot stand in for each other.
    EXPECT_EQ(labelText("Canvas/Objective/Left"), "TARGETS LEFT 1");
    play(15);
    EXPECT_EQ(labelText("Canvas/Briefing/Heading"), "THE <color=orange>BOSS</color>");
    EXPECT_EQ(labelText("Canvas/Objective/Text"), "KILL <color=orange>THE BOSS</color>");
}

TEST_F(TrainYardPlay, PlayingALevelAgainCostsWhatItsBoardAsks) {
    play(2);
    // Playing again costs 2: 3 becomes 1, and the second request finds 1, less than the price, and
    // leaves it.
    harness.store().writeInt(keys::kEnergy, 3);
    General& general = *harness.scene().find("GameController")->get<General>();
    general.StartNextMission();
    harness.frames(2);
    EXPECT_EQ(harness.store().readInt(keys::kEnergy), 1);
    EXPECT_EQ(harness.scene().name(), "trainyard");
    // Looked up again, since `general` belongs to the scene that the first request replaced.
    harness.scene().find("GameController")->get<General>()->StartNextMission();
    harness.frames(1);
    EXPECT_EQ(harness.store().readInt(keys::kEnergy), 1);  // one point is not enough
}

TEST_F(TrainYardPlay, ArrivingLosesTheLevelUnlessTheTravellerIsDead) {
    play(5);
    Object& expert = *harness.scene().find("Levels/Level5/Expert");
    // Placed by hand from here on: standing, his mover off.
    handler("Levels/Level5/Expert").releventState = "idle";
    // A running mover would carry him off the spot set by hand before the rule looks at him.
    expert.get<BezierMover>()->setEnabled(false);
    const glm::vec3 goal = harness.scene().find("Levels/Level5/ExpertGoal")->position();
    expert.setPosition(goal + glm::vec3(3.0f, 0.0f, 0.0f));
    harness.frames(1);
    EXPECT_FALSE(GeneralFields::fail);
    expert.setPosition(goal);
    harness.frames(1);
    EXPECT_TRUE(GeneralFields::fail);

    play(12);
    Object& soldier = *harness.scene().find("Levels/Level12/Soldier");
    soldier.get<BezierMover>()->setEnabled(false);
    handler("Levels/Level12/Soldier").dead = true;
    // His death gets a frame of its own before he is put on the goal, so that he arrives already
    // dead.
    harness.frames(1);
    soldier.setPosition(harness.scene().find("Levels/Level12/SoldierGoal")->position());
    harness.frames(1);
    EXPECT_FALSE(GeneralFields::fail);
}

// Level 7 has a single handler, the barrel's, so the barrel is the target: shooting it both stops
// the truck and wins the level.
TEST_F(TrainYardPlay, TheTruckStopsWhenItsBarrelIsShot) {
    play(7);
    BezierMover& truck = *harness.scene().find("Levels/Level7/Truck")->get<BezierMover>();
    ASSERT_TRUE(truck.enabled());
    handler("Levels/Level7/Truck/Barrel").health = 0.0f;
    harness.frames(3);
    EXPECT_FALSE(truck.enabled());
    EXPECT_FALSE(shown("Levels/Level7/Truck/Barrel"));
    truck.object().setPosition(harness.scene().find("Levels/Level7/TruckGoal")->position());
    harness.frames(1);
    EXPECT_FALSE(GeneralFields::fail);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(TrainYardPlay, TheBarrelOnTheTrainTakesItsGuardWithIt) {
    play(13);
    // The guard is not touched here. The level has two targets, so it can be complete only if the
    // blast kills him as well.
    handler("Levels/Level13/Bomb").dead = true;
    harness.frames(3);
    EXPECT_TRUE(handler("Levels/Level13/Guard").dead);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(TrainYardPlay, TheBossFallsToTheThirdBullet) {
    play(15);
    CharacterGenericHandler& boss = handler("Levels/Level15/Boss");
    for (int hit = 1; hit <= 2; ++hit) {
        // Each bullet is a drop of 100 in health, followed by two frames, so that the drops reach
        // the game one by one and not as a single drop of 300.
        boss.health -= 100.0f;
        harness.frames(2);
        EXPECT_FALSE(boss.dead) << hit;
        EXPECT_TRUE(boss.object().shown()) << hit;
    }
    boss.health -= 100.0f;
    harness.frames(2);
    EXPECT_TRUE(boss.dead);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(TrainYardPlay, ShootingTheShieldLosesTheLevelAndItsPanelLeadsBackToTheBoard) {
    play(6);
    harness.scene().find("Levels/Level6/Hostage")->get<DoNotKillCafcs>()->dead = true;
    harness.frames(2);
    EXPECT_TRUE(GeneralFields::fail);
    harness.seconds(4.0);
    ASSERT_TRUE(shown("Canvas/FailedPanel"));
    harness.scene().find("Canvas/FailedPanel/Board")->get<Button>()->tap();
    harness.frames(1);
    EXPECT_EQ(harness.scene().name(), "Station");
    // Going back to the board leaves the stored level at 6, unlike the Next button, which stores
    // the following level.
    EXPECT_EQ(harness.store().readInt(keys::kLevelNumber), 6);
}

}  // namespace
}  // namespace longshot
