// The scope and trigger controller: scene start, the every-frame steps and the trigger routines.
#include "mission/player_controller.h"

#include <optional>

#include "mission_events/mission_events.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

std::optional<float> zoomBarFill(float v) {
    // Bands in the order the bar tests them; a later match overrides an earlier one, so 5
    // reads 1 and the rest of 4..9 the same 0.8 as 10..11.
    struct Band {
        float low, high, fill;
    };
    constexpr Band kBands[] = {{30, 30, 0.0f}, {27, 29, 0.1f}, {25, 26, 0.2f}, {22, 24, 0.3f},
                               {20, 21, 0.4f}, {17, 19, 0.5f}, {15, 16, 0.6f}, {12, 14, 0.7f},
                               {10, 11, 0.8f}, {4, 9, 0.8f},   {5, 5, 1.0f}};
    std::optional<float> fill;
    for (const Band& band : kBands)
        if (v >= band.low && v <= band.high) fill = band.fill;
    return fill;
}

// The flag is set before the events are told, so a listener that raises chaos again returns at
// once.
void raiseChaos(Scene& scene) {
    if (Player_Controller::chaosNow) return;
    Player_Controller::chaosNow = true;
    missionEventsOf(scene).tell(ChaosBegan{});
}

void Player_Controller::onSceneStart() {
    displaySettings().setVerticalSync(false);
    displaySettings().setTargetFrameRate(40);
    world().setTimeScale(1.0);
    // The static fields are shared and outlive the scene, so what the last mission left in them
    // has to be cleared here.
    chaosNow = false;
    scopeOut = false;
    delayForScope = kScopeDelay;
    zoomed = false;
    scopeIn = false;
    setShown(noScopePanel, true);
    shootNow = false;
    ready = true;
    scopePoint = scene().findWithTag("scopepoint");
    detected = 0;
    const ProgressStore* store = progressStoreOf(world());
    const int gun = store ? store->readInt(keys::kGunNum) : 0;
    // Without a store the first gun is used, and a number outside the list shows none. This only
    // shows the chosen gun; the others keep the state they had.
    if (gun >= 0 && gun < static_cast<int>(Guns.size())) setShown(Guns[gun], true);
}

// The order matters: the glide and the delay act on the scope flags, applyView draws the result,
// and zoomRule reads the slider last, so a moved slider changes the scope from the next frame on.
void Player_Controller::onFrame() {
    setZoomBar();
    if (inputOf(world()).keyPressed(Key::A)) ShootButtonFunction();
    if (shootNow) start(ShootBoolFalse());
    // The search at scene start runs before the chosen gun is shown, so it is repeated until an
    // object with the tag turns up.
    if (!scopePoint) scopePoint = scene().findWithTag("scopepoint");
    if (detected == 2) start(DetectedCorutine());
    aim();
    // The end of a clip also makes the rifle ready, so ready returns with this or with
    // Shootready's timer, whichever comes first.
    if (sniperAnim && !sniperAnim->isPlaying()) {
        sniperAnim->play("idle");
        ready = true;
    }
    if (scopeIn) glideCamera(scopePoint);
    if (scopeOut) {
        glideCamera(defaultPoint);
        zoomed = false;
        // Refilled while the scope is out, so each new scoping waits the full time.
        delayForScope = kScopeDelay;
    }
    if (scopeIn) {
        // The camera glides for 0.3 seconds before the scope picture appears, about 12 frames at
        // 40 a second.
        if (delayForScope > 0.0f) delayForScope -= static_cast<float>(frameTime());
        if (delayForScope <= 0.0f) zoomed = true;
    }
    applyView();
    zoomRule();
}

void Player_Controller::setZoomBar() {
    if (!zoomSlide || !zoomFiller) return;
    if (std::optional<float> fill = zoomBarFill(zoomSlide->value()))
        zoomFiller->setFillAmount(*fill);
}

