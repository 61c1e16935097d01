// A trigger volume of the showroom: the gun whose object it touches becomes the selected one.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

class WeaponSelectionSceneNew;

class WeaponColliderCheck : public Behaviour {
public:
    Ref<WeaponSelectionSceneNew> weaponScript;
    Ref<BoxCollider> thisCollider;

    void onContact(const Contact& contact) override;
    void EnablingCollider();
    void DisablingCollider();

    static void describe(ClassTable<WeaponColliderCheck>& t);
};

}  // namespace longshot
