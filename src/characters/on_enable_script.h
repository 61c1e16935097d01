// Scripted scene events: calls set up in the scene, made a moment after the object is shown,
// when it is hidden, and when an animation reports its end.
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class OnEnableScript : public Behaviour {
public:
    static constexpr double kPhysicsDelay = 0.5;
    static constexpr double kGameOverDelay = 5.0;

    float DelayTime = 0.0f;
    std::vector<OperationBinding> InvokeFunc;
    std::vector<OperationBinding> InvokeDisFunc;
    std::vector<OperationBinding> OnAnimCompleteEvent;

    void onShow() override;
    void onHide() override;

    void OnCompleteScene();
    void RigidBodyOn();
    void StartPhone();
    void DestroyObject();
    void InvokeStart();
    void WaitFor();
    void GameOver();

    static void describe(ClassTable<OnEnableScript>& t);

private:
    Routine PhysicsTakesOver();
    Routine PhoneOperate();
};

}  // namespace longshot
