#include "monetisation/advert_button.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"

namespace longshot {

namespace {

// What an advert button says while it waits: "NEXT AD IN 1:05", or "NO AD READY" when the
// service does not know the wait or there is none.
std::string advertWaitText(bool present, bool ready, std::optional<double> secondsLeft) {
    if (present && ready) return "";
    if (!present || !secondsLeft) return "NO AD READY";
    // Whole seconds, rounded up, so that the wait never reads 0:00 before the advert is ready.
    const long whole = static_cast<long>(std::ceil(*secondsLeft));
    char text[64];
    std::snprintf(text, sizeof text, "NEXT AD IN %ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

void AdvertButton::refresh() {
    const AdvertisingService* adverts = advertisingOf(world());
    const bool ready = adverts && adverts->isRewardedReady();
    if (button) button->interactable = ready && !(once && watched_);
    if (!waitText) return;
    if (once && watched_)
        waitText->text.clear();
    else
        waitText->text =
            advertWaitText(adverts != nullptr, ready,
                           adverts ? adverts->secondsUntilRewardedReady() : std::nullopt);
}

void AdvertButton::Watched() {
    watched_ = true;
    refresh();
}

void AdvertButton::describe(ClassTable<AdvertButton>& t) {
    t.field("button", &AdvertButton::button);
    t.field("waitText", &AdvertButton::waitText);
    t.field("once", &AdvertButton::once);
    t.operation("Watched", &AdvertButton::Watched);
}

}  // namespace longshot
