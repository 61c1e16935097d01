// The delayed start: 3 s after its scene starts it goes to the loading scene.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class LoadScene : public Behaviour {
public:
    static constexpr double kDelaySeconds = 3.0;

    void onSceneStart() override;
    // Loads the loading scene at once.
    void Load();

    static void describe(ClassTable<LoadScene>& t);
};

}  // namespace longshot