void Player_Controller::aim() {
    // The drag turns the view by as much as it moves the scene on the screen at the field of
    // view the player sees now, the one the drag was made over.
    if (Camera) TouchControls::setFieldOfView(world(), "cam", Camera->fieldOfView);
    const float horizontal = touchAxis(world(), "cam", "Horizontal");
    const float vertical = touchAxis(world(), "cam", "Vertical");
    const glm::vec3 angles = object().localEulerAngles();
    // Roll is written as zero each time, so repeated drags cannot tilt the view.
    object().setLocalEulerAngles({angles.x - vertical, angles.y + horizontal, 0.0f});
}

// The step is speed times frame time, so the glide keeps its pace at any frame rate: at speed 1
// and 40 frames a second it moves at most 0.025 units a frame.
void Player_Controller::glideCamera(const Ref<Object>& towards) {
    if (!Camera || !towards) return;
    Object& view = Camera->object();
    view.setPosition(moveTowards(view.position(), towards->position(),
                                 scopingSpeed * static_cast<float>(frameTime())));
}

// Layers, panels and field of view are set together every frame from the one flag. The slider's
// value reaches the camera only while zoomed, so other code cannot keep a field of view of its own
// here.
void Player_Controller::applyView() {
    if (zoomed) {
        if (Camera) Camera->layerMask = zoomedInCulling;
        setShown(scopePanel, true);
        setShown(noScopePanel, false);
        if (Camera && zoomSlide) Camera->fieldOfView = zoomSlide->value();
    } else {
        if (Camera) Camera->layerMask = zoomedOutCulling;
        setShown(scopePanel, false);
        setShown(noScopePanel, true);
        if (Camera) Camera->fieldOfView = kUnscopedFieldOfView;
    }
}

// The slider has the last word each frame: at 28 or below the scope opens, at 29 or above it
// closes. Between them, as at 28.5, the flags stay as they were, which stops flicker at the edge.
// Code that closes the scope must therefore move the slider too, or the next frame opens it again.
void Player_Controller::zoomRule() {
    if (!zoomSlide) return;
    const float v = zoomSlide->value();
    if (v <= 28.0f) {
        scopeIn = true;
        scopeOut = false;
    }
    if (v >= 29.0f) {
        scopeIn = false;
        scopeOut = true;
    }
}

void Player_Controller::playRifleClip(const std::string& clip) {
    if (sniperAnim) sniperAnim->play(clip);
}

void Player_Controller::playGunSound(const std::string& clip) {
    if (gunSounds) gunSounds->playOnce(clip);
}

void Player_Controller::ShootButtonFunction() {
    logError("Shoot1");
    start(ShootingDelayFunction());
}

void Player_Controller::Shootready() {
    ready = true;
}

void Player_Controller::ScopeInFunction() {
    scopeOut = scopeIn;
    scopeIn = !scopeIn;
}

// Closes at once, where CloseScope waits a quarter of a second before setting the flags.
void Player_Controller::CloseScopeAuto() {
    if (zoomSlide) zoomSlide->setValue(30.0f);
    scopeIn = false;
    scopeOut = true;
}

Routine Player_Controller::ShootBoolFalse() {
    co_await seconds(0.5);
    shootNow = false;
}

Routine Player_Controller::DetectedCorutine() {
    if (detected != 2) co_return;
    // Cleared before the wait, so the frames that pass meanwhile do not start another reload; a
    // routine started twice finds the value changed and ends.
    detected = 0;
    co_await seconds(1.5);
    playGunSound(sniperReload);
    playRifleClip("reload");
    shootNow = false;
}

Routine Player_Controller::ShootingDelayFunction() {
    logError("Shoot2");
    co_await seconds(0.2);
    // Readiness is tested after the delay, not at the pull, so a pull made up to 0.2 seconds
    // before the rifle is ready still fires.
    if (!ready) co_return;
    logError("Shoot3");
    playGunSound(sniperShoot);
    shootNow = true;
    missionEventsOf(scene()).tell(ShotFired{});
    start(ChaosRoutine());
    start(MuzzleFlash());
    start(Shoot());
    start(ChaosRoutine());
}

