// Behaviours: the game's own components, called by the world at fixed points of the frame.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace longshot {

// What touched a trigger volume.
struct Contact {
    Object* other = nullptr;        // the object of the collider that was touched
    Component* collider = nullptr;  // that collider
};

class Behaviour : public Component {
public:
    // Once, when the object is first shown (at load for shown objects, in file order).
    virtual void onCreate() {}
    // Each time the behaviour becomes active / inactive.
    virtual void onShow() {}
    virtual void onHide() {}
    // Once, before the first frame in which the behaviour is active.
    virtual void onSceneStart() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    virtual void onLateFrame() {}
    virtual void onContact(const Contact&) {}

    // Shown in the hierarchy and switched on.
    bool isActive() const;
    void setEnabled(bool on) override;

    // Timed routines owned by this behaviour; they end silently with it.
    RoutineHandle start(Routine routine);
    void stop(RoutineHandle handle);

    // Calls `call` after `delaySeconds` of game time, unless the behaviour is destroyed first.
    void callLater(double delaySeconds, std::function<void()> call);

    // Time of the current frame in game seconds (0.02 inside fixed steps).
    double frameTime() const;

private:
    friend class Object;
    friend class Scene;
    bool created_ = false;
    bool started_ = false;
    bool activeNotified_ = false;  // onShow was the last of onShow/onHide to run
};

}  // namespace longshot
