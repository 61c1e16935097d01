// The scope model and scope picture of the rifle the player took into the mission.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class ScopeController : public Behaviour {
public:
    std::vector<Ref<Object>> scopes;
    Ref<Image> gpScope;
    std::vector<std::string> scopeList;  // sprite names of the scope pictures

    void onCreate() override;

    static void describe(ClassTable<ScopeController>& t);
};

}  // namespace longshot
