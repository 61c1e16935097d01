// IAP: pays completed purchases into the balances, says so, and shows "gold" and "cash" on the
// shop's two labels. When the device has no purchase service it says so on the shop, plainly.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"
#include "progress/player_state.h"

namespace longshot {

class IAP : public Behaviour {
public:
    static constexpr const char* kUnavailableText = "Purchases are unavailable on this device.";

    Ref<Label> gold;
    Ref<Label> cash;
    // Where the shop says that nothing can be bought here; shown only then.
    Ref<Label> notice;
    // Confirms a completed purchase: "+5000 CASH".
    Ref<Notice> paid;

    void onSceneStart() override;
    void onFrame() override;

    // Called when a purchase of a cash or gold product completes, with the product's amount.
    void GiveCash(int amount);
    void GiveGold(int amount);

    static void describe(ClassTable<IAP>& t);

private:
    void pay(Currency currency, int amount, const char* unit);

    // The balances as the labels show them.
    struct BalanceTexts {
        std::string gold;
        std::string cash;
    };
    StoreReading<BalanceTexts> balances_;
};

}  // namespace longshot
