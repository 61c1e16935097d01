/*
 * Keeps the daily reward's progress in the store and rebuilds the panel from it. Scene start seeds
 * the claim stamp once, then DayCheck shows or hides the claim button and lights the current
 * step's glow. A claim pays by which glow is shown, so the highlighting must be up to date before
 * ClaimButton runs. The checkmarks follow separately, each frame, from the stored count of steps
 * taken.
 */
#include "rewards/daily_bonus.h"

#include <array>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "progress/balance.h"
#include "progress/keys.h"
#include "progress/player_state.h"
#include "progress/wait_stamp.h"

namespace longshot {

namespace {

struct BonusStep {
    Currency currency;  // paid into
    int amount;
    std::string_view title;
};

// Indexed by the stored step, from 0: step 3 pays 100 gold. The array size ties it to kSteps.
constexpr std::array<BonusStep, DailyBonus::kSteps> kLadder = {{
    {Currency::kCash, 1000, "STARTER PACK"},
    {Currency::kCash, 2000, "EXTRA POPPING"},
    {Currency::kCash, 3000, "HANDSOME DEPOSITE"},
    {Currency::kGold, 100, "SMALL PILE"},
    {Currency::kGold, 200, "RAINING GOLD"},
}};

bool isStep(int value) {
    return value >= 0 && value < DailyBonus::kSteps;
}

}  // namespace

void DailyBonus::describe(ClassTable<DailyBonus>& t) {
    t.field("claimButton", &DailyBonus::claimButton);
    t.field("checkmarks", &DailyBonus::checkmarks);
    t.field("glow", &DailyBonus::glow);
    t.field("reward", &DailyBonus::reward);
    t.field("rewardPanel", &DailyBonus::rewardPanel);
    t.field("rewardImg", &DailyBonus::rewardImg);
    t.field("rewardText", &DailyBonus::rewardText);
    t.field("cashimg", &DailyBonus::cashimg);
    t.field("goldimg", &DailyBonus::goldimg);
    t.field("rewardTitle", &DailyBonus::rewardTitle);
    t.operation("DayCheck", &DailyBonus::DayCheck);
    t.operation("ClaimButton", &DailyBonus::ClaimButton);
}

// Fills both pointers and returns true only if neither is null; callers must not use them
// otherwise.
bool DailyBonus::services(ProgressStore*& store, DeviceClock*& clock) const {
    store = progressStoreOf(world());
    clock = deviceClockOf(world());
    return store && clock;
}

void DailyBonus::onSceneStart() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // The flag makes this seeding happen once, so later scene starts keep the real claim stamp.
    if (store->readInt(keys::kFirstBonus) != 1) {
        store->writeText(keys::kDailyBonus, kFirstRunDate);
        store->writeInt(keys::kFirstBonus, 1);
    }
    DayCheck();
}

void DailyBonus::DayCheck() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // Without a stamp the claim button is left as it stands.
    if (store->hasKey(keys::kDailyBonus)) {
        // A claim stamped more than a day ahead of the clock counts from now.
        const std::optional<LocalTime> lastClaim =
            readWaitStamp(*store, *clock, keys::kDailyBonus, std::chrono::hours(24));
        // A stamp no culture reads is treated as due: otherwise the bonus would never be
        // offered again on this device.
        const bool due = !lastClaim || TimeSpan::between(*lastClaim, clock->now()).wholeDays() >= 1;
        setShown(claimButton, due);
    }
    highlightStep(store->readInt(keys::kBonusDay));
}

// Lights one glow and puts out the rest; a step outside 0..4 changes nothing.
void DailyBonus::highlightStep(int step) {
    if (!isStep(step)) return;
    for (int k = 0; k < static_cast<int>(glow.size()); ++k) setShown(glow[k], k == step);
}

void DailyBonus::ClaimButton() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // Stamped before DayCheck runs below, which then finds no whole day elapsed and keeps the
    // button hidden.
    store->writeText(keys::kDailyBonus, clock->nowText());
    // A damaged store's step lights nothing and would never wrap round: start the round again.
    if (!isStep(store->readInt(keys::kBonusDay))) {
        store->writeInt(keys::kBonusDay, 0);
        store->writeInt(keys::kBonusTaken, 0);
        highlightStep(0);
    }
    // The lit glow, not the stored number, selects the payment; with no glow shown nothing is
    // paid.
    for (int k = 0; k < kSteps && k < static_cast<int>(glow.size()); ++k)
        if (glow[k] && glow[k]->shownSelf()) payStep(*store, k);
    if (rewardPanel) rewardPanel->show();
    setShown(claimButton, false);
    DayCheck();
    // The step moves on only after payment and DayCheck, so the paid step stays lit until the next
    // DayCheck. Step 4 returns both counters to 0; step 1 becomes 2.
    if (store->readInt(keys::kBonusDay) == kSteps - 1) {
        store->writeInt(keys::kBonusDay, 0);
        store->writeInt(keys::kBonusTaken, 0);
    } else {
        addToBalance(*store, keys::kBonusDay, 1);
        addToBalance(*store, keys::kBonusTaken, 1);
    }
}

// The step must be within the ladder, as the index is unchecked; the claim loop's kSteps bound
// ensures it.
void DailyBonus::payStep(ProgressStore& store, int step) {
    const BonusStep& paid = kLadder[step];
    earn(store, paid.currency, paid.amount);
    const bool cash = paid.currency == Currency::kCash;
    if (rewardImg) rewardImg->sprite = cash ? cashimg : goldimg;
    setText(rewardText, std::to_string(paid.amount) + (cash ? " CASH" : " GOLD"));
    setText(rewardTitle, paid.title);
}

void DailyBonus::onFrame() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    const int taken = stepsTaken_.of(
        *store, [](const ProgressStore& read) { return read.readInt(keys::kBonusTaken); });
    // A count of 0 clears the marks of a finished round; a count of 2 shows marks 0 and 1 and
    // hides none.
    if (taken == 0) {
        for (const Ref<Object>& mark : checkmarks) setShown(mark, false);
    } else if (taken >= 1 && taken <= kSteps) {
        for (int k = 0; k < taken && k < static_cast<int>(checkmarks.size()); ++k)
            setShown(checkmarks[k], true);
    }
}

}  // namespace longshot
