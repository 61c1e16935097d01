// The advertising look-up and the local stand-in.
#include "platform/services/advertising.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace longshot {

AdvertisingService* advertisingOf(const World& world) {
    return world.service<AdvertisingService>();
}

// The cooldown test is `<= 0.0` because the last frame may carry the count below zero.
bool LocalAdvertising::isRewardedReady() const {
    return rewardedReady && !cardShowing_ && cooldownLeft_ <= 0.0;
}

std::optional<double> LocalAdvertising::secondsUntilRewardedReady() const {
    if (!rewardedReady || cardShowing_ || cooldownLeft_ <= 0.0) return std::nullopt;
    return cooldownLeft_;
}

// Does not ask isRewardedReady(): only a showing card turns a call away, and such a call is not
// recorded.
void LocalAdvertising::showRewarded() {
    if (cardShowing_) return;  // one card at a time
    record(Request::Rewarded);
    // Set before presentCard runs, since a card that calls cardClosed() straight away would
    // otherwise be ignored and then count as showing for good.
    cardShowing_ = true;
    if (presentCard)
        presentCard();
    else
        cardClosed();
}

void LocalAdvertising::cardClosed() {
    // A repeated close must not start the cooldown afresh.
    if (!cardShowing_) return;
    cardShowing_ = false;
    cooldownLeft_ = cooldownSeconds;
}

void LocalAdvertising::onEndOfFrame(World& world) {
    // With 0.01 left, a frame of 0.016 seconds leaves -0.006, and counting stops there.
    if (!cardShowing_ && cooldownLeft_ > 0.0) cooldownLeft_ -= world.realFrameTime();
}

int LocalAdvertising::count(Request request) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), request));
}

void LocalAdvertising::record(Request request) {
    requests_.push_back(request);
    // Only the two banner requests move this flag, so it reflects the latest of them.
    if (request == Request::Banner) bannerShown_ = true;
    if (request == Request::HideBanner) bannerShown_ = false;
    logInfo(std::string("advert: ") + requestName(request));
}

const char* requestName(LocalAdvertising::Request request) {
    switch (request) {
        case LocalAdvertising::Request::Rewarded:
            return "rewarded";
        case LocalAdvertising::Request::Banner:
            return "banner";
        case LocalAdvertising::Request::HideBanner:
            return "hide banner";
        case LocalAdvertising::Request::Interstitial:
            return "interstitial";
    }
    return "unknown";
}

}  // namespace longshot
