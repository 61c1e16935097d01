// The showroom's trigger pick.
#include "armory/weapon_collider_check.h"

#include "armory/showroom_guns.h"
#include "armory/weapon_selection_scene_new.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

// Turns a touch on a gun's trigger object into a pick in the showroom. The touched name is looked
// up in the gun table, and a name that belongs to no gun is ignored.
void WeaponColliderCheck::onContact(const Contact& contact) {
    if (!contact.other || !weaponScript) return;
    if (const armory::ShowroomGun* gun = armory::showroomGunTouched(contact.other->name()))
        weaponScript->pickGun(gun->number);
}

void WeaponColliderCheck::EnablingCollider() {
    if (thisCollider) thisCollider->setEnabled(true);
}

// Like EnablingCollider, does nothing when the scene has set no collider.
void WeaponColliderCheck::DisablingCollider() {
    if (thisCollider) thisCollider->setEnabled(false);
}

void WeaponColliderCheck::describe(ClassTable<WeaponColliderCheck>& t) {
    t.field("weaponScript", &WeaponColliderCheck::weaponScript);
    t.field("thisCollider", &WeaponColliderCheck::thisCollider);
    t.operation("EnablingCollider", &WeaponColliderCheck::EnablingCollider);
    t.operation("DisablingCollider", &WeaponColliderCheck::DisablingCollider);
}

}  // namespace longshot
