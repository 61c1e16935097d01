// A trigger volume of the upgrade screen: the track whose object it touches is picked. Trigger
// volumes report their contacts by themselves, so it needs no physics body of its own.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

class WeaponsUpgrasHandler;

class UpgradeColliderCheck : public Behaviour {
public:
    Ref<WeaponsUpgrasHandler> upgradeScript;
    Ref<BoxCollider> thisCollider;

    void onContact(const Contact& contact) override;
    void EnablingCollider();
    void DisablingCollider();

    static void describe(ClassTable<UpgradeColliderCheck>& t);
};

}  // namespace longshot
