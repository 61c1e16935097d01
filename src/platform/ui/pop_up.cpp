// Pop-up transitions.
#include "platform/ui/pop_up.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace longshot {

void PopUp::show() {
    if (!object().shown()) {
        object().setShown(true);  // onShownChanged starts the opening
        if (object().shown()) return;
        // A hidden parent keeps it from showing; it opens when the parent is shown.
        phase_ = Phase::Closed;
        progress_ = 0.0f;
        return;
    }
    if (phase_ == Phase::Closing) phase_ = Phase::Opening;
}

void PopUp::hide() {
    if (!object().shownSelf()) return;
    if (duration <= 0.0f || !object().shown()) {
        object().setShown(false);
        return;
    }
    if (phase_ != Phase::Closed) phase_ = Phase::Closing;
}

void PopUp::step(double realSeconds) {
    if (!inTransition()) return;
    noteChange();
    const float change = duration > 0.0f ? static_cast<float>(realSeconds) / duration : 1.0f;
    if (phase_ == Phase::Opening) {
        progress_ = std::min(1.0f, progress_ + change);
        if (progress_ >= 1.0f) phase_ = Phase::Open;
        return;
    }
    progress_ = std::max(0.0f, progress_ - change);
    if (progress_ <= 0.0f) object().setShown(false);  // onShownChanged closes it
}

float PopUp::eased() const {
    return progress_ * progress_ * (3.0f - 2.0f * progress_);
}
float PopUp::scale() const {
    return hiddenScale + (1.0f - hiddenScale) * eased();
}
float PopUp::alpha() const {
    return eased();
}

void PopUp::onAttach() {
    phase_ = object().shown() ? Phase::Open : Phase::Closed;
    progress_ = phase_ == Phase::Open ? 1.0f : 0.0f;
    if (UiSystem* ui = world().system<UiSystem>()) ui->addPopUp(*this);
}

void PopUp::onDetach() {
    if (UiSystem* ui = world().system<UiSystem>()) ui->removePopUp(*this);
}

void PopUp::onShownChanged() {
    if (object().shown()) {
        if (phase_ == Phase::Closed) phase_ = Phase::Opening;
        if (duration <= 0.0f) {
            phase_ = Phase::Open;
            progress_ = 1.0f;
        }
    } else {
        const bool wasClosing = phase_ == Phase::Closing;
        phase_ = Phase::Closed;
        progress_ = 0.0f;
        // Closing when a parent hid it: it stays closed, not open again when the parent is
        // shown (the interface hidden for a moment under a pop-up that was going away).
        if (wasClosing) object().setShown(false);
    }
}

void PopUp::describe(ClassTable<PopUp>& t) {
    t.field("duration", &PopUp::duration);
    t.field("hiddenScale", &PopUp::hiddenScale);
    t.operation("Show", &PopUp::show);
    t.operation("Hide", &PopUp::hide);
}

}  // namespace longshot
