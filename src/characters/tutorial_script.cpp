// The tutorial's hint steps; they act in the first mission only.
#include "characters/tutorial_script.h"

#include "platform/runtime/behaviour.h"
#include "progress/campaign_rules.h"

namespace longshot {

bool TutorialScript::inTutorialMission() const {
    return rulesOf(scene()).tutorial;
}

void TutorialScript::onSceneStart() {
    setShown(tutorial, true);
    // This flag and aimed both go back to their start, because aimed is static and outlives the
    // scene: a value of kOnTarget left from an earlier run would set off the aim hint as soon as
    // AimUi was shown.
    aimHintStarted = false;
    aimed = 0;
}

void TutorialScript::onFrame() {
    // AimUi stays shown while StoppingAim waits its second, so without the flag each frame of that
    // wait would start another routine.
    if (aimed == kOnTarget && isShown(AimUi) && !aimHintStarted) {
        start(StoppingAim());
        aimHintStarted = true;
    }
}

void TutorialScript::DraggingStop() {
    if (!inTutorialMission()) return;
    setShown(draggingUi, false);
    setShown(zoomUi, true);
}

void TutorialScript::ZoomingStop() {
    // A zoom made before the zoom hint is up doesn't count; DraggingStop has to show it first.
    if (!inTutorialMission() || !isShown(zoomUi)) return;
    start(StoppingZoom());
}

void TutorialScript::ShootingStop() {
    if (!inTutorialMission()) return;
    setShown(shootUi, false);
    setShown(tutorial, false);
}

Routine TutorialScript::StoppingZoom() {
    if (!inTutorialMission()) co_return;
    co_await seconds(kZoomHintSeconds);
    setShown(zoomUi, false);
    setShown(AimUi, true);
    // Replaces whatever aimed held during the earlier hints, so onFrame waits for a kOnTarget that
    // comes after this point.
    aimed = kZoomDone;
}

Routine TutorialScript::StoppingAim() {
    if (!inTutorialMission()) co_return;
    co_await seconds(kAimHintSeconds);
    setShown(AimUi, false);
    setShown(shootUi, true);
}

void TutorialScript::describe(ClassTable<TutorialScript>& t) {
    t.staticField("aimed", &TutorialScript::aimed);
    t.field("tutorial", &TutorialScript::tutorial);
    t.field("draggingUi", &TutorialScript::draggingUi);
    t.field("zoomUi", &TutorialScript::zoomUi);
    t.field("AimUi", &TutorialScript::AimUi);
    t.field("shootUi", &TutorialScript::shootUi);
    t.field("aimHintStarted", &TutorialScript::aimHintStarted);
    t.operation("DraggingStop", &TutorialScript::DraggingStop);
    t.operation("ZoomingStop", &TutorialScript::ZoomingStop);
    t.operation("ShootingStop", &TutorialScript::ShootingStop);
}

}  // namespace longshot
