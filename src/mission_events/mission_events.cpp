// Telling a mission's facts to its listeners.
#include "mission_events/mission_events.h"

#include <vector>

namespace longshot {

void MissionEvents::listen(const Trackable& owner, Listener listener) {
    // Those whose owners went are let go here, never while a fact is being told.
    if (telling_ == 0)
        std::erase_if(listening_, [](const Listening& l) { return *l.owner == nullptr; });
    listening_.push_back({owner.lifeToken(), std::move(listener)});
}

void MissionEvents::tell(const MissionEvent& event) {
    ++telling_;
    // Only those that listened before the fact hear it. A copy is called, since a listener may
    // start another listener and so move the list.
    const std::size_t listeners = listening_.size();
    for (std::size_t i = 0; i < listeners; ++i) {
        if (*listening_[i].owner == nullptr) continue;
        const Listener listener = listening_[i].listener;
        listener(event);
    }
    --telling_;
}

}  // namespace longshot
