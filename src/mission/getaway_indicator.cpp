// The "getting away" row: who is on his way, the nearest of them, and his row.
#include "mission/getaway_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/runtime.h"

namespace longshot {

void GetawayIndicator::onCreate() {
    missionEventsOf(scene()).listen(*this, [this](const MissionEvent& e) { onMissionEvent(e); });
}

void GetawayIndicator::onMissionEvent(const MissionEvent& event) {
    if (const auto* away = std::get_if<GettingAway>(&event)) {
        hear(*away);
    } else if (std::holds_alternative<MissionWon>(event) ||
               std::holds_alternative<MissionFailed>(event) ||
               std::holds_alternative<ProtectedPersonKilled>(event)) {
        over_ = true;
    }
}

void GetawayIndicator::hear(const GettingAway& away) {
    if (!away.who) return;
    auto it = std::find_if(travellers_.begin(), travellers_.end(),
                           [&](const Traveller& t) { return t.who.get() == away.who; });
    if (it == travellers_.end()) it = travellers_.insert(travellers_.end(), {away.who});
    it->left = away.distanceLeft;
    it->farthest = std::max(it->farthest, away.distanceLeft);
    it->heard = world().clock().frame;
}

void GetawayIndicator::onSceneStart() {
    travellers_.clear();
    over_ = false;
    setShown(row, false);
}

void GetawayIndicator::onFrame() {
    // Those the rules told of in this frame or the one before (the rule may run before or
    // after this step); a man who is dead or stopped is no longer told of.
    const std::uint64_t now = world().clock().frame;
    Traveller* nearest = nullptr;
    for (Traveller& t : travellers_)
        if (t.who && t.heard + 1 >= now && (!nearest || t.left < nearest->left)) nearest = &t;
    if (over_ || !nearest) {
        setShown(row, false);
        return;
    }
    show(*nearest);
}

void GetawayIndicator::show(Traveller& nearest) {
    setShown(row, true);
    const float share = nearest.farthest > 0.0f ? nearest.left / nearest.farthest : 0.0f;
    const bool near = share <= nearShare;
    const Color color = near ? nearColor : farColor;
    // Whole metres, rounded up: "0 M" only once he is there.
    setText(distanceText, std::to_string(static_cast<int>(std::ceil(nearest.left))) + " M");
    if (distanceText) distanceText->color = color;
    if (caption) caption->color = color;
    if (bar) {
        bar->setFillAmount(std::clamp(share, 0.0f, 1.0f));
        bar->color = color;
    }
    if (near && !nearest.warned) {
        nearest.warned = true;
        if (banner) banner->warn(loss_warning::kGettingAway);
    }
}

void GetawayIndicator::describe(ClassTable<GetawayIndicator>& t) {
    t.field("row", &GetawayIndicator::row);
    t.field("caption", &GetawayIndicator::caption);
    t.field("distanceText", &GetawayIndicator::distanceText);
    t.field("bar", &GetawayIndicator::bar);
    t.field("banner", &GetawayIndicator::banner);
    t.field("farColor", &GetawayIndicator::farColor);
    t.field("nearColor", &GetawayIndicator::nearColor);
    t.field("nearShare", &GetawayIndicator::nearShare);
}

}  // namespace longshot
