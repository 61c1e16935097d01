/*
 * Hides its own object on creation unless the developer keys are on. Its two operations each load
 * a fixed scene by name, and keep no state between them.
 */
#include "frontend/developer_shortcuts.h"

#include "platform/runtime/runtime.h"

namespace longshot {

void DeveloperShortcuts::onCreate() {
    if (!developerKeysOn(world())) object().setShown(false);
}

void DeveloperShortcuts::Open() {
    world().loadScene(SceneId::byName("dev_shortcuts"));
}

void DeveloperShortcuts::BackToMenu() {
    world().loadScene(SceneId::byName("UI_MainMenu"));
}

void DeveloperShortcuts::describe(ClassTable<DeveloperShortcuts>& t) {
    t.operation("Open", &DeveloperShortcuts::Open);
    t.operation("BackToMenu", &DeveloperShortcuts::BackToMenu);
}

}  // namespace longshot
