// AdvertButton: the look of a button that pays through a rewarded advert. It can be pressed only
// while an advert is ready; while the advertising service paces its adverts it says how long
// the wait is, and it stays off for good after its advert when the reward is paid once (the
// mission's doubled reward). The operation the button calls still checks for itself.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class AdvertButton : public Behaviour {
public:
    Ref<Button> button;
    Ref<Label> waitText;  // the wait for the next advert; empty while one is ready
    bool once = false;    // off for the rest of the scene after its advert

    void onShow() override { refresh(); }
    void onFrame() override { refresh(); }

    // Bound after the operation that shows the advert: the button was pressed while it could be.
    void Watched();

    static void describe(ClassTable<AdvertButton>& t);

private:
    void refresh();

    bool watched_ = false;
};

}  // namespace longshot
