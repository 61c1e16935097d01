// The chapter-one scene's 21 missions agree with the game's tables for their numbers: the
// targets the completion check waits for and the ray caster counts, the destination rule and
// the distance it acts at, the riflemen who shoot back, the protected persons, the crate target,
// the car and the scripted events; and every target can be seen and reached from the rooftop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/boss_car_script.h"
#include "characters/character_generic_handler.h"
#include "characters/characters_ai.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/mission4.h"
#include "characters/mission_completion_script.h"
#include "characters/on_enable_script.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/animation/animation_player.h"
#include "platform/effects/particle_emitter.h"
#include "platform/harness/harness.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/class_registry.h"
#include "progress/keys.h"

namespace longshot {
namespace {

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

// Farther than this a person on a phone screen is no longer a fair shot.
constexpr float kLongestShot = 130.0f;
// The least game time a target needs to reach the end of his walk, so that a careful player
// has the time to line up his shots.
constexpr double kLeastTimeToRule = 15.0;

std::string missionName(const ::testing::TestParamInfo<MissionTable>& info) {
    return "Mission" + std::to_string(info.param.number);
}

bool isUnder(const Object* object, const Object* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// A person's path as points along its curve, the whole loop round; none without a path.
std::vector<glm::vec3> pathSamples(const Object& person) {
    std::vector<glm::vec3> samples;
    const BezierMover* found = person.get<BezierMover>();
    if (!found) return samples;
    const BezierMover& mover = *found;
    const AIWayPoints* points =
        mover.waypointscontainer ? mover.waypointscontainer->get<AIWayPoints>() : nullptr;
    if (!points) return samples;
    // About four points a unit, on every segment.
    const std::vector<glm::vec3>& waypoints = points->waypoints;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const float length = glm::distance(waypoints[i], waypoints[(i + 1) % waypoints.size()]);
        const int steps = std::max(20, static_cast<int>(length * 4.0f));
        for (int step = 0; step < steps; ++step)
            samples.push_back(mover.Plot(static_cast<float>(i) + static_cast<float>(step) / steps));
    }
    return samples;
}

float closestApproach(const std::vector<glm::vec3>& path, glm::vec3 point) {
    float closest = INFINITY;
    for (glm::vec3 p : path) closest = std::min(closest, glm::distance(p, point));
    return closest;
}

// The real chapter-one scene, loaded with one mission's number stored.
class LoadedMission {
public:
    explicit LoadedMission(int number) : number_(number), harness_(options()) {
        harness_.store().writeInt(keys::kCurrentMission, number);
        if (!harness_.loadScene(SceneId::byName("chapter_one"))) return;
        harness_.frames(2);
        Object* controller = harness_.scene().find("GameController");
        general_ = controller ? controller->get<General>() : nullptr;
        if (!general_ || general_->levels.size() < static_cast<std::size_t>(number)) return;
        root_ = general_->levels[number - 1].get();
        if (!root_) return;
        root_->collectInChildren(targets_);
        root_->collectInChildren(protected_);
    }

    bool loaded() const { return root_ != nullptr; }
    Harness& harness() { return harness_; }
    Scene& scene() { return harness_.scene(); }
    General& general() { return *general_; }
    Object& root() { return *root_; }
    const std::vector<CharacterGenericHandler*>& targets() const { return targets_; }
    const std::vector<DoNotKillCafcs*>& protectedPersons() const { return protected_; }

    // The targets the completion check waits for, in its field order.
    std::vector<CharacterGenericHandler*> awaitedTargets() {
        auto* check = scene().find("GameController")->get<MissionCompletionScript>();
        std::vector<CharacterGenericHandler*> awaited;
        if (!check) return awaited;
        for (MissionCompletionScript::TargetField field :
             MissionCompletionScript::targetsOf(number_))
            awaited.push_back((check->*field).get());
        return awaited;
    }

    glm::vec3 riflePosition() { return scene().find("Player/Raycaster")->position(); }

    // Whether a ray from the rifle meets the person's own body first.
    bool seenFromRooftop(const Object& person) {
        const Object* torso = person.find("Pelvis/Torso");
        if (!torso) return false;
        const glm::vec3 to = torso->position() - riflePosition();
        const auto hit =
            harness_.physics().rayCast(riflePosition(), glm::normalize(to), glm::length(to) + 1.0f);
        return hit && isUnder(hit->object, &person);
    }

private:
    static HarnessOptions options() {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        return {};
    }

    int number_;
    Harness harness_;
    General* general_ = nullptr;
    Object* root_ = nullptr;
    std::vector<CharacterGenericHandler*> targets_;
    std::vector<DoNotKillCafcs*> protected_;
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
        const std::vector<glm::vec3> path = pathSamples(target->object());
        ASSERT_FALSE(path.empty()) << target->object().name() << " has a destination but no path";
        const glm::vec3 goal = target->destination->position();
        EXPECT_LE(closestApproach(path, goal), mission().ruleDistance * 0.8f)
            << target->object().name();
        EXPECT_GT(glm::distance(path.front(), goal), mission().ruleDistance + 10.0f)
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
    const std::vector<glm::vec3> path = pathSamples(worker.object());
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
        // In the chaos he runs: along a path that leads him off.
        EXPECT_FALSE(pathSamples(person->object()).empty()) << body.name();
        if (person->currentState == "hostage") ++kneeling;
    }
    EXPECT_EQ(kneeling, mission().hostage ? 1 : 0);
}

TEST_P(ChapterOneMission, EveryTargetIsAFairShotFromTheRooftop) {
    for (const CharacterGenericHandler* target : game_.targets()) {
        const Object& person = target->object();
        if (!person.shown()) continue;  // brought in later, by car
        EXPECT_TRUE(game_.seenFromRooftop(person)) << person.name() << " where he starts";
        EXPECT_LT(glm::distance(person.position(), game_.riflePosition()), kLongestShot)
            << person.name();
    }
    // Most of every walk is in the open. Everyone's own steps are switched off, and each man
    // is stood at each point of his path in turn.
    for (CharacterGenericHandler* target : game_.targets()) {
        target->releventState.clear();
        target->destination = Ref<Object>();
        if (target->thisMover) target->thisMover->setEnabled(false);
    }
    for (CharacterGenericHandler* target : game_.targets()) {
        Object& person = target->object();
        const std::vector<glm::vec3> path = pathSamples(person);
        if (!person.shown() || path.empty()) continue;
        const glm::vec3 start = person.position();
        int seen = 0;
        for (glm::vec3 point : path) {
            person.setPosition(point);
            game_.harness().frames(1, 0.05);
            if (game_.seenFromRooftop(person)) ++seen;
            EXPECT_LT(glm::distance(point, game_.riflePosition()), kLongestShot) << person.name();
        }
        person.setPosition(start);
        EXPECT_GE(seen, static_cast<int>(path.size()) * 3 / 4)
            << person.name() << " along his path";
    }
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
    EXPECT_TRUE(game.seenFromRooftop(agent));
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
