// The destroyed city's 9 levels agree with their briefings: the zombies and fuel barrels the
// level is won by and the ray caster counts, whom each zombie goes for, who lingers until the
// shooting starts, the people to protect and the boss who takes three bullets. Each zombie's
// way, as the walkable mesh lays it, keeps clear of solid props, stays in sight of the rifle and
// gives a careful player his time; each man's run keeps clear of the props and reaches safety.
// Left alone, every level is lost by its rule. A won level pays what its board shows, once, and
// writes only the city's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/explosive_barrel.h"
#include "characters/tough_target.h"
#include "characters/zombie.h"
#include "level_walks.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/animation/animation_player.h"
#include "platform/harness/harness.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "process_fields/player_controller_fields.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {
namespace {

using namespace level_walks;

constexpr int kLevels = 9;
constexpr const char* kPlayer = "";  // a zombie that comes for the player
constexpr float kCarApproach = 2.5f;

struct LevelTable {
    int level;
    std::vector<const char*> goals;  // whom each zombie goes for, in the level's order
    int lingering;                   // zombies that wait for the shooting
    int barrels;
    int protectedPersons;
    int seated;  // of them, in the car
    int toughHits;
    const char* lostBy;  // the failed panel's reason when the level is left alone
};

void PrintTo(const LevelTable& level, std::ostream* out) {
    *out << "level " << level.level;
}

const std::array<LevelTable, kLevels> kTable = {{
    {1, {kPlayer, kPlayer, kPlayer}, 3, 0, 0, 0, 1, "THEY REACHED YOU"},
    {2, {"Man"}, 0, 0, 1, 0, 1, "CIVILIAN KILLED"},
    {3, {kPlayer, kPlayer, kPlayer}, 0, 0, 0, 0, 1, "THEY REACHED YOU"},
    {4, {"Man", "Man"}, 0, 0, 1, 0, 1, "CIVILIAN KILLED"},
    {5, {kPlayer, kPlayer, kPlayer, kPlayer, kPlayer}, 0, 1, 0, 0, 1, "THEY REACHED YOU"},
    {6, {"Man1", "Man2", "Man1", "Man2"}, 0, 0, 2, 0, 1, "CIVILIAN KILLED"},
    {7, {"Father", "Son", "Son", "Father"}, 0, 0, 3, 3, 1, "CIVILIAN KILLED"},
    {8, {kPlayer, kPlayer, kPlayer, kPlayer, kPlayer, kPlayer}, 3, 2, 0, 0, 1, "THEY REACHED YOU"},
    {9, {kPlayer}, 0, 0, 0, 0, 3, "THEY REACHED YOU"},
}};

std::string levelName(const ::testing::TestParamInfo<LevelTable>& info) {
    return "Level" + std::to_string(info.param.level);
}

// Points every quarter unit along the corners of a way.
std::vector<glm::vec3> alongCorners(const std::vector<glm::vec3>& corners) {
    std::vector<glm::vec3> points;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float length = glm::distance(corners[i - 1], corners[i]);
        const int steps = std::max(1, static_cast<int>(length / 0.25f));
        for (int step = 0; step < steps; ++step)
            points.push_back(glm::mix(corners[i - 1], corners[i], step / float(steps)));
    }
    if (!corners.empty()) points.push_back(corners.back());
    return points;
}

