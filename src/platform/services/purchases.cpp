// The purchase look-up and the instant stand-in.
#include "platform/services/purchases.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace longshot {

PurchaseService* purchasesOf(const World& world) {
    return world.service<PurchaseService>();
}

void InstantPurchases::purchase(std::string_view productId, Completed completed) {
    // Recorded before the callback, so completed() already lists the product when it runs.
    completed_.emplace_back(productId);
    logInfo("purchase: " + std::string(productId) + " completed at once (test purchases)");
    // Runs before purchase() returns, on the caller's stack; an empty callback is allowed.
    if (completed) completed(productId);
}

}  // namespace longshot
