// The advertising service: banner, interstitial and rewarded adverts shown by an outside
// mediation service. Behaviours reach it through their world; a world that was given none has
// no adverts, and every advert operation of the game then does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace longshot {

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    // Whether a rewarded advert can be shown now.
    virtual bool isRewardedReady() const = 0;
    // While no rewarded advert is ready, the seconds until one is, when the service knows
    // (a network that paces its adverts); none when it does not know or one is ready.
    virtual std::optional<double> secondsUntilRewardedReady() const { return std::nullopt; }
    // Starts a rewarded advert and returns at once; no callback reports how it ended.
    virtual void showRewarded() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;
};

// The world's advertising service; null when it is absent.
AdvertisingService* advertisingOf(const World& world);

// The stand-in used when no mediation service is linked in. A rewarded advert is the game's own
// house card, drawn by whoever sets `presentCard`; banner and interstitial only write the log.
// Like a real network it paces itself: no rewarded advert is ready while a card shows, nor for
// `cooldownSeconds` of real time after it closes, so rewarded payouts cannot be had by tapping.
// It keeps the list of requests, in order, for whoever wants to see them.
class LocalAdvertising : public AdvertisingService, public FrameSystem {
public:
    enum class Request { Rewarded, Banner, HideBanner, Interstitial };
    static constexpr double kDefaultCooldownSeconds = 120.0;

    // Whether the network has a rewarded advert to give at all (a real one may have none).
    bool rewardedReady = true;
    double cooldownSeconds = kDefaultCooldownSeconds;
    // Puts the house card on screen; the card calls cardClosed() when it goes. Without one the
    // card closes at once.
    std::function<void()> presentCard;

    bool isRewardedReady() const override;
    // The cooldown left while the network has adverts and no card shows.
    std::optional<double> secondsUntilRewardedReady() const override;
    void showRewarded() override;
    void showBanner() override { record(Request::Banner); }
    void hideBanner() override { record(Request::HideBanner); }
    void showInterstitial() override { record(Request::Interstitial); }

    void cardClosed();
    bool cardShowing() const { return cardShowing_; }
    double cooldownLeft() const { return cooldownLeft_; }
    // Counts the cooldown down by the frame's real seconds.
    void onEndOfFrame(World& world) override;

    const std::vector<Request>& requests() const { return requests_; }
    int count(Request request) const;
    bool bannerShown() const { return bannerShown_; }

private:
    void record(Request request);

    std::vector<Request> requests_;
    bool bannerShown_ = false;
    bool cardShowing_ = false;
    double cooldownLeft_ = 0.0;
};

const char* requestName(LocalAdvertising::Request request);

}  // namespace longshot
