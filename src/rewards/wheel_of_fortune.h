// WheelOfFortune: the free spin's 11-hour timer. It keeps the countdown label outside the wheel
// panel and its copy inside, and allows a free spin on the first run and 11 hours after the
// last win.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class DeviceClock;
class ProgressStore;

struct WheelOfFortuneFields {
    // Process-wide: a free spin is allowed.
    static inline bool LetsSpin = false;
};

class WheelOfFortune : public Behaviour, public WheelOfFortuneFields {
public:
    static constexpr const char* kSpinNowText = "SPIN NOW !!!";
    static constexpr int kWaitHours = 11;

    Ref<Label> hrstime;  // outside the panel: the countdown or "SPIN NOW !!!"
    int mins = 59;       // kept for the scene data; nothing reads it
    int secs = 60;
    int hrs = 11;
    int minsHrs = 59;
    bool dayPast = false;         // set by dayCheck; nothing reads it
    bool halfHourPassed = false;  // nothing reads it
    bool halfdaypassed = false;   // nothing reads it
    Ref<Label> inPanelTime;       // inside the panel: a copy of hrstime

    void onSceneStart() override;
    void onFrame() override;

    void timeCheck();
    void On12HourCheck();
    void dayCheck();
    void Day(int dayNo);

    static void describe(ClassTable<WheelOfFortune>& t);

private:
    bool services(ProgressStore*& store, DeviceClock*& clock) const;
};

// The wait left as the wheel counts it down, from the time since the last win (less than the
// wait): the hours begun, then minutes, then seconds from 60 down to 1, each a plain number.
// From a win on it reads (11 - whole hours) : (59 - minutes part) : (60 - seconds part), "11 :
// 59 : 60" to "1 : 0 : 1"; counted from the time left, it also reads right while the clock
// stands before the win's stamp ("12 : 59 : 60" an hour before it).
std::string wheelCountdownText(TimeSpan sinceWin);

}  // namespace longshot
