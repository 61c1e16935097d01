/*
 * Shows the stored choice by rereading it from the store on each show, frame and tap, and enabling
 * just the marker whose index equals it.
 */
#include "progress/comfort_choice.h"

#include "platform/runtime/store.h"

namespace longshot {

void ComfortChoice::onShow() {
    showChoice();
}

void ComfortChoice::onFrame() {
    showChoice();
}

void ComfortChoice::Choose(int choice) {
    if (ProgressStore* store = progressStoreOf(world())) storeChoice(*store, setting, choice);
    // Marked from the store, not from the argument: Choose(2) on a two-choice setting stores
    // nothing, so the old marker stays on.
    showChoice();
}

void ComfortChoice::showChoice() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    const std::int32_t chosen = storedChoice(*store, setting);
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->setEnabled(static_cast<std::int32_t>(i) == chosen);
}

void ComfortChoice::describe(ClassTable<ComfortChoice>& t) {
    t.field("setting", &ComfortChoice::setting);
    t.field("markers", &ComfortChoice::markers);
    t.operation("Choose", &ComfortChoice::Choose);
}

}  // namespace longshot
