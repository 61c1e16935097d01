/*
 * Enters the monetisation component classes in the class registry, each under a string that
 * matches its C++ class name. Renaming a string changes the name the class is registered by.
 */
#include "monetisation/monetisation_classes.h"

#include "monetisation/advert_button.h"
#include "monetisation/house_advert_card.h"
#include "monetisation/iap.h"
#include "monetisation/inapphandler.h"
#include "monetisation/shop_product.h"
#include "platform/runtime/classes.h"

namespace longshot {

void registerMonetisationClasses(ClassRegistry& registry) {
    registry.add<IAP>("IAP");
    registry.add<Inapphandler>("Inapphandler");
    registry.add<ShopProduct>("ShopProduct");
    registry.add<HouseAdvertCard>("HouseAdvertCard");
    registry.add<AdvertButton>("AdvertButton");
}

}  // namespace longshot
