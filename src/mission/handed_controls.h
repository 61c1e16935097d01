// The mission's controls laid out for the hand the player fires with. The canvas is drawn for
// the right hand: the fire button and the zoom slider on the right, the pause, settings and
// scope buttons, health bar and objective chip on the left, the drag pad the rest. For a left
// hand (the "lefthanded" setting) each widget listed here is mirrored across the screen's
// middle: its anchors, pivot and position, its turn, and its text's alignment; what lies on it
// moves with it unmirrored, so a chip's text still reads from its left. The layout is mirrored
// as the scene starts and whenever the setting changes (a tap in the mission's settings).
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class HandedControls : public Behaviour {
public:
    std::vector<Ref<WidgetRect>> mirrored;

    void onSceneStart() override;
    void onFrame() override;
    // Whether the listed widgets stand mirrored now.
    bool leftHandedNow() const { return leftHandedNow_; }

    static void describe(ClassTable<HandedControls>& t);

private:
    // Lays the widgets out for the hand the store holds.
    void followStore();
    void mirror();

    bool leftHandedNow_ = false;  // as the scene file draws them: for the right hand
};

}  // namespace longshot
