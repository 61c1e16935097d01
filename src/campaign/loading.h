// The loading scene: carries the player on to the scene named by MainMenu.leveltoload, with a
// bar that shows how far the load has come.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class Loading : public Behaviour {
public:
    float progress = 0.0f;
    Ref<Image> loadingBar;

    void onSceneStart() override;
    void onFixedStep() override;

    static void describe(ClassTable<Loading>& t);

private:
    Routine LoadAsync(int index);
};

}  // namespace longshot
