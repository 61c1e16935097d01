// A zombie: shambles over the walkable ground towards what it makes for, the person it is after
// or, once he is gone, the player's firing position. Reaching a person it kills him; reaching
// the firing position it loses the level. It falls to a shot as any target does: the
// CharacterGenericHandler of no class on the same object takes the hit, dies and leaves the
// ragdoll, and the NavAgent there walks it.
#pragma once

#include "characters/character_generic_handler.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/navigation.h"

namespace longshot {

class Zombie : public Behaviour {
public:
    static constexpr float kFadeSeconds = 0.4f;
    // A goal that moved farther than this from where the zombie was sent is followed afresh.
    static constexpr float kFollowDistance = 0.75f;

    Ref<Object> goal;            // the person it is after; none: the firing position
    Ref<Object> firingPosition;  // the ground below the player's rifle
    float reach = 1.2f;          // how near, in plan, it comes to what it makes for to get it
    // Lingering where it stands, swaying, until the shooting starts (the scene turns to
    // chaos); otherwise it shambles from the start.
    bool awake = true;
    bool reached = false;  // it got what it made for

    // What it makes for now: its person while he is in the scene, else the firing position.
    Object* heading() const;
    // How far it is, in plan, from what it makes for; none when it makes for nothing.
    float distanceLeft() const;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<Zombie>& t);

private:
    void walkTowards(Object& target);
    void seize(Object& target);
    void crossFade(const char* clip);

    Ref<CharacterGenericHandler> body_;
    Ref<NavAgent> agent_;
    Ref<AnimationPlayer> animation_;
    glm::vec3 sentTo_{0.0f};  // where it was last sent
    Ref<Object> sentAfter_;   // whom it was last sent after
};

}  // namespace longshot
