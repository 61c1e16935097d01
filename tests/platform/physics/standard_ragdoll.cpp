// The test person's ragdoll: proportions, masses and joint limits.
// Left is -X (the person faces +Z). Bones hang along -Y from their pivots; elbows bend the
// forearm forwards (a negative turn about X), knees the shin backwards (a positive one).
#include "standard_ragdoll.h"

namespace longshot {

namespace {
using Kind = ColliderShapeKind;

RagdollJointLimits ball(float swing1, float swing2, float twist) {
    return {false, {0, 1, 0}, swing1, swing2, twist, 0, 0};
}
RagdollJointLimits hinge(float low, float high) {
    return {true, {1, 0, 0}, 0, 0, 0, low, high};
}

// clang-format off
RagdollDescription describeStandard() {
    RagdollDescription ragdoll;
    ragdoll.name = "Ragdoll";
    ragdoll.drag = 0.05f;
    ragdoll.angularDrag = 0.85f;
    ragdoll.rollingFriction = 0.2f;
    // name, parent, pivot, shape, collider centre, size (box) or radius and height, mass, joint
    ragdoll.parts = {
        {"Pelvis", "",       {0, 1.0f, 0}, Kind::Box,    {0, 0, 0},     {0.32f, 0.2f, 0.2f},  12, {}},
        {"Torso",  "Pelvis", {0, 0.1f, 0}, Kind::Box,    {0, 0.25f, 0}, {0.36f, 0.5f, 0.22f}, 20, ball(20, 20, 15)},
        {"Head",   "Torso",  {0, 0.5f, 0}, Kind::Sphere, {0, 0.13f, 0}, {0.12f, 0, 0},        5,  ball(60, 60, 60)},
    };
    for (const auto& [side, x] : {std::pair{".L", -1.0f}, std::pair{".R", 1.0f}}) {
        const std::string s = side;
        ragdoll.parts.insert(ragdoll.parts.end(), {
            {"UpperArm" + s, "Torso",         {0.26f * x, 0.45f, 0}, Kind::Capsule, {0, -0.15f, 0},  {0.045f, 0.3f, 0}, 2.5f, ball(80, 80, 30)},
            {"LowerArm" + s, "UpperArm" + s,  {0, -0.3f, 0},         Kind::Capsule, {0, -0.15f, 0},  {0.04f, 0.3f, 0},  1.8f, hinge(-130, 0)},
            {"UpperLeg" + s, "Pelvis",        {0.1f * x, -0.08f, 0}, Kind::Capsule, {0, -0.225f, 0}, {0.07f, 0.45f, 0}, 8,    ball(50, 50, 20)},
            {"LowerLeg" + s, "UpperLeg" + s,  {0, -0.45f, 0},        Kind::Capsule, {0, -0.225f, 0}, {0.06f, 0.45f, 0}, 4.5f, hinge(0, 130)},
        });
    }
    return ragdoll;
}
// clang-format on
}  // namespace

const RagdollDescription& standardRagdoll() {
    static const RagdollDescription standard = describeStandard();
    return standard;
}

}  // namespace longshot
