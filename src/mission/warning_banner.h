// The short banner that warns of what is coming before a mission is lost: the scene turned to
// chaos ("THEY HEARD THE SHOT"), a rule about to lose the mission. One warning at a time, each for
// `showSeconds` of game time, the next after it; none once the mission is won or lost.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

inline constexpr std::string_view kChaosWarning = "THEY HEARD THE SHOT";

class WarningBanner : public Behaviour {
public:
    Ref<PopUp> banner;  // shown with its transition for each warning
    Ref<Label> text;
    float showSeconds = 2.5f;

    void onCreate() override;
    void onSceneStart() override;
    void onFrame() override;

    // Shows the warning after those before it; one already shown or waiting is not repeated.
    void warn(std::string_view warning);
    // The warning on the banner now; empty when none is.
    const std::string& shownWarning() const { return shown_; }

    static void describe(ClassTable<WarningBanner>& t);

private:
    void onMissionEvent(const MissionEvent& event);
    void showNext();

    std::deque<std::string> waiting_;
    std::string shown_;
    float shownFor_ = 0.0f;
    bool over_ = false;  // the mission was won or lost
};

}  // namespace longshot
