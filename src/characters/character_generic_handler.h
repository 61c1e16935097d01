// A target person: plays his state's clip, walks his path, fails the mission or opens fire
// when he reaches his destination, runs or shoots once the scene is in chaos, and is replaced
// by his ragdoll when he dies.
#pragma once

#include <memory>
#include <string>

#include "characters/bezier_mover.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class CharacterGenericHandler : public Behaviour {
public:
    static constexpr float kFadeSeconds = 0.25f;

    int characterClass = 1;  // 1 unarmed man, 2 rifleman
    Ref<BezierMover> thisMover;
    Ref<AnimationPlayer> thisAnimation;
    Ref<Object> blood;
    Ref<Object> bloodPoint;
    float health = 100.0f;
    bool dead = false;
    Ref<Object> destination;
    std::string releventState;
    std::shared_ptr<const Template> thisRagdoll;
    Ref<Object> lookingDirection;
    Ref<Object> muzzleFlash;
    std::string soldierType;  // "runner" or "stopper"
    float distance = 0.0f;
    bool once = false;
    Ref<Object> destination2;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<CharacterGenericHandler>& t);

private:
    void destinationRule();
    void crateRule();
    void applyState();
    void applyUnarmedState();
    void applyRiflemanState();
    void chaosReaction();
    void death();

    void setMoverOn(bool on);
    void setMoverSpeed(float speed);
    void crossFade(const std::string& clip, float seconds = kFadeSeconds);
    void stopAnimation();
    void startOnce(RoutineHandle& handle, Routine routine);

    Routine FailingRoutine();
    Routine DestinationChanging();
    Routine SoldierShooting();

    RoutineHandle failing_;
    RoutineHandle destinationChanging_;
    RoutineHandle soldierShooting_;
};

}  // namespace longshot
