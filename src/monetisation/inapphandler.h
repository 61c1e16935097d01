// Inapphandler: the shop's cash and gold tabs, each showing its product list and its selected
// tab picture.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class Inapphandler : public Behaviour {
public:
    Ref<Object> cashSelectedImg;
    Ref<Object> goldSelectedImg;
    Ref<Object> cashUnselectedImg;
    Ref<Object> goldUnselectedImg;
    Ref<Object> cashRect;
    Ref<Object> goldRect;

    void BuyCashButton();
    void BuyGoldButton();

    static void describe(ClassTable<Inapphandler>& t);

private:
    void selectTab(bool cash);
};

}  // namespace longshot
