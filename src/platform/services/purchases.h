// The in-app purchase service: buys a product of the device's store by its id and reports when
// the purchase completes. Behaviours reach it through their world; a world that was given none
// has no purchases, and the shop says so.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace longshot {

class World;

class PurchaseService {
public:
    // Runs when, and only if, the purchase completes.
    using Completed = std::function<void(std::string_view productId)>;

    virtual ~PurchaseService() = default;
    virtual void purchase(std::string_view productId, Completed completed) = 0;
};

// The world's purchase service; null when there is none.
PurchaseService* purchasesOf(const World& world);

// For development and tests only: every purchase completes at once, with a log line. Nothing is
// charged to anyone.
class InstantPurchases : public PurchaseService {
public:
    void purchase(std::string_view productId, Completed completed) override;
    const std::vector<std::string>& completed() const { return completed_; }

private:
    std::vector<std::string> completed_;
};

}  // namespace longshot
