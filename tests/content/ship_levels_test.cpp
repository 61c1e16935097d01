// The ship scene's 10 levels agree with their briefings: the targets each is won by and the ray
// caster counts, the man who may be shot besides, who shoots back, the failure
// rules, the barrels and their chain, the crane's wire and the prisoners' guards. Walked as
// their movers walk them, the paths keep clear of the ship's solid props, lead the prisoners to
// the ladder and keep the targets in sight of the watchtower. A won level pays what its board
// shows, once, and writes only the ship's keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/arrival_failure.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/explosive_barrel.h"
#include "characters/hanging_load.h"
#include "characters/mission_completion_script.h"
#include "characters/prisoner_guard.h"
#include "level_walks.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {
namespace {

using namespace level_walks;

struct ShipLevel {
    int level;
    int targets;           // what the level is won by: the targets under its Targets
    int shootable;         // every target the rifle can hit, counted or not
    const char* arrivals;  // who loses the level by arriving, in order, or ""
    int blasts;            // explosive barrels and the reservoirs they set off
    int prisoners;
    bool wire;  // the crane's load comes down on the men beneath when its wire is shot
    bool returnFire;
};

void PrintTo(const ShipLevel& level, std::ostream* out) {
    *out << "level " << level.level;
}

std::string levelName(const ::testing::TestParamInfo<ShipLevel>& info) {
    return "Level" + std::to_string(info.param.level);
}

const ShipLevel kLevels[] = {
    {1, 2, 2, "", 0, 0, false, false},
    {2, 1, 2, "Captain", 0, 0, false, false},  // his guard may be shot
    {3, 6, 6, "", 2, 0, false, false},         // the barrels count
    {4, 3, 3, "", 0, 0, false, false},
    {5, 1, 1, "", 0, 0, false, true},
    {6, 4, 4, "", 0, 0, false, false},
    {7, 3, 3, "", 0, 0, true, false},  // the point where the wires meet counts
    {8, 2, 2, "Gunner1 Gunner2", 0, 0, false, false},
    {9, 2, 2, "", 0, 2, false, false},
    {10, 3, 3, "", 5, 0, false, false},
};

template <typename T>
std::vector<T*> all(Object& root) {
    std::vector<T*> found;
    root.collectInChildren(found);
    return found;
}

bool shootable(const Object& thing) {
    for (const Collider* collider : all<Collider>(const_cast<Object&>(thing)))
        if (!collider->trigger() &&
            (collider->object().tag == "body" || collider->object().tag == "head"))
            return true;
    return false;
}

class ShipLevelContent : public ::testing::TestWithParam<ShipLevel> {
protected:
    ShipLevelContent() : game_("ship", keys::kLevelNumber, GetParam().level) {}
    void SetUp() override { ASSERT_TRUE(game_.loaded()); }
    Object& targetsRoot() { return *game_.root().find("Targets"); }

