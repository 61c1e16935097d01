/*
 * Developer keys need their switch on and no field being edited; without a `UiSystem` the switch
 * alone decides.
 */
#include "platform/runtime/input.h"

#include "platform/ui/ui_system.h"

namespace longshot {

bool developerKeysOn(const World& world) {
    const UiSystem* ui = world.system<UiSystem>();
    return developerKeysSwitchedOn(world) && !(ui && ui->editedField());
}

}  // namespace longshot
