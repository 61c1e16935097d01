// What the content tests of every mission scene share: a scene loaded on one level with that
// level's root, its people walked along their paths as their movers walk them, the solid props
// they must keep clear of, and whether the rifle sees them. Chapter one's missions and the
// regions' levels are held to the same checks with these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "platform/harness/harness.h"
#include "platform/physics/collider.h"

namespace longshot::level_walks {

// Farther than this a person on a phone screen is no longer a fair shot.
inline constexpr float kLongestShot = 130.0f;
// The longest frame the game plays in (the autoplay's); the path mover's steps are widest there.
inline constexpr double kLongestFrame = 1.0 / 40.0;
// A protected person leaves at this distance from his destination; his walk must come this much
// nearer still, so that a longer frame or a slower machine cannot carry him past.
inline constexpr float kSafeDistance = 3.0f;
inline constexpr float kSafeMargin = 0.5f;
// Part of his walk a target must be in sight of the rifle for.
inline constexpr float kLeastInSight = 0.8f;
// The least game time a walker needs to reach the end of his walk, so that a careful player
// has the time to line up his shots.
inline constexpr double kLeastTimeToRule = 15.0;

bool isUnder(const Object* object, const Object* ancestor);

// Unarmed targets and protected persons run in the chaos, and riflemen sent to a destination as
// runners; all of them run along their path.
bool canRun(const Object& person);
const std::vector<glm::vec3>* waypointsOf(const Object& person);
float closestApproach(const std::vector<glm::vec3>& path, glm::vec3 point);

// A solid volume people must walk round: an upright cylinder or a box, as its world bounds.
struct Obstacle {
    const Object* object;
    Bounds bounds;
    bool upright;  // a capsule standing on end: round in plan
};

// Whether a person standing at `feet` keeps his half-width and a margin clear of it.
bool keepsClear(glm::vec3 feet, const Obstacle& obstacle);

// A mission scene loaded with one level's number stored under `levelKey`, and that level's
// root, the General's element for it.
class LoadedLevel {
public:
    LoadedLevel(const char* scene, std::string_view levelKey, int number);

    bool loaded() const { return root_ != nullptr; }
    int number() const { return number_; }
    Harness& harness() { return harness_; }
    Scene& scene() { return harness_.scene(); }
    General& general() { return *general_; }
    Object& root() { return *root_; }
    // Every target and protected person under the root.
    const std::vector<CharacterGenericHandler*>& targets() const { return targets_; }
    const std::vector<DoNotKillCafcs*>& protectedPersons() const { return protected_; }
    // Everyone of the level who walks a path: targets and protected persons.
    std::vector<Object*> walkers();

    glm::vec3 riflePosition();
    // One loop of the person's path as his own mover walks it in the longest frames, at the
    // speed he goes at when he does what the level has him do (running if he can, else
    // walking); none without a path. He is put back where he was.
    std::vector<glm::vec3> walk(Object& person);
    // The solid colliders of the scene that stand still: not the people's, nor the car's,
    // which drives; but the car where it parks.
    std::vector<Obstacle> obstacles();
    // Whether a ray from the rifle meets the person's own body first.
    bool seenFromRifle(const Object& person);

private:
    int number_;
    Harness harness_;
    General* general_ = nullptr;
    Object* root_ = nullptr;
    std::vector<CharacterGenericHandler*> targets_;
    std::vector<DoNotKillCafcs*> protected_;
};

// Nobody walks through a solid prop (which would also stop the shots meant for him), apart
// from the steps of a person within `approach` of the prop `allowed` gives him (the crate the
// crate target works at). Reports each walker and prop once.
void expectPathsClearOfProps(LoadedLevel& level,
                             const std::function<const Object*(const Object&)>& allowed = {},
                             float approach = 0.0f);

// Every person among the targets is in sight of the rifle where he starts and for most of his
// walk, within a fair shot's distance; one not shown yet (brought in later) is shown for it.
void expectTargetsInSight(LoadedLevel& level);

// A protected person runs clear in the chaos: his walk takes him to where he leaves before his
// path turns back to where he started. One with no mover to run with (a passenger in his seat)
// stays where he is.
void expectProtectedPersonsReachSafety(LoadedLevel& level);

}  // namespace longshot::level_walks
