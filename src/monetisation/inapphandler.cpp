/*
 * Switches a shop panel between two tabs. Both button operations end in selectTab, which sets all
 * six objects on each press, so the result doesn't depend on which tab was showing before.
 */
#include "monetisation/inapphandler.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void Inapphandler::describe(ClassTable<Inapphandler>& t) {
    t.field("cashSelectedImg", &Inapphandler::cashSelectedImg);
    t.field("goldSelectedImg", &Inapphandler::goldSelectedImg);
    t.field("cashUnselectedImg", &Inapphandler::cashUnselectedImg);
    t.field("goldUnselectedImg", &Inapphandler::goldUnselectedImg);
    t.field("cashRect", &Inapphandler::cashRect);
    t.field("goldRect", &Inapphandler::goldRect);
    t.operation("BuyCashButton", &Inapphandler::BuyCashButton);
    t.operation("BuyGoldButton", &Inapphandler::BuyGoldButton);
}

void Inapphandler::BuyCashButton() {
    selectTab(true);
}

void Inapphandler::BuyGoldButton() {
    selectTab(false);
}

// With cash true, cashRect, cashSelectedImg and goldUnselectedImg show and the other three hide;
// with false the two groups swap.
void Inapphandler::selectTab(bool cash) {
    setShown(cashRect, cash);
    setShown(cashSelectedImg, cash);
    setShown(goldUnselectedImg, cash);
    setShown(goldRect, !cash);
    setShown(goldSelectedImg, !cash);
    setShown(cashUnselectedImg, !cash);
}

}  // namespace longshot
