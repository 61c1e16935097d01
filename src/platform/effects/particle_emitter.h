// ParticleEmitter: throws out a burst of particles when its object is shown or when asked,
// and moves them on in game time until their lifetime is over. The particles decide nothing but
// what is drawn: the frames' times wait until someone looks at them (the renderer, every frame
// it draws), and a burst that nobody looks at before its lifetime is over is never moved at all,
// as in a run without a screen. A look sees them exactly as frame-by-frame steps leave them.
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

    // Read as the waiting steps are taken: set before the burst is thrown (setPreset takes the
    // old burst's steps first).
    ParticleBurst burst;
    std::string sortingLayer = "Default";  // the renderer's layer the particles draw on
    bool emitOnShow = true;

    // Takes the named preset's burst; throws FieldError for an unknown name, so a scene file
    // naming one is refused.
    void setPreset(std::string name);
    std::string preset() const { return preset_; }

    // Throws out one burst from the object's position, around its forward.
    void emit();
    bool isAlive() const;
    std::span<const Particle> particles() const;

    void onShow() override;
    void onHide() override;
    void onFrame() override;

private:
    // Takes the steps that wait, in order.
    void catchUp() const;
    void dropAll();
    void step(float seconds) const;

    std::string preset_;
    mutable std::vector<Particle> particles_;
    // The frames' times not yet stepped, their sum, and how long the longest-lived particle had
    // left when the first of them came: once they add up to more, every particle has died.
    mutable std::vector<float> waiting_;
    mutable double waited_ = 0.0;
    mutable float longestLeft_ = 0.0f;
};

}  // namespace longshot
