// A car with a navigation agent that drives to a stop and lets its passenger out there.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/navigation.h"

namespace longshot {

class BossCarScript : public Behaviour {
public:
    static constexpr float kDrivingSpeed = 10.0f;
    static constexpr float kStoppingDistance = 3.0f;

    Ref<NavAgent> thisAgent;
    Ref<Object> stop1;
    float distance = 0.0f;
    Ref<Object> target;  // the passenger, shown once the car has stopped

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<BossCarScript>& t);

private:
    Routine DropingClient();

    bool arrived_ = false;
};

}  // namespace longshot
