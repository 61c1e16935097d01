#include "platform/core/behaviour.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace longshot {

bool Behaviour::isActive() const {
    return enabled() && object().shown();
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled()) return;
    Component::setEnabled(on);
    // A behaviour not yet added to an object (a scene file switching it off) only takes the flag;
    // its object's scene picks it up when it is added.
    if (!hasObject() || !object().shown()) return;
    if (on)
        scene().activate(*this);
    else
        scene().deactivate(*this);
}

RoutineHandle Behaviour::start(Routine routine) {
    // A hidden object runs no routines; this one simply never begins.
    if (!object().shown()) return {};
    return scene().routines().start(this, std::move(routine));
}

void Behaviour::stop(RoutineHandle handle) {
    scene().routines().stop(handle);
}
void Behaviour::callLater(double delaySeconds, std::function<void()> call) {
    scene().delayedCalls().add(this, delaySeconds, std::move(call));
}

double Behaviour::frameTime() const {
    return world().frameTime();
}

}  // namespace longshot
