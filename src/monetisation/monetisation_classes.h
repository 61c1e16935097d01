#pragma once

namespace longshot {

class ClassRegistry;

// IAP, Inapphandler, ShopProduct and HouseAdvertCard.
void registerMonetisationClasses(ClassRegistry& registry);

}  // namespace longshot
