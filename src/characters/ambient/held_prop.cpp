// Props carried in a person's part.
#include "characters/ambient/held_prop.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void HeldProp::onSceneStart() {
    Object* person = object().parent();
    // A prop without a parent ends in the same warning as a part that is not found, and stays
    // where the scene placed it.
    Object* holder = person ? person->find(part) : nullptr;
    if (!holder) {
        logWarning("held prop " + object().path() + ": no part \"" + part + "\" to hold it");
        return;
    }
    object().setParent(holder, /*keepWorldTransform=*/false);
}

void HeldProp::describe(ClassTable<HeldProp>& t) {
    t.field("part", &HeldProp::part);
}

}  // namespace longshot
