// The front end's classes under their scene-file names.
#include "frontend/frontend_classes.h"

#include "frontend/carried_save.h"
#include "frontend/developer_shortcuts.h"
#include "frontend/main_menu.h"
#include "frontend/top_bar.h"
#include "frontend/turn_device_card.h"
#include "platform/runtime/classes.h"

namespace longshot {

void registerFrontendClasses(ClassRegistry& registry) {
    // Scene files look a class up by this string, so renaming the C++ class must leave it
    // unchanged.
    registry.add<MainMenu>("MainMenu");
    registry.add<TopBar>("TopBar");
    registry.add<DeveloperShortcuts>("DeveloperShortcuts");
    registry.add<CarriedSave>("CarriedSave");
    // The card's function takes no registry; it does its registering by itself.
    registerTurnDeviceCard();
}

}  // namespace longshot
