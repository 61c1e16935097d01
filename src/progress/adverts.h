// The game's one rule for banner and interstitial adverts: a player who bought the removal of
// adverts ("RemoveAds" 1) sees no interstitial, and the banner is hidden again.
#pragma once

#include "platform/runtime/services.h"
#include "platform/runtime/store.h"

namespace longshot {

// The banner, then an interstitial unless adverts were removed; nothing without a service.
void showBannerAndInterstitial(AdvertisingService* adverts, const ProgressStore* store);

}  // namespace longshot
