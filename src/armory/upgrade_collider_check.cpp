// The upgrade screen's trigger pick.
#include "armory/upgrade_collider_check.h"

#include "armory/upgrade_tracks.h"
#include "armory/weapons_upgras_handler.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

// Turns a touch on a track's named object into the upgrade screen's selection. The name is matched
// against the track table, then the handler gets the track number, its `move` flag and the marker;
// other objects change nothing.
void UpgradeColliderCheck::onContact(const Contact& contact) {
    if (!contact.other || !upgradeScript) return;
    for (const armory::UpgradeTrack& track : armory::kUpgradeTracks)
        if (contact.other->name() == track.triggerName) {
            upgradeScript->selectedUpgrade = track.number;
            upgradeScript->move = true;
            upgradeScript->showMarker(track.number);
        }
}

void UpgradeColliderCheck::EnablingCollider() {
    if (thisCollider) thisCollider->setEnabled(true);
}

// Counterpart of EnablingCollider, also offered to scenes as an operation; with no collider set,
// both do nothing.
void UpgradeColliderCheck::DisablingCollider() {
    if (thisCollider) thisCollider->setEnabled(false);
}

void UpgradeColliderCheck::describe(ClassTable<UpgradeColliderCheck>& t) {
    t.field("upgradeScript", &UpgradeColliderCheck::upgradeScript);
    t.field("thisCollider", &UpgradeColliderCheck::thisCollider);
    t.operation("EnablingCollider", &UpgradeColliderCheck::EnablingCollider);
    t.operation("DisablingCollider", &UpgradeColliderCheck::DisablingCollider);
}

}  // namespace longshot
