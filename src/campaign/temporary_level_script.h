// Mission shortcuts: buttons Level1 .. Level15 start chapter-one mission N through the loading
// scene, with no board, energy check or energy cost.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class TemporaryLevelScript : public Behaviour {
public:
    static constexpr int kShortcuts = 15;

    // The button handler of mission N, registered as "LevelN".
    template <int N>
    void Level() {
        StartMission(N);
    }

    static void describe(ClassTable<TemporaryLevelScript>& t);

private:
    void StartMission(int mission);
};

}  // namespace longshot
