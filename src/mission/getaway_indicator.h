// The objective chip's "getting away" row, for someone whose arrival loses the mission (a
// target escaping, a truck reaching the train): how far the nearest of them has left, in metres
// and as a bar that empties on his way. It turns from the chip's colour to red once he has come
// within `nearShare` of the farthest he was seen from there, and the banner then warns, once
// for each of them. The row goes when nobody is on his way any more and when the mission ends.
#pragma once

#include <cstdint>
#include <vector>

#include "mission/warning_banner.h"
#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class GetawayIndicator : public Behaviour {
public:
    Ref<Object> row;
    Ref<Label> caption;       // "GETTING AWAY"
    Ref<Label> distanceText;  // "24 M"
    Ref<Image> bar;           // filled by the share of his way left
    Ref<WarningBanner> banner;
    Color farColor{245, 184, 61, 255};
    Color nearColor{255, 72, 56, 255};
    float nearShare = 0.3f;

    void onCreate() override;
    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<GetawayIndicator>& t);

private:
    struct Traveller {
        Ref<Object> who;
        float left = 0.0f;
        float farthest = 0.0f;
        std::uint64_t heard = 0;  // the frame he was last told of
        bool warned = false;
    };
    void onMissionEvent(const MissionEvent& event);
    void hear(const GettingAway& away);
    void show(Traveller& nearest);

    std::vector<Traveller> travellers_;
    bool over_ = false;
};

}  // namespace longshot
