// The way to the mission shortcuts, a developer's tool: its button is there only with the
// developer keys on (`--dev-keys`), and it leads to the shortcuts' scene and back to the menu.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class DeveloperShortcuts : public Behaviour {
public:
    void onCreate() override;

    void Open();
    void BackToMenu();

    static void describe(ClassTable<DeveloperShortcuts>& t);
};

}  // namespace longshot
