// The chapter-one scene's 21 missions agree with the game's tables for their numbers: the
// targets the completion check waits for and the ray caster counts, the destination rule and
// the distance it acts at, the riflemen who shoot back, the protected persons, the crate target,
// the car and the scripted events. Walked as the path mover walks them, every path keeps clear
// of solid props, leads a protected person to safety and keeps its target in sight of the
// rooftop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "characters/ambient/facing.h"
#include "characters/ambient/interval_spawner.h"
#include "characters/ambient/spinners.h"
#include "characters/bezier_mover.h"
#include "characters/boss_car_script.h"
#include "characters/character_generic_handler.h"
#include "characters/characters_ai.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/mission4.h"
#include "characters/mission_completion_script.h"
#include "characters/on_enable_script.h"
#include "level_walks.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/animation/animation_player.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/harness/harness.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "progress/keys.h"

namespace longshot {
namespace {

using namespace level_walks;

enum class Rule { None, FailAt, OpenFireAt, Crate };

struct MissionTable {
    int number;
    int targets;     // persons the completion check waits for
    int rayTargets;  // what the ray caster starts counting from
    Rule rule;
    float ruleDistance;  // where the destination rule acts
    bool returnFire;     // riflemen shoot back
    int protectedPersons;
    bool hostage;  // one of them kneels, held by the targets
};

// How a failing or skipped case names its mission.
void PrintTo(const MissionTable& mission, std::ostream* out) {
    *out << "mission " << mission.number;
}

constexpr std::array<MissionTable, 21> kMissions = {{
    {1, 1, 0, Rule::FailAt, 1, false, 0, false},    {2, 1, 0, Rule::FailAt, 1, false, 0, false},
    {3, 3, 3, Rule::OpenFireAt, 1, true, 0, false}, {4, 1, 0, Rule::Crate, 1, false, 0, false},
    {5, 1, 0, Rule::FailAt, 1, false, 2, false},    {6, 3, 3, Rule::FailAt, 3, true, 0, false},
    {7, 2, 2, Rule::FailAt, 1, true, 0, false},     {8, 3, 3, Rule::OpenFireAt, 1, true, 0, false},
    {9, 1, 0, Rule::FailAt, 1, false, 0, false},    {10, 3, 3, Rule::OpenFireAt, 1, true, 0, false},
    {11, 1, 0, Rule::Crate, 1, false, 0, false},    {12, 2, 2, Rule::None, 0, true, 0, false},
    {13, 3, 3, Rule::OpenFireAt, 1, true, 1, true}, {14, 2, 2, Rule::FailAt, 2, true, 0, false},
    {15, 2, 2, Rule::FailAt, 2, false, 0, false},   {16, 2, 2, Rule::None, 0, true, 0, false},
    {17, 4, 4, Rule::None, 0, true, 0, false},      {18, 5, 5, Rule::None, 0, true, 1, false},
    {19, 3, 3, Rule::None, 0, true, 0, false},      {20, 3, 3, Rule::None, 0, true, 1, true},
    {21, 2, 2, Rule::None, 0, true, 1, true},
}};

std::string missionName(const ::testing::TestParamInfo<MissionTable>& info) {
    return "Mission" + std::to_string(info.param.number);
}

// The crate target works at the crate, so his last steps to it may touch it.
constexpr float kCrateApproach = 2.0f;

// The real chapter-one scene, loaded with one mission's number stored.
class LoadedMission : public LoadedLevel {
public:
    explicit LoadedMission(int number)
        : LoadedLevel("chapter_one", keys::kCurrentMission, number) {}

    // The targets the completion check waits for, in its field order.
    std::vector<CharacterGenericHandler*> awaitedTargets() {
        auto* check = scene().find("GameController")->get<MissionCompletionScript>();
        std::vector<CharacterGenericHandler*> awaited;
        if (!check) return awaited;
        for (MissionCompletionScript::TargetField field :
             MissionCompletionScript::targetsOf(number()))
            awaited.push_back((check->*field).get());
        return awaited;
    }
};

class ChapterOneMission : public ::testing::TestWithParam<MissionTable> {
protected:
    ChapterOneMission() : game_(GetParam().number) {}
    void SetUp() override {
        ASSERT_TRUE(game_.loaded());
        ASSERT_EQ(game_.general().levels.size(), kMissions.size());
        ASSERT_EQ(game_.root().name(), "Mission" + std::to_string(mission().number));
    }

