// The mission's objective as the player sees it: the contract card's name and objective, and
// the HUD chip with the objective and the targets still alive, as the level's board shows them;
// a level without texts of its own keeps those its scene was made with.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class MissionObjective : public Behaviour {
public:
    Ref<Label> nameText;         // the contract card's title
    Ref<Label> objectiveText;    // the contract card's objective
    Ref<Label> chipObjective;    // the HUD chip's objective
    Ref<Label> chipTargetsLeft;  // the HUD chip's count, "TARGETS LEFT N"

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<MissionObjective>& t);

private:
    int shownTargets_ = -1;
};

}  // namespace longshot
