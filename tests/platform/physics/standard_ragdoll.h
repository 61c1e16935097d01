// A test person's ragdoll: Pelvis, Torso, Head, UpperArm/LowerArm/UpperLeg/LowerLeg .L and .R
// of a 1.85-unit person standing with the arms hanging, feet at the root.
#pragma once

#include "platform/physics/ragdoll_template.h"

namespace longshot {

const RagdollDescription& standardRagdoll();

}  // namespace longshot
