// The level controller's completed panel: the payout, unlocks, the doubled reward and the
// buttons that continue with the next mission or play the same one again.
#include <string>

#include "mission/general.h"
#include "platform/runtime/runtime.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

// The region board, for every region.
constexpr const char* kRegionBoardScene = "Station";

}  // namespace

// onFrame calls this every frame once the countdown is out, so `once` guards the advert, the
// recorded win and the payout; without it the player would be paid on each frame.
void General::CompleteFunction() {
    world().setTimeScale(0.0);
    if (!once) {
        ShowAds();
        CompletionPrefs();
        // Must come before the payout, as it works out the totals and the experience that are paid
        // below.
        LevelCompletionRewards();
        if (ProgressStore* progress = progressStoreOf(world())) {
            earn(*progress, Currency::kGold, totalGold);
            earn(*progress, Currency::kCash, totalCash);
            earnExperience(*progress, overallXp);
        }
        once = true;
    }
    // Outside the guard and after the payout, so the level shown already counts the experience
    // just earned.
    ShowRewardLabels();
    if (completePanel) completePanel->setShown(true);
}

void General::CompletionPrefs() {
    const PlayedLevel level = playedLevel(scene());
    if (ProgressStore* progress = progressStoreOf(world()))
        recordWin(*progress, level.campaign, level.rules);
}

// The headshot part counts only if onFrame has set `bonus`. With a pay of 500 cash and 100 for a
// headshot the total is 600, or 500 without one.
void General::LevelCompletionRewards() {
    const LevelPay pay = rulesOf(scene()).pay;
    completionCash = pay.cash;
    completionGold = pay.gold;
    overallXp = pay.xp;
    bonusCash = bonus ? pay.headshotCash : 0;
    bonusGold = bonus ? pay.headshotGold : 0;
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

// Does nothing unless a rewarded advert is ready, and nothing before CompleteFunction has paid,
// since the totals are not worked out until then. Experience is not doubled.
void General::DoubleReward() {
    AdvertisingService* adverts = advertisingOf(world());
    if (!adverts || !adverts->isRewardedReady()) return;
    // The doubled reward belongs to a paid mission and is paid once.
    if (!once || doubleRewardPaid) return;
    adverts->showRewarded();
    totalCash *= 2;
    totalGold *= 2;
    if (ProgressStore* progress = progressStoreOf(world())) {
        earn(*progress, Currency::kGold, totalGold);
        earn(*progress, Currency::kCash, totalCash);
    }
    doubleRewardPaid = true;
    ShowRewardLabels();
}

// Where the region's board offers the next level, that level is stored under the campaign's key
// before the board loads. Otherwise `nextBool` and the stored continue mark are set, and the scene
// with index 0 is loaded.
void General::NextFunction() {
    const PlayedLevel level = playedLevel(scene());
    if (level.campaign.next == NextLevelOffer::kItsBoardOffersIt) {
        if (ProgressStore* progress = progressStoreOf(world()))
            progress->writeInt(level.campaign.levelKey, level.rules.nextLevel);
        world().loadScene(SceneId::byName(kRegionBoardScene));
        return;
    }
    nextBool = true;
    if (ProgressStore* progress = progressStoreOf(world()))
        progress->writeInt(keys::kContinueButton, 1);
    world().loadScene(SceneId::byIndex(0));
}

// Reloads the running scene instead of opening another. The energy is spent last in the condition,
// so nothing is taken without a store, and if it cannot be paid the panel simply stays.
void General::StartNextMission() {
    ProgressStore* progress = progressStoreOf(world());
    // It costs what starting the level takes.
    if (!progress || !spendEnergy(*progress, rulesOf(scene()).energyCost)) return;
    reloadActiveScene();
}

}  // namespace longshot
