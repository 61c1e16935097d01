/*
 * Exposes the reference fields of the holder classes to scene files, and swaps one test object for
 * its ragdoll on a key press.
 */
#include "characters/ambient/holders.h"

#include "platform/runtime/runtime.h"

namespace longshot {

void Gun::describe(ClassTable<Gun>& t) {
    t.field("MuzzleFlashParent", &Gun::MuzzleFlashParent);
    t.field("MuzzleFlash", &Gun::MuzzleFlash);
    t.field("ScopePoint", &Gun::ScopePoint);
    t.field("BulletPoint", &Gun::BulletPoint);
}

void HandSetting::describe(ClassTable<HandSetting>& t) {
    t.field("LF", &HandSetting::LF);
    t.field("RH", &HandSetting::RH);
    t.field("a_LF", &HandSetting::a_LF);
    t.field("a_RH", &HandSetting::a_RH);
}

void testingAnimation::describe(ClassTable<testingAnimation>& t) {
    t.field("refeenceRagdoll", &testingAnimation::refeenceRagdoll);
}

void testingAnimation::onFrame() {
    if (!refeenceRagdoll || !inputOf(world()).keyPressed(Key::Space)) return;
    // The copy is placed before the object is destroyed, because it takes its position and
    // rotation from that object.
    scene().spawn(*refeenceRagdoll, object().position(), object().rotation());
    scene().destroy(object());
}

}  // namespace longshot
