// The warning banner: what it hears, and one warning after another.
#include "mission/warning_banner.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace longshot {

void WarningBanner::onCreate() {
    // The banner is passed as the owner, which ties the listener to its life; the callback holds a
    // bare `this`.
    missionEventsOf(scene()).listen(*this, [this](const MissionEvent& e) { onMissionEvent(e); });
}

void WarningBanner::onMissionEvent(const MissionEvent& event) {
    if (std::holds_alternative<ChaosBegan>(event)) {
        warn(kChaosWarning);
    } else if (const auto* near = std::get_if<LossNear>(&event)) {
        warn(near->warning);
    } else if (std::holds_alternative<MissionWon>(event) ||
               std::holds_alternative<MissionFailed>(event) ||
               std::holds_alternative<ProtectedPersonKilled>(event)) {
        // The end panel says the rest.
        over_ = true;
        // With nothing waiting or shown, onFrame has no warning to time, and `over_` makes warn
        // refuse later ones.
        waiting_.clear();
        shown_.clear();
        if (banner) banner->hide();
    }
}

void WarningBanner::onSceneStart() {
    waiting_.clear();
    shown_.clear();
    over_ = false;
}

void WarningBanner::warn(std::string_view warning) {
    // Only the shown and waiting warnings are compared, so one that has already left the banner
    // can be shown again.
    if (over_ || warning.empty() || warning == shown_ ||
        std::find(waiting_.begin(), waiting_.end(), warning) != waiting_.end())
        return;
    waiting_.emplace_back(warning);
    // If a warning is already up, the new one waits until onFrame finds its time spent.
    if (shown_.empty()) showNext();
}

void WarningBanner::showNext() {
    shown_.clear();
    if (waiting_.empty()) {
        if (banner) banner->hide();
        return;
    }
    // Copied before the pop, which destroys the front element.
    shown_ = waiting_.front();
    waiting_.pop_front();
    shownFor_ = 0.0f;
    setText(text, shown_);
    if (banner) banner->show();
}

void WarningBanner::onFrame() {
    if (shown_.empty()) return;
    shownFor_ += static_cast<float>(frameTime());
    // Two warnings told together at 2.5 seconds each: the second appears after about 2.5 seconds,
    // and the banner hides after about 5.
    if (shownFor_ >= showSeconds) showNext();
}

void WarningBanner::describe(ClassTable<WarningBanner>& t) {
    t.field("banner", &WarningBanner::banner);
    t.field("text", &WarningBanner::text);
    t.field("showSeconds", &WarningBanner::showSeconds);
}

}  // namespace longshot
