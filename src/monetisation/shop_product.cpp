#include "monetisation/shop_product.h"

#include "platform/runtime/runtime.h"
#include "progress/player_state.h"

namespace longshot {

void ShopProduct::describe(ClassTable<ShopProduct>& t) {
    t.field("productId", &ShopProduct::productId);
    t.field("amount", &ShopProduct::amount);
    t.field("gold", &ShopProduct::gold);
    t.field("price", &ShopProduct::price);
    t.field("iap", &ShopProduct::iap);
    t.field("amountLabel", &ShopProduct::amountLabel);
    t.field("priceLabel", &ShopProduct::priceLabel);
    t.operation("Buy", &ShopProduct::Buy);
}

std::string packText(int amount, bool gold) {
    return std::to_string(amount) + (gold ? " GOLD" : " CASH");
}

void ShopProduct::onSceneStart() {
    setText(amountLabel, packText(amount, gold));
    setText(priceLabel, price);
}

void ShopProduct::Buy() {
    // Without a purchase service nothing is bought; the shop's notice already says why.
    PurchaseService* purchases = purchasesOf(world());
    if (!purchases) return;
    // A store may complete the purchase after the shop has gone (the player left the menu); what
    // was paid for still reaches the balance then. It is saved at once: the money has changed
    // hands, and the end of the frame may never come.
    ProgressStore* store = progressStoreOf(world());
    purchases->purchase(productId,
                        [shop = iap, store, amount = amount, gold = gold](std::string_view) {
                            if (shop) {
                                if (gold)
                                    shop->GiveGold(amount);
                                else
                                    shop->GiveCash(amount);
                            } else if (store) {
                                earn(*store, gold ? Currency::kGold : Currency::kCash, amount);
                            }
                            if (store) store->flush();
                        });
}

}  // namespace longshot