// Several of these may be waiting at once; raiseChaos lets the first through and the rest do
// nothing.
Routine Player_Controller::ChaosRoutine() {
    co_await seconds(2.0);
    raiseChaos(scene());
}

Routine Player_Controller::MuzzleFlash() {
    setShown(muzzle, true);
    co_await seconds(0.05);
    setShown(muzzle, false);
}

// The value of detected picks the case and is read again after the first case's one-second wait.
// If it went from 0 to 1 meanwhile, the second case runs too, with its own clip and ready timer.
// At any other value neither runs and ready is left alone.
Routine Player_Controller::Shoot() {
    if (detected == 0) {
        ready = false;
        callLater(2.0, [this] { Shootready(); });
        playRifleClip("shoot");
        start(CloseScope());
        co_await seconds(1.0);
        playGunSound(sniperReload);
        playRifleClip("reload");
        shootNow = false;
        // The crosshair came to rest on the last target meanwhile: the bullet case follows.
        if (detected != 1) co_return;
    }
    if (detected == 1) {
        ready = false;
        callLater(2.0, [this] { Shootready(); });
        playRifleClip("shoot");
        start(CloseScope());
        playRifleClip("reload");
        co_await seconds(1.0);
    }
}

// With a slider, zoomRule closes the scope as soon as it reads 30; without one, the flags set
// after the wait do it.
Routine Player_Controller::CloseScope() {
    if (zoomSlide) zoomSlide->setValue(30.0f);
    co_await seconds(0.25);
    scopeIn = false;
    scopeOut = true;
}

void Player_Controller::describe(ClassTable<Player_Controller>& t) {
    // These three are registered as static because they belong to the class and not to one object,
    // so any code can read them without finding the controller.
    t.staticField("shootNow", &Player_Controller::shootNow);
    t.staticField("chaosNow", &Player_Controller::chaosNow);
    t.staticField("detected", &Player_Controller::detected);

    t.field("Camera", &Player_Controller::Camera);
    t.field("defaultPoint", &Player_Controller::defaultPoint);
    t.field("scopePoint", &Player_Controller::scopePoint);
    t.field("scopingSpeed", &Player_Controller::scopingSpeed);
    t.field("zoomSlide", &Player_Controller::zoomSlide);
    t.field("zoomFiller", &Player_Controller::zoomFiller);
    t.field("zoomedOutCulling", &Player_Controller::zoomedOutCulling);
    t.field("zoomedInCulling", &Player_Controller::zoomedInCulling);
    t.field("scopePanel", &Player_Controller::scopePanel);
    t.field("noScopePanel", &Player_Controller::noScopePanel);
    t.field("sniperAnim", &Player_Controller::sniperAnim);
    t.field("muzzle", &Player_Controller::muzzle);
    t.field("gunSounds", &Player_Controller::gunSounds);
    t.field("sniperShoot", &Player_Controller::sniperShoot);
    t.field("sniperReload", &Player_Controller::sniperReload);
    t.field("Guns", &Player_Controller::Guns);
    t.field("zoomed", &Player_Controller::zoomed);
    t.field("scopeIn", &Player_Controller::scopeIn);
    t.field("scopeOut", &Player_Controller::scopeOut);
    t.field("delayForScope", &Player_Controller::delayForScope);
    t.field("ready", &Player_Controller::ready);

    // Operations are found by these strings, so a method may be renamed in C++ as long as its
    // string stays.
    t.operation("ShootButtonFunction", &Player_Controller::ShootButtonFunction);
    t.operation("Shootready", &Player_Controller::Shootready);
    t.operation("ScopeInFunction", &Player_Controller::ScopeInFunction);
    t.operation("CloseScopeAuto", &Player_Controller::CloseScopeAuto);
}

}  // namespace longshot