    const MissionTable& mission() const { return GetParam(); }

    LoadedMission game_;
};

TEST_P(ChapterOneMission, ShowsItsOwnRootAndCountsItsTargets) {
    General* general = &game_.general();
    for (std::size_t i = 0; i < general->levels.size(); ++i)
        EXPECT_EQ(general->levels[i]->shown(), i + 1 == static_cast<std::size_t>(mission().number))
            << "root " << i + 1;
    EXPECT_EQ(Raycasting::numberOfTargets, mission().rayTargets);

    // Every target of the root is one the completion check waits for, and no other: a death the
    // check does not see would still lower the ray caster's count.
    const std::vector<CharacterGenericHandler*> awaited = game_.awaitedTargets();
    ASSERT_EQ(static_cast<int>(awaited.size()), mission().targets);
    std::set<CharacterGenericHandler*> distinct;
    for (CharacterGenericHandler* target : awaited) {
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(isUnder(&target->object(), &game_.root())) << target->object().name();
        distinct.insert(target);
    }
    EXPECT_EQ(distinct.size(), awaited.size());
    EXPECT_EQ(game_.targets().size(), awaited.size());
    if (mission().targets >= 2) {
        EXPECT_EQ(mission().rayTargets, mission().targets);
    }

    for (CharacterGenericHandler* target : game_.targets()) {
        EXPECT_NE(target->thisRagdoll, nullptr) << target->object().name();
        EXPECT_NE(target->object().get<BezierMover>(), nullptr) << target->object().name();
        EXPECT_NE(target->object().get<AnimationPlayer>(), nullptr) << target->object().name();
    }
}

TEST_P(ChapterOneMission, RiflemenShootBackExactlyWhereTheMissionHasReturnFire) {
    int riflemen = 0;
    for (CharacterGenericHandler* target : game_.targets()) {
        EXPECT_TRUE(target->characterClass == 1 || target->characterClass == 2);
        if (target->characterClass != 2) continue;
        ++riflemen;
        EXPECT_NE(target->muzzleFlash.get(), nullptr) << target->object().name();
        EXPECT_NE(target->lookingDirection.get(), nullptr) << target->object().name();
    }
    if (mission().returnFire)
        EXPECT_GT(riflemen, 0);
    else
        EXPECT_EQ(riflemen, 0);
}

TEST_P(ChapterOneMission, DestinationsAreReachableAtTheMissionsRuleDistance) {
    int withDestination = 0;
    for (CharacterGenericHandler* target : game_.targets()) {
        if (!target->destination) continue;
        ++withDestination;
        const std::vector<glm::vec3> path = game_.walk(target->object());
        ASSERT_FALSE(path.empty()) << target->object().name() << " has a destination but no path";
        const glm::vec3 goal = target->destination->position();
        EXPECT_LE(closestApproach(path, goal), mission().ruleDistance * 0.8f)
            << target->object().name();
        EXPECT_GT(glm::distance(target->object().position(), goal), mission().ruleDistance + 10.0f)
            << target->object().name() << " starts at his destination";
    }
    if (mission().rule == Rule::None)
        EXPECT_EQ(withDestination, 0) << "a destination here would only change the chaos";
    else
        EXPECT_GT(withDestination, 0);
}

TEST_P(ChapterOneMission, CrateTargetOnlyInTheCrateMissions) {
    std::vector<Mission4*> crates;
    game_.root().collectInChildren(crates);
    if (mission().rule != Rule::Crate) {
        EXPECT_TRUE(crates.empty());
        return;
    }
    ASSERT_EQ(crates.size(), 1u);
    const Mission4& crate = *crates.front();
    EXPECT_NE(crate.crate.get(), nullptr);
    EXPECT_NE(crate.explosion, nullptr);
    ASSERT_EQ(game_.awaitedTargets().size(), 1u);
    EXPECT_EQ(crate.character.get(), game_.awaitedTargets().front());

    std::vector<Object*> goals;
    for (Object* tagged : game_.scene().findAllWithTag("wtf"))
        if (isUnder(tagged, &game_.root())) goals.push_back(tagged);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(game_.scene().findWithTag("wtf"), goals.front());
    // He works at the crate, then runs on along his path to the goal.
    const CharacterGenericHandler& worker = *crate.character;
    const std::vector<glm::vec3> path = game_.walk(worker.object());
    EXPECT_LT(glm::distance(worker.destination->position(), crate.crate->position()), 2.0f);
    EXPECT_LE(closestApproach(path, goals.front()->position()), 0.8f);
    EXPECT_GT(glm::distance(worker.destination->position(), goals.front()->position()), 6.0f);
}

TEST_P(ChapterOneMission, ProtectedPersonsCannotBeMistakenForTargets) {
    ASSERT_EQ(static_cast<int>(game_.protectedPersons().size()), mission().protectedPersons);
    int kneeling = 0;
    for (DoNotKillCafcs* person : game_.protectedPersons()) {
        const Object& body = person->object();
        EXPECT_EQ(body.get<CharacterGenericHandler>(), nullptr);
        EXPECT_NE(person->ralaventRagdoll, nullptr);
        std::vector<Collider*> colliders;
        body.collectInChildren(colliders);
        EXPECT_FALSE(colliders.empty());
        for (Collider* collider : colliders)
            EXPECT_EQ(collider->object().tag, "pedestrian") << body.name();
        if (person->currentState == "hostage") ++kneeling;
    }
    EXPECT_EQ(kneeling, mission().hostage ? 1 : 0);
}

TEST_P(ChapterOneMission, EveryoneWhoRunsInTheChaosHasAPathToRunAlong) {
    for (Object* person : game_.walkers()) {
        if (canRun(*person)) {
            EXPECT_NE(waypointsOf(*person), nullptr) << person->name();
        }
    }
}

// A protected person runs clear in the chaos: his walk takes him to where he leaves before his
// path turns back to where he started.
TEST_P(ChapterOneMission, ProtectedPersonsReachSafetyBeforeTheirPathTurnsBack) {
    expectProtectedPersonsReachSafety(game_);
}

// Nobody walks through a solid prop (which would also stop the shots meant for him), apart from
// the crate target's last steps to the crate his rule sends him to.
TEST_P(ChapterOneMission, PathsKeepClearOfSolidProps) {
    std::vector<Mission4*> crates;
    game_.root().collectInChildren(crates);
    expectPathsClearOfProps(
        game_,
        [&](const Object& person) -> const Object* {
            for (const Mission4* rule : crates)
                if (rule->character && &rule->character->object() == &person)
                    return rule->crate.get();
            return nullptr;
        },
        kCrateApproach);
}

TEST_P(ChapterOneMission, EveryTargetIsAFairShotFromTheRooftop) {
    expectTargetsInSight(game_);
}

// Left alone, the targets reach the ends of their walks and the mission's rule acts, at its own
// distance and not before a careful player has had his time.
TEST_P(ChapterOneMission, LeftAloneTheDestinationRuleActsAtItsDistance) {
    if (mission().rule == Rule::None) GTEST_SKIP() << "no destination rule";
    double seconds = 0;
    const CharacterGenericHandler* acted = nullptr;
    constexpr double kStep = 0.1;
    for (; seconds < 150 && !acted; seconds += kStep) {
        game_.harness().frames(1, kStep);
        for (const CharacterGenericHandler* target : game_.targets()) {
            const bool shooting = target->releventState == "shoot";
            if ((mission().rule == Rule::OpenFireAt && shooting) ||
                (mission().rule != Rule::OpenFireAt && General::fail))
                acted = target->distance <= mission().ruleDistance ? target : acted;
        }
    }
    ASSERT_NE(acted, nullptr) << "the rule never acted";
    EXPECT_GT(seconds, kLeastTimeToRule);
    EXPECT_GT(acted->distance, mission().ruleDistance - 0.5f);
    if (mission().rule == Rule::OpenFireAt) {
        game_.harness().frames(30, kStep);
        EXPECT_FALSE(General::fail) << "opening fire does not lose the mission";
    }
    if (mission().rule == Rule::Crate) {
        EXPECT_EQ(acted->destination.get(), game_.scene().findWithTag("wtf"));
        EXPECT_TRUE(Mission4::chutiyap) << "he ran off only after working at the crate";
        EXPECT_FALSE(Mission4::explode);
    }
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, ChapterOneMission, ::testing::ValuesIn(kMissions),
                         missionName);

TEST(ChapterOneCar, BringsTheSuspiciousAgentToTheRoadBlocks) {
    LoadedMission game(9);
    ASSERT_TRUE(game.loaded());
    std::vector<BossCarScript*> cars;
    game.root().collectInChildren(cars);
    ASSERT_EQ(cars.size(), 1u);
    BossCarScript& car = *cars.front();
    ASSERT_NE(car.thisAgent.get(), nullptr);
    ASSERT_NE(car.stop1.get(), nullptr);
    ASSERT_EQ(game.awaitedTargets().size(), 1u);
    Object& agent = game.awaitedTargets().front()->object();
    EXPECT_EQ(car.target.get(), &agent);
    EXPECT_FALSE(agent.shown());
    int frames = 0;
    for (; frames < 600 && !agent.shown(); ++frames) game.harness().frames(1, 0.05);
    ASSERT_TRUE(agent.shown()) << "the car never arrived";
    EXPECT_LE(glm::distance(car.object().position(), car.stop1->position()), 3.0f);
    game.harness().frames(2, 0.05);
    EXPECT_TRUE(game.seenFromRifle(agent));
}

TEST(ChapterOneEvents, LeakingSmokeIsAScriptedEventOfItsMissions) {
    for (int number : {10, 12}) {
        LoadedMission game(number);
        ASSERT_TRUE(game.loaded());
        std::vector<OnEnableScript*> events;
        game.root().collectInChildren(events);
        ASSERT_FALSE(events.empty()) << "mission " << number;
        std::vector<ParticleEmitter*> emitters;
        game.root().collectInChildren(emitters);
        ASSERT_EQ(emitters.size(), 1u);
        for (const OnEnableScript* event : events) {
            ASSERT_EQ(event->InvokeFunc.size(), 1u);
            EXPECT_EQ(event->InvokeFunc.front().target.get(), emitters.front());
        }
        EXPECT_FALSE(emitters.front()->isAlive());
        game.harness().seconds(2.0);
        EXPECT_TRUE(emitters.front()->isAlive()) << "mission " << number;
    }
}

TEST(ChapterOneRunners, RunAwayFasterInMissionFifteen) {
    LoadedMission game(15);
    ASSERT_TRUE(game.loaded());
    ASSERT_EQ(game.targets().size(), 2u);
    for (const CharacterGenericHandler* target : game.targets()) {
        EXPECT_EQ(target->characterClass, 1);
        EXPECT_EQ(target->releventState, "running");
        EXPECT_FLOAT_EQ(target->thisMover->speed, 3.0f);
    }
}

TEST(ChapterOneStreets, PassersbyStrollTheBusyStreets) {
    // Where each wanders is drawn at random: the same draws in every run.
    setRandomSeed(1);
    for (int number : {1, 5, 6, 9, 15, 16}) {
        LoadedMission game(number);
        ASSERT_TRUE(game.loaded());
        std::vector<Characters_AI*> passersby;
        game.root().collectInChildren(passersby);
        ASSERT_GE(passersby.size(), 3u) << "mission " << number;
        std::vector<glm::vec3> before;
        for (const Characters_AI* person : passersby) {
            EXPECT_NE(person->object().get<NavAgent>(), nullptr);
            // Nothing of his stops a shot meant for a target.
            std::vector<Collider*> colliders;
            person->object().collectInChildren(colliders);
            EXPECT_TRUE(colliders.empty());
            before.push_back(person->object().position());
        }
        game.harness().seconds(4.0);
        int walked = 0;
        for (std::size_t i = 0; i < passersby.size(); ++i)
            if (glm::distance(before[i], passersby[i]->object().position()) > 1.0f) ++walked;
        EXPECT_GE(walked, static_cast<int>(passersby.size()) - 1) << "mission " << number;
    }
}

// The town lives in every mission: its fans, vents and turbine turn, its lamp glows face the
// view, and its chimney, vent and welding bench give off puffs that go again by themselves.
TEST(ChapterOneTown, AmbientPropsTurnFaceTheViewAndTheirPuffsComeAndGo) {
    LoadedMission game(4);
    ASSERT_TRUE(game.loaded());
    Object* ambience = game.scene().find("Ambience");
    ASSERT_NE(ambience, nullptr);
    std::vector<Rotate*> fans;
    std::vector<rotatinGuns*> rotors;
    std::vector<BillBoard*> glows;
    std::vector<IntervalSpawner*> emitters;
    ambience->collectInChildren(fans);
    ambience->collectInChildren(rotors);
    ambience->collectInChildren(glows);
    ambience->collectInChildren(emitters);
    ASSERT_GE(fans.size(), 4u);
    ASSERT_EQ(rotors.size(), 1u);
    ASSERT_GE(glows.size(), 2u);
    ASSERT_EQ(emitters.size(), 3u);
    std::vector<glm::quat> before;
    for (const Rotate* fan : fans) before.push_back(fan->object().rotation());
    const glm::quat rotorBefore = rotors.front()->object().rotation();
    // Each is in sight of the rooftop: nothing solid between the rifle and one of its parts.
    const glm::vec3 rifle = game.riflePosition();
    for (std::size_t i = 0; i < ambience->childCount(); ++i) {
        const Object& prop = *ambience->child(i);
        std::vector<MeshRenderer*> parts;
        prop.collectInChildren(parts);
        bool seen = parts.empty();  // an emitter draws only its puffs
        for (const MeshRenderer* part : parts) {
            const glm::vec3 to = part->object().position() - rifle;
            const auto hit = game.harness().physics().rayCast(rifle, glm::normalize(to),
                                                              glm::length(to) - 0.05f);
            seen = seen || !hit || isUnder(hit->object, &prop);
        }
        EXPECT_TRUE(seen) << prop.name() << " is out of sight of the rooftop";
    }
    const auto puffs = [&] {
        int count = 0;
        for (std::size_t i = 0; i < game.scene().rootCount(); ++i)
            if (game.scene().root(i)->get<ParticleEmitter>()) ++count;
        return count;
    };
    int most = 0;
    for (int second = 0; second < 12; ++second) {
        game.harness().seconds(1.0);
        most = std::max(most, puffs());
    }
    EXPECT_GE(most, 2) << "the emitters place their puffs";
    EXPECT_LE(most, 7) << "and the puffs go again";
    for (std::size_t i = 0; i < fans.size(); ++i)
        EXPECT_LT(std::abs(glm::dot(before[i], fans[i]->object().rotation())), 0.999f)
            << fans[i]->object().name();
    EXPECT_LT(std::abs(glm::dot(rotorBefore, rotors.front()->object().rotation())), 0.999f);

    // Looking elsewhere turns the glows with the view.
    const Object& camera = *game.scene().findWithTag("MainCamera");
    const glm::quat viewBefore = camera.rotation();
    ASSERT_EQ(game.harness().gestures().drag("cam", {200, 60}, 5), "");
    game.harness().frames(2);
    const glm::quat view = camera.rotation();
    EXPECT_LT(std::abs(glm::dot(view, viewBefore)), 0.999f) << "the drag turned the view";
    for (const BillBoard* glow : glows)
        EXPECT_GT(std::abs(glm::dot(view, glow->object().rotation())), 0.9999f);
}

TEST(ChapterOneTutorial, OnlyTheFirstMissionTeachesAndItsControlsMoveTheHints) {
    {
        LoadedMission game(2);
        ASSERT_TRUE(game.loaded());
        EXPECT_FALSE(game.scene().find("Canvas/Tutorial")->shown());
    }
    LoadedMission game(1);
    ASSERT_TRUE(game.loaded());
    Scene& scene = game.scene();
    EXPECT_TRUE(scene.find("Canvas/Tutorial/DragHint")->shown());
    EXPECT_FALSE(scene.find("Canvas/Tutorial/ZoomHint")->shown());

    ASSERT_EQ(game.harness().gestures().drag("cam", {30, 0}, 3), "");
    EXPECT_FALSE(scene.find("Canvas/Tutorial/DragHint")->shown());
    EXPECT_TRUE(scene.find("Canvas/Tutorial/ZoomHint")->shown());

    ASSERT_EQ(game.harness().gestures().slider("Canvas/Controls/Zoom", 20), "");
    game.harness().seconds(0.5);
    EXPECT_FALSE(scene.find("Canvas/Tutorial/ZoomHint")->shown());
    EXPECT_TRUE(scene.find("Canvas/Tutorial/AimHint")->shown());

    ASSERT_EQ(game.harness().gestures().tap("Canvas/Controls/Fire"), "");
    EXPECT_FALSE(scene.find("Canvas/Tutorial")->shown());
}

}  // namespace
}  // namespace longshot
