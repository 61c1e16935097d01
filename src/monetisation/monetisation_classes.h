#pragma once

namespace longshot {

class ClassRegistry;

// IAP, Inapphandler, ShopProduct, HouseAdvertCard and AdvertButton.
void registerMonetisationClasses(ClassRegistry& registry);

}  // namespace longshot
