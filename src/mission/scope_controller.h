// The scope model and scope picture of the rifle the player took into the mission.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/image.h"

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
