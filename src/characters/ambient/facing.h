// Objects that turn to face something: the view (billboards), the pointer, a finger's drag,
// or the "cam" stick of the touch controls.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/input.h"
#include "platform/runtime/render.h"

namespace longshot {

class BillBoard : public Behaviour {
public:
    void onFrame() override;
};

class CharacterRotating : public Behaviour {
public:
    float rotationSpeed = 8.0f;
    Ref<Camera> cam;

    void onFrame() override;
    static void describe(ClassTable<CharacterRotating>& t);
};

class Torvale_RotateCorn : public Behaviour {
public:
    float rotationSpeed = 0.0f;
    float vibrationSpeed = 0.0f;  // kept for scene files; nothing reads it
    glm::quat rotationY{1.0f, 0.0f, 0.0f, 0.0f};
    Touch theTouch;

    void onFrame() override;
    static void describe(ClassTable<Torvale_RotateCorn>& t);
};

// A developer's camera look driven by the "cam" stick.
class Test : public Behaviour {
public:
    void onFrame() override;
};

}  // namespace longshot