    LoadedLevel game_;
};

TEST_P(ShipLevelContent, MatchesItsBriefing) {
    const ShipLevel& row = GetParam();
    General& general = game_.general();
    ASSERT_EQ(general.levels.size(), 10u);
    for (std::size_t i = 0; i < general.levels.size(); ++i)
        EXPECT_EQ(general.levels[i]->shown(), static_cast<int>(i) + 1 == row.level) << i + 1;

    // The completion check counts the level's Targets, and the ray caster those of them.
    ASSERT_NE(game_.root().find("Targets"), nullptr);
    const auto* check = game_.scene().find("GameController")->get<MissionCompletionScript>();
    ASSERT_EQ(check->levels.size(), 10u);
    EXPECT_EQ(check->levels[row.level - 1].get(), &targetsRoot());
    const std::vector<CharacterGenericHandler*> counted =
        all<CharacterGenericHandler>(targetsRoot());
    EXPECT_EQ(static_cast<int>(counted.size()), row.targets);
    EXPECT_EQ(Raycasting::numberOfTargets, row.targets >= 2 ? row.targets : 0);
    int canBeShot = 0;
    for (CharacterGenericHandler* target : game_.targets())
        if (shootable(target->object())) ++canBeShot;
    EXPECT_EQ(canBeShot, row.shootable);

    EXPECT_EQ(levelRules(Region::kShip, row.level)->returnFireDamage > 0.0f, row.returnFire);
    for (CharacterGenericHandler* target : game_.targets())
        if (target->characterClass == 2) {
            EXPECT_NE(target->muzzleFlash.get(), nullptr);
        }

    std::string travellers;
    for (ArrivalFailure* arrival : all<ArrivalFailure>(game_.root())) {
        travellers += (travellers.empty() ? "" : " ") + arrival->traveller->name();
        ASSERT_TRUE(arrival->destination);
        EXPECT_EQ(arrival->stopper.get(), arrival->traveller->get<CharacterGenericHandler>());
        EXPECT_TRUE(isUnder(arrival->traveller.get(), &targetsRoot())) << "a traveller counts";
    }
    EXPECT_EQ(travellers, row.arrivals);
    EXPECT_EQ(static_cast<int>(all<ExplosiveBarrel>(game_.root()).size()), row.blasts);

    EXPECT_EQ(static_cast<int>(game_.protectedPersons().size()), row.prisoners);
    const std::vector<PrisonerGuard*> guards = all<PrisonerGuard>(game_.root());
    EXPECT_EQ(static_cast<int>(guards.size()), row.prisoners);
    for (const PrisonerGuard* guard : guards) {
        EXPECT_TRUE(isUnder(&guard->guard->object(), &targetsRoot()));
        EXPECT_EQ(guard->prisoner->currentState, "hostage");
    }

    const std::vector<HangingLoad*> drops = all<HangingLoad>(game_.root());
    ASSERT_EQ(drops.size(), row.wire ? 1u : 0u);
    if (row.wire) {
        const HangingLoad& drop = *drops.front();
        EXPECT_EQ(drop.load.get(), game_.scene().find("Ship/Crane/Load"));
        EXPECT_TRUE(isUnder(&drop.joint->object(), &targetsRoot()));
        EXPECT_TRUE(shootable(drop.joint->object()));
        ASSERT_EQ(static_cast<int>(drop.beneath.size()), row.targets - 1) << "every soldier";
        for (const auto& soldier : drop.beneath) {
            EXPECT_TRUE(isUnder(&soldier->object(), &targetsRoot()));
            const glm::vec3 feet = soldier->object().position();
            EXPECT_LT(glm::distance(glm::vec2(feet.x, feet.z),
                                    glm::vec2(drop.load->position().x, drop.load->position().z)),
                      drop.crushRadius)
                << soldier->object().name() << " stands beneath it";
        }
    }
}

TEST_P(ShipLevelContent, PathsKeepClearOfSolidProps) {
    expectPathsClearOfProps(game_);
}

TEST_P(ShipLevelContent, EveryTargetIsAFairShotFromTheWatchtower) {
    expectTargetsInSight(game_);
}

TEST_P(ShipLevelContent, ProtectedPersonsReachSafetyBeforeTheirPathTurnsBack) {
    expectProtectedPersonsReachSafety(game_);
}

TEST_P(ShipLevelContent, EveryoneWhoRunsInTheChaosHasAPathToRunAlong) {
    for (Object* person : game_.walkers())
        if (canRun(*person)) {
            EXPECT_NE(waypointsOf(*person), nullptr) << person->name();
        }
}

// A traveller's walk reaches his goal, and starts well away from it: the rule can act, and not
// before the player has had his time.
TEST_P(ShipLevelContent, ArrivalGoalsLieOnTheTravellersWay) {
    for (ArrivalFailure* arrival : all<ArrivalFailure>(game_.root())) {
        Object& traveller = *arrival->traveller;
        const std::vector<glm::vec3> walk = game_.walk(traveller);
        ASSERT_FALSE(walk.empty()) << traveller.name();
        const glm::vec3 goal = arrival->destination->position();
        EXPECT_LE(closestApproach(walk, goal), arrival->radius * 0.8f) << traveller.name();
        EXPECT_GT(glm::distance(traveller.position(), goal), arrival->radius + 15.0f)
            << traveller.name();
    }
}

INSTANTIATE_TEST_SUITE_P(ShipLevels, ShipLevelContent, ::testing::ValuesIn(kLevels), levelName);

// --- Playing the levels -------------------------------------------------------------------------

class ShipPlay : public ::testing::Test {
protected:
    void play(int level) {
        game_ = std::make_unique<LoadedLevel>("ship", keys::kLevelNumber, level);
        ASSERT_TRUE(game_->loaded());
        GeneralFields::complete = GeneralFields::fail = false;
        GeneralFields::failReason.clear();
    }
    Object& find(const std::string& path) {
        Object* found = game_->scene().find("Levels/Level" + path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    CharacterGenericHandler& handler(const std::string& path) {
        return *find(path).get<CharacterGenericHandler>();
    }
    // Stands him still where he is, his own steps off.
    void standStill(const std::string& path) {
        handler(path).releventState = "idle";
        if (auto* mover = find(path).get<BezierMover>()) mover->setEnabled(false);
    }
    Harness& harness() { return game_->harness(); }
    ProgressStore& store() { return harness().store(); }

    std::unique_ptr<LoadedLevel> game_;
};

TEST_F(ShipPlay, AWonLevelPaysOnceUnlocksTheNextAndWritesOnlyTheShipsKeys) {
    struct Case {
        int level;
        int cash, gold;
    };
    for (const Case& c : {Case{1, 1350, 4}, Case{10, 3000, 7}}) {
        play(c.level);
        store().writeInt(keys::kCash, 0);
        store().writeInt(keys::kGold, 0);
        for (CharacterGenericHandler* target : game_->targets()) target->dead = true;
        harness().seconds(4.0);
        ASSERT_TRUE(GeneralFields::complete) << c.level;
        EXPECT_TRUE(game_->scene().find("Canvas/CompletePanel")->shown());
        EXPECT_EQ(store().readInt(keys::kCash), c.cash);
        EXPECT_EQ(store().readInt(keys::kGold), c.gold);
        EXPECT_EQ(store().readInt(keys::kXp), 15);
        EXPECT_EQ(store().readInt(keys::shipLevel(c.level + 1)), 1);
        game_->general().CompleteFunction();
        EXPECT_EQ(store().readInt(keys::kCash), c.cash) << "paid once";

        for (std::string_view key :
             {keys::kNextMission, keys::kCurrentMission, keys::kContinueButton})
            EXPECT_FALSE(store().hasKey(key)) << key;
        for (int n = 2; n <= 21; ++n) {
            EXPECT_FALSE(store().hasKey(keys::missionSlot(n))) << n;
            EXPECT_FALSE(store().hasKey(keys::trainyardLevel(n))) << n;
        }

        game_->scene().find("Canvas/CompletePanel/Next")->get<Button>()->tap();
        harness().frames(1);
        EXPECT_EQ(store().readInt(keys::kLevelNumber), std::min(c.level + 1, 10));
        EXPECT_EQ(harness().scene().name(), "Station");
    }
    // The last level won opens the destroyed city.
    EXPECT_TRUE(regionOpen(store(), Region::kDestroyedCity));
}

TEST_F(ShipPlay, TheHudAndTheContractCardCarryTheLevelsBoardTexts) {
    play(7);
    auto text = [this](const std::string& path) {
        return harness().scene().find(path)->get<Label>()->text;
    };
    EXPECT_EQ(text("Canvas/Briefing/Heading"), "CRANE <color=orange>ACCIDENT</color>");
    EXPECT_EQ(text("Canvas/Objective/Text"),
              "<color=orange>SHOOT</color> THE POINT WHERE <color=orange>WIRES</color> MEET !!!");
    EXPECT_EQ(text("Canvas/Objective/Left"), "TARGETS LEFT 3");
}

// Only the captain counts; his guard may be shot, and the captain at his door loses it.
TEST_F(ShipPlay, TheCaptainEnteringHisCabinLosesTheLevelAndHisGuardMayBeShot) {
    play(2);
    handler("2/CaptainsGuard").dead = true;
    harness().frames(2);
    EXPECT_FALSE(GeneralFields::fail || GeneralFields::complete);
    standStill("2/Targets/Captain");
    const glm::vec3 door = find("2/CabinDoor").position();
    find("2/Targets/Captain").setPosition(door + glm::vec3(3.0f, 0.0f, 0.0f));
    harness().frames(1);
    EXPECT_FALSE(GeneralFields::fail);
    find("2/Targets/Captain").setPosition(door);
    harness().frames(1);
    EXPECT_TRUE(GeneralFields::fail);
    EXPECT_EQ(GeneralFields::failReason, "TARGET ESCAPED");

    play(2);
    handler("2/Targets/Captain").dead = true;
    harness().frames(2);
    EXPECT_TRUE(GeneralFields::complete) << "his guard does not count";
}

TEST_F(ShipPlay, ABarrelsBlastKillsTheGuardsBesideItAndNoOthers) {
    play(3);
    handler("3/Targets/Barrel1").dead = true;
    harness().frames(3);
    EXPECT_TRUE(handler("3/Targets/Guard1").dead);
    EXPECT_TRUE(handler("3/Targets/Guard2").dead);
    EXPECT_FALSE(handler("3/Targets/Guard3").dead) << "far off on the other walkway";
    EXPECT_FALSE(GeneralFields::complete);
    // The walking two at the second barrel.
    const glm::vec3 barrel = find("3/Targets/Barrel2").position();
    for (const char* guard : {"3/Targets/Guard3", "3/Targets/Guard4"}) {
        standStill(guard);
        find(guard).setPosition(barrel + glm::vec3(-2.0f, 0.0f, -0.4f));
    }
    handler("3/Targets/Barrel2").dead = true;
    harness().frames(3);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(ShipPlay, TheSniperOnTheCraneShootsBackAfterADelay) {
    play(5);
    Player_Controller::chaosNow = true;
    harness().seconds(3.5);
    EXPECT_FLOAT_EQ(game_->general().health, 100.0f) << "not at once";
    harness().seconds(1.0);
    EXPECT_FLOAT_EQ(game_->general().health, 85.0f);
    harness().seconds(30.0);
    EXPECT_TRUE(game_->scene().find("Canvas/FailedPanel")->shown());
    EXPECT_EQ(GeneralFields::failReason, "YOU WERE SHOT");
}

// Shot where the wires meet, the container falls and crushes whoever stands beneath it; one who
// has stepped aside lives, and the level waits for him.
TEST_F(ShipPlay, TheWireDropsTheContainerOnTheSoldiersBeneath) {
    play(7);
    Object& load = *game_->scene().find("Ship/Crane/Load");
    const float hanging = load.position().y;
    harness().seconds(3.0);
    EXPECT_FLOAT_EQ(load.position().y, hanging) << "it hangs until the wire is shot";
    standStill("7/Targets/Soldier2");
    find("7/Targets/Soldier2").setPosition(load.position() + glm::vec3(5.0f, 0.0f, 0.0f));
    handler("7/Targets/WireJoint").dead = true;
    harness().seconds(3.0);
    const HangingLoad& drop = *find("7/CraneDrop").get<HangingLoad>();
    EXPECT_TRUE(drop.landed);
    EXPECT_FLOAT_EQ(load.position().y, drop.restHeight);
    EXPECT_TRUE(handler("7/Targets/Soldier1").dead);
    EXPECT_FALSE(handler("7/Targets/Soldier2").dead);
    EXPECT_FALSE(GeneralFields::complete);
    handler("7/Targets/Soldier2").dead = true;
    harness().frames(2);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(ShipPlay, AGunnerBoardingTheHelicopterLosesTheLevelUnlessHeIsDead) {
    play(8);
    standStill("8/Targets/Gunner1");
    handler("8/Targets/Gunner1").dead = true;
    harness().frames(2);
    find("8/Targets/Gunner1").setPosition(find("8/Targets/Gunner1Goal").position());
    harness().frames(1);
    EXPECT_FALSE(GeneralFields::fail);
    standStill("8/Targets/Gunner2");
    find("8/Targets/Gunner2").setPosition(find("8/Targets/Gunner2Goal").position());
    harness().frames(1);
    EXPECT_TRUE(GeneralFields::fail);
}

// In the alarm the prisoners run for the ladder; a guard still standing 5 s into it shoots his
// prisoner, one who has fallen or whose prisoner got away does not.
TEST_F(ShipPlay, AGuardStillStandingInTheAlarmKillsHisPrisoner) {
    struct Case {
        const char* what;
        bool guard1Falls, guard2Falls, prisoner2Away;
        bool lost;
    };
    for (const Case& c : {Case{"both guards fall", true, true, false, false},
                          Case{"one stands", true, false, false, true},
                          Case{"one stands but his man got away", true, false, true, false}}) {
        play(9);
        if (c.guard1Falls) handler("9/Targets/Guard1").dead = true;
        if (c.guard2Falls) handler("9/Targets/Guard2").dead = true;
        harness().frames(2);
        if (c.prisoner2Away) find("9/Prisoner2").setShown(false);
        Player_Controller::chaosNow = true;
        harness().seconds(1.0);
        EXPECT_EQ(find("9/Prisoner1").get<DoNotKillCafcs>()->currentState, "running") << c.what;
        harness().seconds(4.5);
        EXPECT_EQ(GeneralFields::fail, c.lost) << c.what;
        if (c.lost) {
            EXPECT_EQ(GeneralFields::failReason, "CIVILIAN KILLED") << c.what;
        }
    }
}

TEST_F(ShipPlay, ShootingAPrisonerLosesTheLevel) {
    play(9);
    find("9/Prisoner1").get<DoNotKillCafcs>()->dead = true;
    harness().frames(2);
    EXPECT_TRUE(GeneralFields::fail);
}

// The fuel barrels go up one after the other, and the reservoirs below after them.
TEST_F(ShipPlay, TheFuelBarrelsChainTheirExplosions) {
    play(10);
    handler("10/Targets/FuelBarrel1").dead = true;
    harness().seconds(0.2);
    EXPECT_FALSE(handler("10/Targets/FuelBarrel2").dead) << "not at once";
    EXPECT_FALSE(GeneralFields::complete);
    harness().seconds(0.3);
    EXPECT_TRUE(handler("10/Targets/FuelBarrel2").dead);
    EXPECT_FALSE(handler("10/Targets/FuelBarrel3").dead);
    harness().seconds(1.0);
    EXPECT_TRUE(handler("10/Targets/FuelBarrel3").dead);
    EXPECT_TRUE(handler("10/Reservoir1").dead);
    EXPECT_TRUE(handler("10/Reservoir2").dead);
    EXPECT_TRUE(GeneralFields::complete);
}

}  // namespace
}  // namespace longshot
