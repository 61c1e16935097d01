// ParticleEmitter: throws out a burst of particles when its object is shown or when asked,
// and moves them on in game time until their lifetime is over.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/effects/particle_burst.h"
#include "platform/scene/class_table.h"

namespace longshot {

// One live particle, in world space, as renderers draw it.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    Color colour;
};

class ParticleEmitter : public Behaviour {
public:
    static constexpr float kGravity = 9.81f;

    static void describe(ClassTable<ParticleEmitter>& t);

    ParticleBurst burst;
    std::string sortingLayer = "Default";  // the renderer's layer the particles draw on
    bool emitOnShow = true;

    // Takes the named preset's burst; throws FieldError for an unknown name, so a scene file
    // naming one is refused.
    void setPreset(std::string name);
    std::string preset() const { return preset_; }

    // Throws out one burst from the object's position, around its forward.
    void emit();
    bool isAlive() const { return !particles_.empty(); }
    std::span<const Particle> particles() const { return particles_; }

    void onShow() override;
    void onHide() override;
    void onFrame() override;

    // Moves the particles on by `seconds`; the frame step calls it with the frame's game time.
    void simulate(float seconds);

private:
    std::string preset_;
    std::vector<Particle> particles_;
};

}  // namespace longshot
