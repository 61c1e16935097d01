// A trigger volume of the showroom: the gun whose object it touches becomes the selected one.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/scene/class_table.h"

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
