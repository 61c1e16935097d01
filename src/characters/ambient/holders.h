// Behaviours that only hold objects for a scene, or mark one: the rifle's parts, the hands'
// grips, and the share and version-check hooks that have no operation.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class Gun : public Behaviour {
public:
    Ref<Object> MuzzleFlashParent;
    Ref<Object> MuzzleFlash;
    Ref<Object> ScopePoint;
    Ref<Object> BulletPoint;

    static void describe(ClassTable<Gun>& t);
};

class HandSetting : public Behaviour {
public:
    Ref<Object> LF;
    Ref<Object> RH;
    Ref<Object> a_LF;
    Ref<Object> a_RH;

    static void describe(ClassTable<HandSetting>& t);
};

class ShareNetwork : public Behaviour {};
class VersionCheck : public Behaviour {};

// A test of the ragdoll swap: Space replaces the object with a copy of the ragdoll.
class testingAnimation : public Behaviour {
public:
    std::shared_ptr<const Template> refeenceRagdoll;

    void onFrame() override;
    static void describe(ClassTable<testingAnimation>& t);
};

}  // namespace longshot
