// The ray caster on the line of sight: knows what the crosshair is on and resolves each shot,
// killing at once while two or more targets live and launching the bullet for the last one.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"
#include "process_fields/raycasting_fields.h"

namespace longshot {

class Raycasting : public Behaviour, public RaycastingFields {
public:
    static constexpr float kRayLength = 10000.0f;
    static constexpr float kBulletDrop = 0.4f;

    std::optional<RayHit> hit;
    std::shared_ptr<const Template> bullet;
    std::shared_ptr<const Template> missEffect;  // spawned where a shot into the scenery lands
    Ref<Object> instantiationPoint;
    float waitForChaos = 0.0f;

    void onCreate() override;
    void onSceneStart() override;
    void onFixedStep() override;
    void onFrame() override;

    // Takes the object tagged "bp" as the bullets' spawn point.
    void setpoint();

    static void describe(ClassTable<Raycasting>& t);

private:
    void CharactersCheck();
    void onTargetHit(const RayHit& targetHit);
    void onPedestrianHit(const RayHit& pedestrianHit);
    Routine chaosHandler();
};

}  // namespace longshot
