// The rifle end of a mission: dragging to aim, the zoom slider that zooms and scopes in, the
// camera glide, the trigger with its delay, muzzle flash, shot and reload, and the 2-second
// fuse after which every shot throws the scene into chaos.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/widgets.h"
#include "process_fields/player_controller_fields.h"

namespace longshot {

class Player_Controller : public Behaviour, public PlayerControllerFields {
public:
    static constexpr float kUnscopedFieldOfView = 57.0f;
    static constexpr float kScopeDelay = 0.3f;

    Ref<longshot::Camera> Camera;
    Ref<Object> defaultPoint;
    Ref<Object> scopePoint;
    float scopingSpeed = 1.0f;
    Ref<Slider> zoomSlide;
    Ref<Image> zoomFiller;
    int zoomedOutCulling = -1;
    int zoomedInCulling = -1;
    Ref<Object> scopePanel;
    Ref<Object> noScopePanel;
    Ref<AnimationPlayer> sniperAnim;
    Ref<Object> muzzle;
    Ref<AudioSource> gunSounds;
    std::string sniperShoot;
    std::string sniperReload;
    std::vector<Ref<Object>> Guns;
    bool zoomed = false;
    bool scopeIn = false;
    bool scopeOut = false;
    float delayForScope = kScopeDelay;
    bool ready = true;

    void onSceneStart() override;
    void onFrame() override;

    // Pulls the trigger: the fire button and the key A.
    void ShootButtonFunction();
    void Shootready();
    void ScopeInFunction();
    void CloseScopeAuto();

    static void describe(ClassTable<Player_Controller>& t);

private:
    void setZoomBar();
    void aim();
    void glideCamera(const Ref<Object>& towards);
    void applyView();
    void zoomRule();

    Routine ShootBoolFalse();
    Routine DetectedCorutine();
    Routine ShootingDelayFunction();
    Routine ChaosRoutine();
    Routine MuzzleFlash();
    Routine Shoot();
    Routine CloseScope();

    void playRifleClip(const std::string& clip);
    void playGunSound(const std::string& clip);
};

// Sets `Player_Controller.chaosNow`; the first time in the scene it also tells the scene's
// events that the chaos began.
void raiseChaos(Scene& scene);

// The zoom bar's fill for a zoom slider value; none for a value outside every band.
std::optional<float> zoomBarFill(float sliderValue);

}  // namespace longshot
