// A protected person: walks, runs, idles or kneels as a hostage; shooting him fails the
// mission, and he leaves the scene when he reaches his destination.
#pragma once

#include <memory>
#include <string>

#include "characters/bezier_mover.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class DoNotKillCafcs : public Behaviour {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kLeavingDistance = 3.0f;

    Ref<AnimationPlayer> thisAnim;
    Ref<BezierMover> thisMover;
    bool dead = false;
    std::string currentState;
    std::shared_ptr<const Template> ralaventRagdoll;
    bool once = false;
    Ref<Object> destination;
    float distance = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<DoNotKillCafcs>& t);

private:
    void applyState();
    void die();
};

}  // namespace longshot
