/*
 * Shows the banner, then hides it or adds an interstitial.
 */
#include "progress/adverts.h"

#include "progress/keys.h"

namespace longshot {

void showBannerAndInterstitial(AdvertisingService* adverts, const ProgressStore* store) {
    if (!adverts) return;
    adverts->showBanner();
    // A null store counts as adverts not removed.
    if (store && store->readInt(keys::kRemoveAds) == 1)
        adverts->hideBanner();
    else
        adverts->showInterstitial();
}

}  // namespace longshot
