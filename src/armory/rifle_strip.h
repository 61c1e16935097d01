// Where the rifle shop's strip glides for each rifle of the rifle table (progress/rifles.h).
#pragma once

#include <optional>

namespace longshot::armory {

// Where the strip glides for the shown rifle: forward with the next arrow, backward with the
// previous one. Rifle 9 has no forward target and rifle 1 no backward one.
std::optional<float> forwardTarget(int number);
std::optional<float> backwardTarget(int number);
// Where a glide request from "weapon" = n moves the strip, for n in 1..9.
std::optional<float> requestTarget(int number);

}  // namespace longshot::armory
