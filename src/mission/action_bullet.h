// The bullet of the last kill: freezes the world, flies with its own camera to the aimed point,
// lands its shot on the character it hits in head or body and shows the impact in slow motion.
#pragma once

#include <memory>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/render.h"
#include "platform/runtime/sound.h"
#include "process_fields/action_bullet_fields.h"

namespace longshot {

class Action_Bullet : public Behaviour, public ActionBulletFields {
public:
    static constexpr float kLaunchSpeed = 50.0f;
    static constexpr double kLaunchTimeScale = 0.0005;
    static constexpr double kFlightTimeScale = 0.5;
    static constexpr double kClosingTimeScale = 0.05;
    static constexpr float kClosingDistance = 5.0f;
    static constexpr float kImpactSeconds = 1.5f;
    // The longest flight in game seconds (400 units at launch speed), well past any shot the
    // rooftops give; a bullet that has not hit by then has nothing left to hit.
    static constexpr float kMaxFlightSeconds = 8.0f;

    float speed = kLaunchSpeed;
    Ref<Object> bulletMesh;
    Ref<BoxCollider> thisCol;
    Ref<AudioSource> travelingSound;
    Ref<longshot::Camera> effectCam;
    std::shared_ptr<const Template> impactEffect;
    std::shared_ptr<const Template> bloodeffect;
    Ref<MeshRenderer> bulletBack;
    Ref<MeshRenderer> trailColor;
    Color orange{255, 140, 0, 255};
    Color blue{40, 120, 255, 255};
    Color red{230, 30, 30, 255};
    Color tOrange{255, 170, 60, 160};
    Color tblue{90, 160, 255, 160};
    Color tRed{255, 80, 80, 160};
    int rando = 1;
    Ref<AudioSource> headShot;
    Ref<Object> target;
    Ref<Object> targetParent;
    Ref<Object> Camera;
    Ref<Object> interfaceObject;
    Ref<Object> noScopePanel;
    float distance = 0.0f;
    bool init = false;
    bool once = false;
    bool slowMo = false;
    float deathTime = kImpactSeconds;

    void onSceneStart() override;
    void onFrame() override;
    void onContact(const Contact& contact) override;

    static void describe(ClassTable<Action_Bullet>& t);

private:
    void ChangingBulletColor();
    void faceMarker();
    void spawnAt(const std::shared_ptr<const Template>& effect, const Object& at);
    // Moves the bullet on along its heading, meeting what it reaches on the way.
    void advance(float step);
    // Stands the impact camera where it sees the fall of what was touched.
    void placeImpactCamera(const Object& touched);
    Routine launchRamp();
    // Whether the flight can no longer end in a contact: what it was aimed at is hidden or
    // gone, or it has flown too long.
    bool flightIsLost();
    // The view comes back at time scale 1 and the bullet's rig goes.
    void endFlight();

    bool aimedAtObject_ = false;
    bool hit_ = false;
    float flightSeconds_ = 0.0f;
};

}  // namespace longshot
