// Scripted scene events.
#include "characters/on_enable_script.h"

#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

// Makes calls bound in the scene at set moments: `InvokeFunc` once `DelayTime` has passed after
// the object is shown, `InvokeDisFunc` when it is hidden, `OnAnimCompleteEvent` when
// OnCompleteScene is called. The public operations are registered by name in describe() so that
// bindings can reach them, and those that take time start a routine and return at once.
void OnEnableScript::onShow() {
    callLater(DelayTime, [this] { InvokeStart(); });
}

void OnEnableScript::onHide() {
    invokeAll(InvokeDisFunc);
}

void OnEnableScript::InvokeStart() {
    invokeAll(InvokeFunc);
}

void OnEnableScript::OnCompleteScene() {
    invokeAll(OnAnimCompleteEvent);
}

void OnEnableScript::RigidBodyOn() {
    WaitFor();
}

// Registered as an operation of its own as well, so a binding to either name starts the same
// routine.
void OnEnableScript::WaitFor() {
    start(PhysicsTakesOver());
}

Routine OnEnableScript::PhysicsTakesOver() {
    co_await seconds(kPhysicsDelay);
    // Body and animation are each optional; turning kinematic off lets the physics move the body.
    if (RigidBody* body = object().get<RigidBody>()) body->setKinematic(false);
    if (AnimationPlayer* animation = object().get<AnimationPlayer>()) animation->setEnabled(true);
    // Counted from here, so GameOver comes about 5.5 s after the routine starts.
    callLater(kGameOverDelay, [this] { GameOver(); });
}

// Kept for the scene events that name it; the end of the scene is decided elsewhere.
void OnEnableScript::GameOver() {}

void OnEnableScript::StartPhone() {
    start(PhoneOperate());
}

// The phone call is only a pause in the scene's events; it changes nothing.
Routine OnEnableScript::PhoneOperate() {
    co_await seconds(1.0);
    co_await seconds(1.0);
}

void OnEnableScript::DestroyObject() {
    // Despite the name, this disables the component and leaves the object in the scene.
    setEnabled(false);
}

void OnEnableScript::describe(ClassTable<OnEnableScript>& t) {
    t.field("DelayTime", &OnEnableScript::DelayTime);
    t.field("InvokeFunc", &OnEnableScript::InvokeFunc);
    t.field("InvokeDisFunc", &OnEnableScript::InvokeDisFunc);
    t.field("OnAnimCompleteEvent", &OnEnableScript::OnAnimCompleteEvent);
    // Bindings find an operation by this string, so keep it when renaming the method.
    t.operation("OnCompleteScene", &OnEnableScript::OnCompleteScene);
    t.operation("RigidBodyOn", &OnEnableScript::RigidBodyOn);
    t.operation("StartPhone", &OnEnableScript::StartPhone);
    t.operation("DestroyObject", &OnEnableScript::DestroyObject);
    t.operation("InvokeStart", &OnEnableScript::InvokeStart);
    t.operation("WaitFor", &OnEnableScript::WaitFor);
    t.operation("GameOver", &OnEnableScript::GameOver);
}

}  // namespace longshot
