// The rifle display: which rifle model of the rifle table the mission shows in the hands.
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

class WeaponsController : public Behaviour {
public:
    std::vector<Ref<Object>> weapons;  // element n is rifle n; element 0 is never shown

    void onCreate() override;

    static void describe(ClassTable<WeaponsController>& t);

private:
    void SelectedWeapon();
};

}  // namespace longshot
