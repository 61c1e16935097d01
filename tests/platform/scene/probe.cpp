/*
 * Lists Probe's fields, static fields and operations by name in a class table, and offers one
 * shared registry holding that class.
 */
#include "probe.h"

namespace longshot {

bool Probe::sceneFlag = false;
int Probe::carried = 0;

// The frame counter is left out of the table, so it has no registered name.
void Probe::describe(ClassTable<Probe>& t) {
    t.field("count", &Probe::count);
    t.field("speed", &Probe::speed);
    t.field("flag", &Probe::flag);
    t.field("label", &Probe::label);
    t.field("offset", &Probe::offset);
    t.field("tint", &Probe::tint);
    t.field("target", &Probe::target);
    t.field("buddy", &Probe::buddy);
    t.field("points", &Probe::points);
    t.field("weights", &Probe::weights);
    t.field("spawnable", &Probe::spawnable);
    t.staticField("sceneFlag", &Probe::sceneFlag);
    t.staticField("carried", &Probe::carried);
    t.operation("Bump", &Probe::Bump);
    t.operation("Add", &Probe::Add);
    t.operation("Rename", &Probe::Rename);
}

const ClassRegistry& probeRegistry() {
    // Built on the first call; later calls return the same object.
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        r.add<Probe>("Probe");
        return r;
    }();
    return registry;
}

}  // namespace longshot
