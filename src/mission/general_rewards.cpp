// The level controller's completed panel: the payout, unlocks, the doubled reward and the
// buttons that continue with the next mission or play the same one again.
#include <algorithm>
#include <string>

#include "mission/general.h"
#include "platform/runtime/runtime.h"
#include "progress/balance.h"
#include "progress/keys.h"
#include "progress/mission_tables.h"
#include "progress/trainyard_tables.h"

namespace longshot {

void General::CompleteFunction() {
    world().setTimeScale(0.0);
    if (!once) {
        ShowAds();
        CompletionPrefs();
        LevelCompletionRewards();
        if (ProgressStore* progress = progressStoreOf(world())) {
            addToBalance(*progress, keys::kGold, totalGold);
            addToBalance(*progress, keys::kCash, totalCash);
            addToBalance(*progress, keys::kXp, overallXp);
        }
        once = true;
    }
    ShowRewardLabels();
    if (completePanel) completePanel->setShown(true);
}

void General::CompletionPrefs() {
    ProgressStore* progress = progressStoreOf(world());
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
    setText(basicCash, std::to_string(completionCash));
    setText(basicGold, std::to_string(completionGold));
    setText(cashBonus, std::to_string(bonusCash));
    setText(goldBonus, std::to_string(bonusGold));
    setText(combinedCash, std::to_string(totalCash));
    setText(combinedGold, std::to_string(totalGold));
    const ProgressStore* progress = progressStoreOf(world());
    const int level = progress ? progress->readInt(keys::kXpLevel) : 0;
    setText(xpLevel, "Level " + std::to_string(level));
}

void General::DoubleReward() {
    AdvertisingService* adverts = advertisingOf(world());
    if (!adverts || !adverts->isRewardedReady()) return;
    // The doubled reward belongs to a paid mission and is paid once.
    if (!once || doubleRewardPaid) return;
    adverts->showRewarded();
    totalCash *= 2;
    totalGold *= 2;
    if (ProgressStore* progress = progressStoreOf(world())) {
        addToBalance(*progress, keys::kGold, totalGold);
        addToBalance(*progress, keys::kCash, totalCash);
    }
    doubleRewardPaid = true;
    ShowRewardLabels();
}

void General::NextFunction() {
    // The train yard goes back to its board, which offers the next level.
    if (const int level = trainYardLevel(); level != 0) {
        if (ProgressStore* progress = progressStoreOf(world()))
            progress->writeInt(keys::kLevelNumber, std::min(level + 1, kTrainYardLevels));
        world().loadScene(SceneId::byName("Station"));
        return;
    }
    nextBool = true;
    if (ProgressStore* progress = progressStoreOf(world()))
        progress->writeInt(keys::kContinueButton, 1);
    world().loadScene(SceneId::byIndex(0));
}

void General::StartNextMission() {
    ProgressStore* progress = progressStoreOf(world());
    // A train-yard level costs what its board's start button takes.
    const int cost = trainYardLevel() != 0 ? kTrainYardLevelEnergy : 1;
    if (!progress || progress->readInt(keys::kEnergy) < cost) return;
    addToBalance(*progress, keys::kEnergy, -cost);
    reloadActiveScene();
}

}  // namespace longshot
