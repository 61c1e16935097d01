// The advertising service: banner, interstitial and rewarded adverts shown by an outside
// mediation service. Behaviours reach it through their world; a world that was given none has
// no adverts, and every advert operation of the game then does nothing.
#pragma once

#include <string>
#include <vector>

namespace longshot {

class World;

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    // Whether a rewarded advert can be shown now.
    virtual bool isRewardedReady() const = 0;
    // Starts a rewarded advert and returns at once; no callback reports how it ended.
    virtual void showRewarded() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;
};

// The world's advertising service; null when it is absent.
AdvertisingService* advertisingOf(const World& world);

// The stand-in used when no mediation service is linked in: shows nothing, writes each
// request to the log and keeps the list of requests, in order, for whoever wants to see them.
class LocalAdvertising : public AdvertisingService {
public:
    enum class Request { Rewarded, Banner, HideBanner, Interstitial };

    bool rewardedReady = true;

    bool isRewardedReady() const override { return rewardedReady; }
    void showRewarded() override { record(Request::Rewarded); }
    void showBanner() override { record(Request::Banner); }
    void hideBanner() override { record(Request::HideBanner); }
    void showInterstitial() override { record(Request::Interstitial); }

    const std::vector<Request>& requests() const { return requests_; }
    int count(Request request) const;
    bool bannerShown() const { return bannerShown_; }

private:
    void record(Request request);

    std::vector<Request> requests_;
    bool bannerShown_ = false;
};

const char* requestName(LocalAdvertising::Request request);

}  // namespace longshot
