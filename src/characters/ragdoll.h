// Ragdolls: the spawned copy that lies in a dying person's place, and the two behaviours on
// ragdoll templates that lay its blood pool under the body a moment after it is spawned.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// Spawns `ragdoll` at the person's position and rotation. A physical ragdoll also takes the pose
// and the colours of the person's body parts of the same names and their dressing (hair, cap,
// face), so that he falls from where he stood in his own clothes, and its template's push
// (RagdollRig::spawnImpulse) is taken in the person's frame: -Z knocks him backwards.
Object& spawnRagdoll(Scene& scene, const Template& ragdoll, const Object& person);

// What both blood pool behaviours are set up with.
class RagdollBloodPool : public Behaviour {
public:
    Ref<Object> blood;       // the pool, hidden until it is laid
    Ref<Object> bloodPoint;  // where on the body the pool belongs

protected:
    template <class T>
    static void describeBloodPool(ClassTable<T>& t) {
        t.field("blood", &T::blood);
        t.field("bloodPoint", &T::bloodPoint);
    }
};

// Shows the pool after 1.5 s, 0.2 below the blood point, at the depth of the ragdoll's root.
class Ragdoll : public RagdollBloodPool {
public:
    static constexpr double kBloodSeconds = 1.5;
    static constexpr float kPoolBelowPoint = 0.2f;

    void onSceneStart() override;
    static void describe(ClassTable<Ragdoll>& t);

private:
    Routine ShowBlood();
};

// Lays the pool flat in world space at once and shows it at the blood point after 3 s.
class RagdollHandler : public RagdollBloodPool {
public:
    static constexpr double kBloodSeconds = 3.0;

    void onSceneStart() override;
    static void describe(ClassTable<RagdollHandler>& t);

private:
    Routine ShowBlood();
};

}  // namespace longshot
