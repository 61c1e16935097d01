// The level controller's completed panel: the payout, unlocks, the doubled reward and the
// buttons that continue with the next mission or play the same one again.
#include <algorithm>
#include <string>

#include "mission/general.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"
#include "progress/mission_tables.h"
#include "progress/player_state.h"
#include "progress/trainyard_tables.h"

namespace longshot {

void General::CompleteFunction() {
    world().setTimeScale(0.0);
    if (!once) {
        ShowAds();
        CompletionPrefs();
        LevelCompletionRewards();
        if (ProgressStore* progress = store()) {
            earn(*progress, Currency::kGold, totalGold);
            earn(*progress, Currency::kCash, totalCash);
            earnExperience(*progress, overallXp);
        }
        once = true;
    }
    ShowRewardLabels();
    if (completePanel) completePanel->setShown(true);
}

void General::CompletionPrefs() {
    ProgressStore* progress = store();
    if (!progress) return;
    // A train-yard level writes only train-yard keys: the next level's unlock.
    if (trainYardLevel() != 0) {
        if (const std::optional<std::string> key = trainYardUnlock(trainYardLevel()))
            progress->writeInt(*key, 1);
        return;
    }
    const std::optional<MissionUnlock> unlock = missionUnlock(currentMission());
    if (!unlock) return;
    progress->writeInt(unlock->unlockKey, 1);
    if (!unlock->followingMissionKey.empty()) progress->writeInt(unlock->followingMissionKey, 1);
    progress->writeInt(keys::kNextMission, unlock->nextMission);
}

void General::LevelCompletionRewards() {
    const MissionReward reward =
        trainYardLevel() != 0 ? trainYardReward(trainYardLevel()) : missionReward(currentMission());
    completionCash = reward.cash;
    completionGold = reward.gold;
    overallXp = reward.xp;
    bonusCash = bonus ? reward.headshotCash : 0;
    bonusGold = bonus ? reward.headshotGold : 0;
    totalCash = completionCash + bonusCash;
    totalGold = completionGold + bonusGold;
}

void General::ShowRewardLabels() {
    auto write = [](const Ref<Label>& label, const std::string& text) {
        if (label) label->text = text;
    };
    write(basicCash, std::to_string(completionCash));
    write(basicGold, std::to_string(completionGold));
    write(cashBonus, std::to_string(bonusCash));
    write(goldBonus, std::to_string(bonusGold));
    write(combinedCash, std::to_string(totalCash));
    write(combinedGold, std::to_string(totalGold));
    const int level = store() ? store()->readInt(keys::kXpLevel) : 0;
    write(xpLevel, "Level " + std::to_string(level));
}

void General::DoubleReward() {
    AdvertisingService* adverts = advertisingOf(world());
    if (!adverts || !adverts->isRewardedReady()) return;
    // The doubled reward belongs to a paid mission and is paid once.
    if (!once || doubleRewardPaid) return;
    adverts->showRewarded();
    totalCash *= 2;
    totalGold *= 2;
    if (ProgressStore* progress = store()) {
        earn(*progress, Currency::kGold, totalGold);
        earn(*progress, Currency::kCash, totalCash);
    }
    doubleRewardPaid = true;
    ShowRewardLabels();
}

void General::NextFunction() {
    // The train yard goes back to its board, which offers the next level.
    if (const int level = trainYardLevel(); level != 0) {
        if (ProgressStore* progress = store())
            progress->writeInt(keys::kLevelNumber, std::min(level + 1, kTrainYardLevels));
        world().loadScene(SceneId::byName("Station"));
        return;
    }
    nextBool = true;
    if (ProgressStore* progress = store()) progress->writeInt(keys::kContinueButton, 1);
    world().loadScene(SceneId::byIndex(0));
}

void General::StartNextMission() {
    ProgressStore* progress = store();
    // A train-yard level costs what its board's start button takes.
    const int cost = trainYardLevel() != 0 ? kTrainYardLevelEnergy : 1;
    if (!progress || !spendEnergy(*progress, cost)) return;
    reloadActiveScene();
}

}  // namespace longshot
