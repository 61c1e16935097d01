// The walks, props and sight lines of a mission scene's level.
#include "level_walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/game_classes.h"
#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/boss_car_script.h"
#include "characters/characters_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/class_registry.h"
#include "progress/campaign_rules.h"

namespace longshot::level_walks {

namespace {

// Half the width of a person across the arms, and what his path keeps clear of props beyond it.
constexpr float kBodyHalfWidth = 0.3f;
constexpr float kPropMargin = 0.2f;
// From his feet up to the top of his head.
constexpr float kBodyLowest = 0.05f;
constexpr float kBodyHeight = 1.9f;

HarnessOptions registeredOptions() {
    // The initialiser of a local static runs once per process, so tests may build many
    // LoadedLevels while the game's classes are registered a single time, before the first harness
    // is constructed.
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
    return {};
}

}  // namespace

// The climb starts at the object itself, so an object counts as under itself; a null object is
// under nothing.
bool isUnder(const Object* object, const Object* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

bool canRun(const Object& person) {
    if (person.get<DoNotKillCafcs>()) return true;
    const CharacterGenericHandler* target = person.get<CharacterGenericHandler>();
    return target && (target->characterClass == 1 ||
                      (target->destination && target->soldierType == "runner"));
}

// Null unless the person has a mover whose container holds at least two points. The pointer leads
// into the component's own list, not a copy, so it must not outlive the scene.
const std::vector<glm::vec3>* waypointsOf(const Object& person) {
    const BezierMover* mover = person.get<BezierMover>();
    const AIWayPoints* points = mover && mover->waypointscontainer
                                    ? mover->waypointscontainer->get<AIWayPoints>()
                                    : nullptr;
    return points && points->waypoints.size() >= 2 ? &points->waypoints : nullptr;
}

// Measures to the sampled points only, not to the lines between them. An empty path gives
// INFINITY, which fails any upper limit.
float closestApproach(const std::vector<glm::vec3>& path, glm::vec3 point) {
    float closest = INFINITY;
    for (glm::vec3 p : path) closest = std::min(closest, glm::distance(p, point));
    return closest;
}

bool keepsClear(glm::vec3 feet, const Obstacle& obstacle) {
    const Bounds& b = obstacle.bounds;
    // Height is settled first: with feet at 0, a kerb whose top is at 0.04 is stepped over and a
    // beam that starts at 2.0 passes overhead.
    if (feet.y + kBodyHeight < b.min.y || feet.y + kBodyLowest > b.max.y) return true;
    const float reach = kBodyHalfWidth + kPropMargin;
    if (obstacle.upright) {
        // Half the width in x serves as the radius. A barrel 1 unit wide needs the feet more than
        // 0.5 + 0.5 = 1 unit from its axis.
        const glm::vec2 axis = 0.5f * glm::vec2(b.min.x + b.max.x, b.min.z + b.max.z);
        return glm::distance(glm::vec2(feet.x, feet.z), axis) > 0.5f * (b.max.x - b.min.x) + reach;
    }
    // Each difference is 0 while the feet are between the box's two sides on that axis, so corners
    // are rounded. At 0.3 beyond a corner both ways, 0.18 is under 0.25 and too close; at 0.4,
    // 0.32 is clear.
    const float dx = std::max({b.min.x - feet.x, 0.0f, feet.x - b.max.x});
    const float dz = std::max({b.min.z - feet.z, 0.0f, feet.z - b.max.z});
    return dx * dx + dz * dz > reach * reach;
}

LoadedLevel::LoadedLevel(const char* sceneName, std::string_view levelKey, int number)
    : number_(number), harness_(registeredOptions()) {
    // The number goes into the store before the scene loads, so that the scene's start and first
    // frames already find it.
    harness_.store().writeInt(levelKey, number);
    // Each early return leaves root_ null, which loaded() reports. Callers must check that before
    // they use root(), general() or obstacles().
    if (!harness_.loadScene(SceneId::byName(sceneName))) return;
    harness_.frames(2);
    Object* controller = harness_.scene().find("GameController");
    general_ = controller ? controller->get<General>() : nullptr;
    // Levels count from 1: number 3 needs at least three entries and takes levels[2].
    if (!general_ || general_->levels.size() < static_cast<std::size_t>(number)) return;
    root_ = general_->levels[number - 1].get();
    if (!root_) return;
    root_->collectInChildren(targets_);
    root_->collectInChildren(protected_);
}

std::vector<Object*> LoadedLevel::walkers() {
    std::vector<Object*> found;
    for (CharacterGenericHandler* target : targets_) found.push_back(&target->object());
    for (DoNotKillCafcs* person : protected_) found.push_back(&person->object());
    return found;
}

glm::vec3 LoadedLevel::riflePosition() {
    return scene().find("Player/Raycaster")->position();
}

std::vector<glm::vec3> LoadedLevel::walk(Object& person) {
    float speed = 1.0f;
    if (canRun(person)) {
        const CharacterGenericHandler* target = person.get<CharacterGenericHandler>();
        speed = target && target->characterClass == 1 ? rulesOf(scene()).unarmedRunSpeed : 2.0f;
    }
    std::vector<glm::vec3> steps;
    BezierMover* mover = person.get<BezierMover>();
    const std::vector<glm::vec3>* waypoints = waypointsOf(person);
    if (!waypoints) return steps;
    harness_.frames(1, kLongestFrame);  // the mover's steps take the frame's length
    // Saved only after the frame above, which may itself move the person or his mover; the end of
    // the walk restores these values.
    const glm::vec3 was = person.position();
    const float wasTime = mover->time, wasSpeed = mover->speed;
    mover->time = 0.0f;
    mover->speed = speed;
    person.setPosition(mover->Plot(0.0f));
    float length = 0.0f;
    // The modulo closes the loop: with four points, the last stretch runs from point 3 back to
    // point 0.
    for (std::size_t i = 0; i < waypoints->size(); ++i)
        length += glm::distance((*waypoints)[i], (*waypoints)[(i + 1) % waypoints->size()]);
    // A bound for a mover that never wraps: four times the steps the straight loop would take,
    // plus 100. A loop of 20 units at speed 2 moves 0.05 a step, giving 1600 + 100 = 1700.
    const int mostSteps = static_cast<int>(4.0 * length / (speed * kLongestFrame)) + 100;
    for (int step = 0; step < mostSteps; ++step) {
        const float before = mover->time;
        mover->Move(0.0f);
        // Leaving before the push keeps the wrapped position, already on the next loop, out of the
        // result.
        if (mover->time < before) break;  // the mover wraps its position value at the start
        steps.push_back(person.position());
    }
    mover->time = wasTime;
    mover->speed = wasSpeed;
    person.setPosition(was);
    return steps;
}

std::vector<Obstacle> LoadedLevel::obstacles() {
    std::vector<Obstacle> found;
    for (std::size_t i = 0; i < scene().rootCount(); ++i) {
        std::vector<Collider*> colliders;
        scene().root(i)->collectInChildren(colliders);
        for (const Collider* collider : colliders) {
            if (!collider->active() || collider->trigger() || collider->walkable) continue;
            bool moves = false;
            // The whole chain of parents is searched, because a collider may sit on a limb well
            // below the object that carries the character's component.
            for (const Object* o = &collider->object(); o && !moves; o = o->parent())
                moves = o->get<CharacterGenericHandler>() || o->get<DoNotKillCafcs>() ||
                        o->get<Characters_AI>() || o->get<NavAgent>();
            if (moves) continue;
            found.push_back({&collider->object(), boundsOf(collider->worldShape()),
                             collider->shapeKind() == ColliderShapeKind::Capsule});
        }
    }
    // The car that brings a passenger stands at its stop once he is out.
    std::vector<BossCarScript*> cars;
    root_->collectInChildren(cars);
    for (const BossCarScript* car : cars) {
        const Collider* body = car->object().get<Collider>();
        if (!body || !car->stop1) continue;
        Bounds parked = boundsOf(body->worldShape());
        // Only the bounds are shifted, not the car: with the car at x 12 and its stop at x 20, an
        // edge at 10 is recorded at 18. The bounds keep the shape of the car's present heading.
        const glm::vec3 shift = car->stop1->position() - car->object().position();
        parked.min += shift;
        parked.max += shift;
        found.push_back({&car->object(), parked, false});
    }
    return found;
}

bool LoadedLevel::seenFromRifle(const Object& person) {
    const Object* torso = person.find("Pelvis/Torso");
    if (!torso) return false;
    const glm::vec3 to = torso->position() - riflePosition();
    // The ray goes one unit past the torso's origin, so that it can still meet a collider surface
    // lying a little behind that point.
    const auto hit =
        harness_.physics().rayCast(riflePosition(), glm::normalize(to), glm::length(to) + 1.0f);
    return hit && isUnder(hit->object, &person);
}

void expectPathsClearOfProps(LoadedLevel& level,
                             const std::function<const Object*(const Object&)>& allowed,
                             float approach) {
    const std::vector<Obstacle> obstacles = level.obstacles();
    // Without this check an empty list would let every walk pass untested.
    ASSERT_FALSE(obstacles.empty());
    for (Object* person : level.walkers()) {
        const Object* prop = allowed ? allowed(*person) : nullptr;
        std::set<std::string> reported;
        for (glm::vec3 feet : level.walk(*person))
            for (const Obstacle& obstacle : obstacles) {
                // With no allowed prop, prop is null and matches no obstacle, so its position is
                // never read.
                if (obstacle.object == prop && glm::distance(feet, prop->position()) < approach)
                    continue;
                // The name is inserted only on a collision. The set is keyed by name and made anew
                // for each walker, so props sharing a name give him one failure between them.
                if (!keepsClear(feet, obstacle) && reported.insert(obstacle.object->name()).second)
                    ADD_FAILURE() << person->name() << " walks into " << obstacle.object->name()
                                  << " at (" << feet.x << ", " << feet.y << ", " << feet.z << ")";
            }
    }
}

void expectTargetsInSight(LoadedLevel& level) {
    std::vector<CharacterGenericHandler*> people;
    for (CharacterGenericHandler* target : level.targets())
        if (target->object().find("Pelvis/Torso")) people.push_back(target);
    for (const CharacterGenericHandler* target : people) {
        const Object& person = target->object();
        if (!person.shown()) continue;  // brought in later, by car
        EXPECT_TRUE(level.seenFromRifle(person)) << person.name() << " where he starts";
        EXPECT_LT(glm::distance(person.position(), level.riflePosition()), kLongestShot)
            << person.name();
    }
    // Most of every walk is in the open. Everyone's own steps are switched off, and each man
    // is stood at each point of his path in turn.
    for (CharacterGenericHandler* target : level.targets()) {
        // These changes are not undone, so the level is no use for normal play afterwards. With
        // his destination gone a runner fails canRun, and walk() samples his path at speed 1.
        target->releventState.clear();
        target->destination = Ref<Object>();
        if (target->thisMover) target->thisMover->setEnabled(false);
    }
    for (CharacterGenericHandler* target : people) {
        Object& person = target->object();
        // One brought in later is shown for the look at his walk.
        const bool wasShown = person.shown();
        person.setShown(true);
        // The mover is disabled so that the frames below leave him where he is placed; walk()
        // still works, since it calls Move directly.
        if (BezierMover* mover = person.get<BezierMover>()) mover->setEnabled(false);
        const std::vector<glm::vec3> walk = level.walk(person);
        const glm::vec3 start = person.position();
        // About four looks a unit of his walk.
        int looks = 0, seen = 0;
        // An infinite start makes the first point of the walk always count as a look.
        glm::vec3 looked{INFINITY};
        for (glm::vec3 point : walk) {
            if (glm::distance(point, looked) < 0.25f) continue;
            looked = point;
            person.setPosition(point);
            // The frame comes between the move and the ray, so the scene has stepped with him at
            // the new point before he is looked for.
            level.harness().frames(1, 0.05);
            ++looks;
            if (level.seenFromRifle(person)) ++seen;
            EXPECT_LT(glm::distance(point, level.riflePosition()), kLongestShot) << person.name();
        }
        person.setPosition(start);
        person.setShown(wasShown);
        // Of 20 looks at least 16 must succeed. A target without a path has no looks, and 0 of 0
        // passes.
        EXPECT_GE(seen, kLeastInSight * looks) << person.name() << " along his walk";
    }
}

void expectProtectedPersonsReachSafety(LoadedLevel& level) {
    for (DoNotKillCafcs* person : level.protectedPersons()) {
        Object& body = person->object();
        if (!body.get<BezierMover>()) continue;
        // A failed ASSERT leaves the function, so the persons after this one go unchecked.
        ASSERT_TRUE(person->destination) << body.name() << " has nowhere to go";
        const std::vector<glm::vec3> walk = level.walk(body);
        ASSERT_FALSE(walk.empty()) << body.name();
        // The limit is 3.0 - 0.5 = 2.5 units, measured at the nearest sampled step.
        EXPECT_LE(closestApproach(walk, person->destination->position()),
                  kSafeDistance - kSafeMargin)
            << body.name() << " never comes near his safe point";
    }
}

}  // namespace longshot::level_walks