float lengthOf(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

float distanceInPlan(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// The city's scene loaded on one level, in a game of its own.
class City {
public:
    void play(int level) {
        GeneralFields::complete = GeneralFields::fail = false;
        level_.emplace("destroyedcity", keys::kLevelNumber, level);
        ASSERT_TRUE(level_->loaded());
    }
    LoadedLevel& level() { return *level_; }
    Harness& harness() { return level_->harness(); }
    Object& content(int level) {
        return *harness().scene().find("Levels/Level" + std::to_string(level));
    }
    template <typename T>
    std::vector<T*> all() {
        std::vector<T*> found;
        level_->root().collectInChildren(found);
        return found;
    }
    Object& find(const std::string& path) {
        Object* found = harness().scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    CharacterGenericHandler& handler(const std::string& name) {
        return *find("Levels/Level" + std::to_string(level_->number()) + "/" + name)
                    .get<CharacterGenericHandler>();
    }
    std::string labelText(const std::string& path) { return find(path).get<Label>()->text; }

    // The way the walkable mesh lays from where the zombie stands to what it makes for.
    std::vector<glm::vec3> wayOf(const Zombie& zombie) {
        const auto corners = harness().navigation().findPath(zombie.object().position(),
                                                             zombie.heading()->position());
        return corners ? *corners : std::vector<glm::vec3>{};
    }

private:
    std::optional<LoadedLevel> level_;
};

struct CityLevel : City, ::testing::TestWithParam<LevelTable> {
    void SetUp() override { play(GetParam().level); }
};

TEST_P(CityLevel, MatchesItsBriefing) {
    const LevelTable& row = GetParam();
    for (int other = 1; other <= kLevels; ++other)
        EXPECT_EQ(content(other).shown(), other == row.level) << other;

    const std::vector<Zombie*> zombies = all<Zombie>();
    ASSERT_EQ(zombies.size(), row.goals.size());
    const int targets = static_cast<int>(zombies.size()) + row.barrels;
    EXPECT_EQ(static_cast<int>(all<CharacterGenericHandler>().size()), targets);
    EXPECT_EQ(Raycasting::numberOfTargets, targets >= 2 ? targets : 0);
    EXPECT_EQ(levelRules(Region::kDestroyedCity, row.level)->returnFireDamage, 0.0f);

    const Object* firingPosition = harness().scene().find("City/FiringPost");
    ASSERT_NE(firingPosition, nullptr);
    int lingering = 0;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        const Zombie& zombie = *zombies[i];
        const std::string name = zombie.object().name();
        const auto* body = zombie.object().get<CharacterGenericHandler>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_EQ(body->characterClass, 0) << name << " has no state of a man's";
        EXPECT_NE(body->thisRagdoll, nullptr) << name;
        EXPECT_NE(zombie.object().get<NavAgent>(), nullptr) << name;
        AnimationPlayer* clips = zombie.object().get<AnimationPlayer>();
        ASSERT_NE(clips, nullptr) << name;
        ASSERT_NE(clips->clips(), nullptr) << name;
        for (const char* clip : {"shamble", "idle", "attack"})
            EXPECT_NE(clips->clips()->find(clip), nullptr) << name << " " << clip;
        std::set<std::string> parts;
        std::vector<Collider*> colliders;
        zombie.object().collectInChildren(colliders);
        for (const Collider* collider : colliders) parts.insert(collider->object().tag);
        EXPECT_EQ(parts, (std::set<std::string>{"body", "head"})) << name;

        EXPECT_EQ(zombie.firingPosition.get(), firingPosition) << name;
        const std::string goal = row.goals[i];
        if (goal.empty()) {
            EXPECT_FALSE(zombie.goal) << name;
        } else {
            ASSERT_TRUE(zombie.goal) << name;
            EXPECT_EQ(zombie.goal->name(), goal) << name;
            EXPECT_NE(zombie.goal->get<DoNotKillCafcs>(), nullptr) << name;
        }
        if (!zombie.awake) ++lingering;
    }
    EXPECT_EQ(lingering, row.lingering);

    const std::vector<ExplosiveBarrel*> barrels = all<ExplosiveBarrel>();
    EXPECT_EQ(static_cast<int>(barrels.size()), row.barrels);
    for (const ExplosiveBarrel* barrel : barrels) {
        ASSERT_TRUE(barrel->barrel);
        EXPECT_EQ(barrel->nearby.size(), zombies.size()) << "its blast takes whoever is near";
    }

    const std::vector<DoNotKillCafcs*> people = all<DoNotKillCafcs>();
    EXPECT_EQ(static_cast<int>(people.size()), row.protectedPersons);
    int seated = 0;
    for (const DoNotKillCafcs* person : people) {
        std::vector<Collider*> colliders;
        person->object().collectInChildren(colliders);
        EXPECT_FALSE(colliders.empty());
        for (const Collider* collider : colliders)
            EXPECT_EQ(collider->object().tag, "pedestrian") << person->object().name();
        // One with no path sits in the car, and the alarm's run has him duck in his seat.
        if (waypointsOf(person->object())) continue;
        ++seated;
        AnimationPlayer* clips = person->object().get<AnimationPlayer>();
        ASSERT_NE(clips, nullptr);
        EXPECT_EQ(clips->clipSet, "passenger") << person->object().name();
    }
    EXPECT_EQ(seated, row.seated);

    const std::vector<ToughTarget*> tough = all<ToughTarget>();
    EXPECT_EQ(tough.empty() ? 1 : tough.front()->hits, row.toughHits);
}

// A zombie's way ends within its reach of what it makes for, and along all of it the zombie
// keeps clear of solid props but those at the car it makes for, stays in sight of the rifle and
// within a fair shot, and takes long enough for a careful player.
TEST_P(CityLevel, ZombiesWaysAreClearInSightAndLongEnough) {
    const std::vector<Obstacle> obstacles = level().obstacles();
    ASSERT_FALSE(obstacles.empty());
    std::vector<Zombie*> zombies = all<Zombie>();
    // Each stands at each point of every way in turn, the others out of the way.
    for (Zombie* zombie : zombies) {
        zombie->awake = false;
        zombie->object().get<NavAgent>()->isStopped = true;
    }
    for (Zombie* zombie : zombies) {
        Object& body = zombie->object();
        const std::string name = body.name();
        const std::vector<glm::vec3> way = wayOf(*zombie);
        ASSERT_GE(way.size(), 2u) << name << " has no way";
        const glm::vec3 goal = zombie->heading()->position();
        EXPECT_LE(distanceInPlan(way.back(), goal), zombie->reach) << name << " never gets there";
        const float speed = body.get<NavAgent>()->speed;
        EXPECT_GT(lengthOf(way) / speed, kLeastTimeToRule) << name;

        std::set<std::string> reported;
        int looks = 0, seen = 0;
        const glm::vec3 start = body.position();
        for (glm::vec3 feet : alongCorners(way)) {
            for (const Obstacle& obstacle : obstacles) {
                // Whoever sits in the car is seized through its side: the last steps, within
                // half the car's length, may touch it.
                if (distanceInPlan(feet, goal) < kCarApproach) break;
                if (!keepsClear(feet, obstacle) && reported.insert(obstacle.object->name()).second)
                    ADD_FAILURE() << name << " walks into " << obstacle.object->name() << " at ("
                                  << feet.x << ", " << feet.z << ")";
            }
            EXPECT_LT(glm::distance(feet, level().riflePosition()), kLongestShot) << name;
            body.setPosition(feet);
            harness().frames(1, 0.05);
            ++looks;
            if (level().seenFromRifle(body)) ++seen;
        }
        body.setPosition(start);
        EXPECT_GE(seen, kLeastInSight * looks) << name << " along his way";
    }
}

// The men who run when the shooting starts keep clear of the props and reach safety.
TEST_P(CityLevel, RunsKeepClearOfSolidProps) {
    expectPathsClearOfProps(level());
}

TEST_P(CityLevel, ProtectedPersonsReachSafetyBeforeTheirPathTurnsBack) {
    expectProtectedPersonsReachSafety(level());
}

// Left alone (no shot, so nobody runs and the lingering stay where they are until the shooting
// starts) the zombies get what they came for, and not before a careful player has had his time.
TEST_P(CityLevel, LeftAloneItIsLostByItsRule) {
    const LevelTable& row = GetParam();
    const int lingering = row.lingering;
    double seconds = 0.0;
    constexpr double kStep = 0.1;
    if (lingering == static_cast<int>(row.goals.size())) {
        harness().frames(600, kStep);
        EXPECT_FALSE(GeneralFields::fail) << "they wait for the shooting";
        PlayerControllerFields::chaosNow = true;
    }
    for (; seconds < 200 && !GeneralFields::fail; seconds += kStep) harness().frames(1, kStep);
    ASSERT_TRUE(GeneralFields::fail) << "nothing reached anyone";
    EXPECT_GT(seconds, kLeastTimeToRule);
    EXPECT_EQ(GeneralFields::failReason, row.lostBy);
    harness().seconds(4.0);
    EXPECT_TRUE(find("Canvas/FailedPanel").shown());
    EXPECT_EQ(labelText("Canvas/FailedPanel/Reason"), row.lostBy);
}

INSTANTIATE_TEST_SUITE_P(DestroyedCity, CityLevel, ::testing::ValuesIn(kTable), levelName);

struct CityPlay : City, ::testing::Test {};

TEST_F(CityPlay, AWonLevelPaysOnceUnlocksTheNextAndWritesOnlyTheCitysKeys) {
    play(4);
    harness().store().writeInt(keys::kCash, 0);
    for (CharacterGenericHandler* zombie : all<CharacterGenericHandler>()) zombie->dead = true;
    harness().seconds(4.0);
    ASSERT_TRUE(GeneralFields::complete);
    EXPECT_TRUE(find("Canvas/CompletePanel").shown());
    EXPECT_EQ(harness().store().readInt(keys::kCash), 4200);
    EXPECT_EQ(harness().store().readInt(keys::kGold), 5);
    EXPECT_EQ(harness().store().readInt(keys::kXp), 15);
    EXPECT_EQ(harness().store().readInt(keys::zombieLevel(5)), 1);
    find("GameController").get<General>()->CompleteFunction();
    EXPECT_EQ(harness().store().readInt(keys::kCash), 4200);

    for (std::string_view key : {keys::kNextMission, keys::kCurrentMission, keys::kContinueButton})
        EXPECT_FALSE(harness().store().hasKey(key)) << key;
    for (int slot = 2; slot <= 21; ++slot)
        EXPECT_FALSE(harness().store().hasKey(keys::missionSlot(slot))) << slot;
    for (int level = 2; level <= 16; ++level)
        EXPECT_FALSE(harness().store().hasKey(keys::trainyardLevel(level))) << level;
    for (int level = 2; level <= 11; ++level)
        EXPECT_FALSE(harness().store().hasKey(keys::shipLevel(level))) << level;

    find("Canvas/CompletePanel/Next").get<Button>()->tap();
    harness().frames(1);
    EXPECT_EQ(harness().store().readInt(keys::kLevelNumber), 5);
    EXPECT_EQ(harness().scene().name(), "Station");
}

TEST_F(CityPlay, TheLastLevelUnlocksNothingFurther) {
    play(9);
    handler("Boss").dead = true;
    harness().frames(2);
    handler("Boss").dead = true;  // past the boss's toughness: this is the test's shortcut
    harness().seconds(4.0);
    for (int level = 10; level <= 11; ++level)
        EXPECT_FALSE(harness().store().hasKey(keys::zombieLevel(level)));
}

// The HUD chip, the contract card and the targets left speak of the level as its board does.
TEST_F(CityPlay, TheObjectiveChipAndContractCardCarryTheLevelsBoardTexts) {
    play(3);
    EXPECT_EQ(labelText("Canvas/Briefing/Heading"), "<color=orange>SPOTTED</color> ");
    EXPECT_EQ(labelText("Canvas/Objective/Text"), "KILL 3 <color=orange>ZOMBIES</color>");
    EXPECT_EQ(labelText("Canvas/Briefing/Rule"), labelText("Canvas/Objective/Text"));
    EXPECT_NE(labelText("Canvas/Briefing/Target").find("HEAD"), std::string::npos);
    EXPECT_EQ(labelText("Canvas/Objective/Left"), "TARGETS LEFT 3");
    handler("Zombie2").dead = true;
    harness().frames(2);
    EXPECT_EQ(labelText("Canvas/Objective/Left"), "TARGETS LEFT 2");
}

TEST_F(CityPlay, TheFuelBarrelTakesTheHerdWithItOnceTheyAreNearIt) {
    // Blown at once, it takes nobody: the herd is far up the street.
    play(5);
    handler("FuelBarrel").dead = true;
    harness().frames(3);
    for (const Zombie* zombie : all<Zombie>())
        EXPECT_FALSE(zombie->object().get<CharacterGenericHandler>()->dead);
    EXPECT_FALSE(GeneralFields::complete);

    // Blown as they pass it, it takes them all and wins the level.
    play(5);
    const glm::vec3 barrel = find("Levels/Level5/FuelBarrel").position();
    const ExplosiveBarrel& blast = *find("Levels/Level5/FuelBarrelBlast").get<ExplosiveBarrel>();
    const auto allNear = [&] {
        for (const Zombie* zombie : all<Zombie>())
            if (glm::distance(zombie->object().position(), barrel) > blast.blastRadius)
                return false;
        return true;
    };
    double seconds = 0.0;
    for (; seconds < 90 && !allNear(); seconds += 0.1) harness().frames(1, 0.1);
    ASSERT_TRUE(allNear()) << "the herd never passed the barrel together";
    EXPECT_FALSE(GeneralFields::fail);
    handler("FuelBarrel").dead = true;
    harness().frames(3);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(CityPlay, TheBossFallsToTheThirdBullet) {
    play(9);
    CharacterGenericHandler& boss = handler("Boss");
    const Zombie& zombie = *boss.object().get<Zombie>();
    for (int hit = 1; hit <= 2; ++hit) {
        boss.health -= 100.0f;
        harness().frames(2);
        EXPECT_FALSE(boss.dead) << hit;
        EXPECT_TRUE(boss.object().shown()) << hit;
        const glm::vec3 before = boss.object().position();
        harness().seconds(1.0);
        EXPECT_GT(glm::distance(before, boss.object().position()), 0.5f) << "he comes on";
    }
    EXPECT_FALSE(zombie.reached);
    boss.health -= 100.0f;
    harness().frames(2);
    EXPECT_TRUE(boss.dead);
    EXPECT_TRUE(GeneralFields::complete);
}

TEST_F(CityPlay, TheFamilyStaysInTheCarWhenTheShootingStartsAndDiesInIt) {
    play(7);
    std::vector<glm::vec3> seats;
    for (const DoNotKillCafcs* person : all<DoNotKillCafcs>())
        seats.push_back(person->object().position());
    PlayerControllerFields::chaosNow = true;
    harness().seconds(3.0);
    const std::vector<DoNotKillCafcs*> family = all<DoNotKillCafcs>();
    for (std::size_t i = 0; i < family.size(); ++i)
        EXPECT_EQ(family[i]->object().position(), seats[i]) << family[i]->object().name();

    // A passenger killed falls where he sat: his ragdoll stays inside the car.
    family.front()->dead = true;
    harness().frames(2);
    EXPECT_TRUE(GeneralFields::fail);
    harness().seconds(2.0);
    const Object* ragdoll = harness().scene().find("Ragdoll");
    ASSERT_NE(ragdoll, nullptr);
    const Object* pelvis = ragdoll->find("Pelvis");
    ASSERT_NE(pelvis, nullptr);
    EXPECT_LT(distanceInPlan(pelvis->position(), seats.front()), 1.2f);
    EXPECT_LT(pelvis->position().y, 1.2f);
}

}  // namespace
}  // namespace longshot
