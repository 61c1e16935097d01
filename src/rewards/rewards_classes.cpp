/*
 * Adds the four reward behaviours to the class registry, pairing each C++ type with the text name
 * it is registered under; a new behaviour needs its own line.
 */
#include "rewards/rewards_classes.h"

#include "platform/runtime/classes.h"
#include "rewards/daily_bonus.h"
#include "rewards/free_spin_button.h"
#include "rewards/spinning_reward_system.h"
#include "rewards/wheel_of_fortune.h"

namespace longshot {

void registerRewardsClasses(ClassRegistry& registry) {
    registry.add<DailyBonus>("DailyBonus");
    registry.add<WheelOfFortune>("WheelOfFortune");
    registry.add<SpinningRewardSystem>("SpinningRewardSystem");
    registry.add<FreeSpinButton>("FreeSpinButton");
}

}  // namespace longshot
