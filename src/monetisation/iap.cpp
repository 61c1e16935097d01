/*
 * Adds bought amounts to the stored balances and keeps two labels in step with them. Both Give
 * operations go through pay, which changes the store and leaves the labels alone; onFrame picks up
 * the new balances from there. Whether a purchase service exists is looked at once, at scene
 * start.
 */
#include "monetisation/iap.h"

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/runtime/services.h"
#include "progress/player_state.h"

namespace longshot {

void IAP::describe(ClassTable<IAP>& t) {
    t.field("gold", &IAP::gold);
    t.field("cash", &IAP::cash);
    t.field("notice", &IAP::notice);
    t.field("paid", &IAP::paid);
    t.operation("GiveCash", &IAP::GiveCash);
    t.operation("GiveGold", &IAP::GiveGold);
}

void IAP::onSceneStart() {
    if (!notice) return;
    const bool unavailable = purchasesOf(world()) == nullptr;
    notice->text = unavailable ? kUnavailableText : "";
    notice->object().setShown(unavailable);
}

void IAP::onFrame() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    const BalanceTexts& texts = balances_.of(*store, [](const ProgressStore& read) {
        return BalanceTexts{std::to_string(balanceOf(read, Currency::kGold)),
                            std::to_string(balanceOf(read, Currency::kCash))};
    });
    setText(gold, texts.gold);
    setText(cash, texts.cash);
}

// `unit` brings its own leading space, so 5000 with " CASH" reads "+5000 CASH". Without a store
// nothing is paid or confirmed.
void IAP::pay(Currency currency, int amount, const char* unit) {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    earn(*store, currency, amount);
    // Comes after earn, so a zero or negative amount still reaches it but is not announced.
    if (amount <= 0) return;
    // Appended rather than added to a literal, which GCC 12 misreads as an overlapping copy.
    std::string text = "+";
    text += std::to_string(amount);
    text += unit;
    say(paid, text);
}

void IAP::GiveCash(int amount) {
    pay(Currency::kCash, amount, " CASH");
}

void IAP::GiveGold(int amount) {
    pay(Currency::kGold, amount, " GOLD");
}

}  // namespace longshot
