// ShopProduct: one product row of the shop, a pack of cash or gold with its shown price. Its
// button buys it through the purchase service; a completed purchase pays through IAP.
#pragma once

#include <string>

#include "monetisation/iap.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class ShopProduct : public Behaviour {
public:
    std::string productId;  // the purchase service's name for it
    int amount = 0;
    bool gold = false;  // a pack of gold; otherwise of cash
    std::string price;  // as the store shows it, "$0.99"
    Ref<IAP> iap;
    Ref<Label> amountLabel;
    Ref<Label> priceLabel;

    void onSceneStart() override;

    void Buy();

    static void describe(ClassTable<ShopProduct>& t);
};

// "5000 CASH", "100 GOLD".
std::string packText(int amount, bool gold);

}  // namespace longshot
