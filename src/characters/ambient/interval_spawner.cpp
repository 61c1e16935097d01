/*
 * Places copies of a template where its object stands, timed by a routine that begins on each
 * show.
 */
#include "characters/ambient/interval_spawner.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void IntervalSpawner::describe(ClassTable<IntervalSpawner>& t) {
    t.field("copyOf", &IntervalSpawner::copyOf);
    t.field("firstAfter", &IntervalSpawner::firstAfter);
    t.field("every", &IntervalSpawner::every);
}

void IntervalSpawner::onShow() {
    start(Spawning());
}

Routine IntervalSpawner::Spawning() {
    co_await seconds(firstAfter);
    placeCopy();
    // With firstAfter 2 and every 3, copies come at about 2, 5 and 8 seconds.
    while (every > 0.0f) {
        co_await seconds(every);
        placeCopy();
    }
}

void IntervalSpawner::placeCopy() {
    if (copyOf) scene().spawn(*copyOf, object().position(), object().rotation());
}

}  // namespace longshot
