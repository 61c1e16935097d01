#pragma once

namespace longshot {

class ClassRegistry;

// DailyBonus, WheelOfFortune and SpinningRewardSystem.
void registerRewardsClasses(ClassRegistry& registry);

}  // namespace longshot
