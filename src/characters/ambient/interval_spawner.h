// A scene's emitter of short-lived copies: chimney smoke, steam from a vent, sparks at a welding
// bench. The copies see to their own end (AutoDestroy, Effect_AutoDestruct,
// Red_destroyThisTimed), so the emitter only places them.
#pragma once

#include <memory>

#include "platform/runtime/behaviour.h"

namespace longshot {

class IntervalSpawner : public Behaviour {
public:
    std::shared_ptr<const Template> copyOf;
    float firstAfter = 0.0f;  // seconds from being shown to the first copy
    float every = 1.0f;       // seconds between copies; 0 or less places the first one only

    // Each time its object is shown it starts over; hidden, it places nothing.
    void onShow() override;
    static void describe(ClassTable<IntervalSpawner>& t);

private:
    Routine Spawning();
    void placeCopy();
};

}  // namespace longshot
