// Effects and props that destroy their own object after a while.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// Asks every frame; the first request, 1.25 s after the first frame, is the one that counts.
class AutoDestroy : public Behaviour {
public:
    void onFrame() override;

private:
    bool requested_ = false;
};

// Asks every fixed step; gone 0.75 s after the first one.
class Effect_AutoDestruct : public Behaviour {
public:
    void onFixedStep() override;

private:
    bool requested_ = false;
};

class Red_destroyThisTimed : public Behaviour {
public:
    float destroyTime = 5.0f;

    void onSceneStart() override;
    static void describe(ClassTable<Red_destroyThisTimed>& t);
};

}  // namespace longshot
