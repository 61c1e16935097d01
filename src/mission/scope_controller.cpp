// The scope model: shown from "ingamescope" when the object is created.
#include "mission/scope_controller.h"

#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

// Reads the chosen scope's index from the progress store, 0 when there is no store, and uses it to
// show one model and set one sprite.
void ScopeController::onCreate() {
    const ProgressStore* store = progressStoreOf(world());
    const int scope = store ? store->readInt(keys::kInGameScope) : 0;
    if (scope < 0 || scope > 7) return;
    // The two lists are checked separately, so a short or empty one leaves out only its own half.
    if (scope < static_cast<int>(scopes.size()) && scopes[scope]) scopes[scope]->setShown(true);
    if (gpScope && scope < static_cast<int>(scopeList.size())) gpScope->sprite = scopeList[scope];
}

void ScopeController::describe(ClassTable<ScopeController>& t) {
    t.field("scopes", &ScopeController::scopes);
    t.field("gpScope", &ScopeController::gpScope);
    t.field("scopeList", &ScopeController::scopeList);
}

}  // namespace longshot
