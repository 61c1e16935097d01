// DailyBonus: the five-step reward ladder of the main menu's daily bonus panel. A claim is due
// one whole day after the last one; it pays the highlighted step in cash or gold, shows the
// reward pop-up and moves the ladder on, back to the first step after the fifth.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class DeviceClock;
class ProgressStore;

class DailyBonus : public Behaviour {
public:
    static constexpr int kSteps = 5;
    // What "DailyBonus" holds before the first claim: a date long past, so the first claim is
    // due at once.
    static constexpr const char* kFirstRunDate = "8/16/2017 2:23:00 PM";

    Ref<Object> claimButton;
    std::vector<Ref<Object>> checkmarks;  // one per step
    std::vector<Ref<Object>> glow;        // one per step
    int reward = 0;                       // kept for the scene data; nothing reads it
    Ref<PopUp> rewardPanel;
    Ref<Image> rewardImg;
    Ref<Label> rewardText;
    std::string cashimg = "cash";
    std::string goldimg = "gold";
    Ref<Label> rewardTitle;

    void onSceneStart() override;
    void onFrame() override;

    void DayCheck();
    void ClaimButton();

    static void describe(ClassTable<DailyBonus>& t);

private:
    bool services(ProgressStore*& store, DeviceClock*& clock) const;
    void highlightStep(int step);
    void payStep(ProgressStore& store, int step);

    StoreReading<int> stepsTaken_;
};

}  // namespace longshot
