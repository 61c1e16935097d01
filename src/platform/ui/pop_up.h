// Pop-up panels: shown with a short grow-and-fade-in and hidden with the reverse, the object
// itself hidden when the closing transition ends. Transitions run on real time, so pop-ups
// open and close while the global time scale is 0 (pause, end-of-mission panels). Showing the
// object by other means plays the opening transition too.
#pragma once

#include "platform/core/component.h"
#include "platform/scene/class_table.h"

namespace longshot {

class PopUp : public Component {
public:
    float duration = 0.2f;     // real seconds of each transition
    float hiddenScale = 0.8f;  // the scale a transition starts from or ends at

    void show();
    void hide();
    // Shown and not closing.
    bool isOpen() const { return phase_ == Phase::Opening || phase_ == Phase::Open; }
    bool inTransition() const { return phase_ == Phase::Opening || phase_ == Phase::Closing; }
    // What the panel and its widgets are drawn with now.
    float scale() const;
    float alpha() const;

    // Advances the transition; the user-interface system calls this once a frame.
    void step(double realSeconds);

    void onAttach() override;
    void onDetach() override;
    void onShownChanged() override;

    static void describe(ClassTable<PopUp>& t);

private:
    enum class Phase { Closed, Opening, Open, Closing };
    float eased() const;

    Phase phase_ = Phase::Open;
    float progress_ = 1.0f;  // 0 closed, 1 open
};

}  // namespace longshot
