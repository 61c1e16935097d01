// The first mission's tutorial: four hints shown one after another (drag to look around, zoom,
// aim at the target, shoot), switched by the scene's controls and by the ray caster, which
// raises the process-wide progress when the crosshair rests on the target.
#pragma once

#include "platform/runtime/behaviour.h"
#include "process_fields/tutorial_script_fields.h"

namespace longshot {

class TutorialScript : public Behaviour, public TutorialScriptFields {
public:
    static constexpr double kZoomHintSeconds = 0.25;
    static constexpr double kAimHintSeconds = 1.0;

    Ref<Object> tutorial;
    Ref<Object> draggingUi;
    Ref<Object> zoomUi;
    Ref<Object> AimUi;
    Ref<Object> shootUi;
    bool aimHintStarted = false;  // the aim hint's routine has begun: it happens once a scene

    void onSceneStart() override;
    void onFrame() override;

    // Bound to the scene's controls.
    void DraggingStop();
    void ZoomingStop();
    void ShootingStop();

    static void describe(ClassTable<TutorialScript>& t);

private:
    bool inTutorialMission() const;
    Routine StoppingZoom();
    Routine StoppingAim();
};

}  // namespace longshot
