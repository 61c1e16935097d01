/*
 * Simulates bursts of particles lazily. While particles live, onFrame only queues the length of
 * each frame; the queued steps are replayed when someone reads the particles, emits more or
 * changes the preset, so even const readers alter the particle list. A burst nobody looks at is
 * thrown away unsimulated once its longest life must be over.
 */
#include "platform/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/scene/field_codec.h"

namespace longshot {

namespace {

// A direction at most `spread` degrees from `forward`, spread evenly over that cap of the
// sphere.
glm::vec3 directionInCone(glm::vec3 forward, float spread) {
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // Equal ranges of the cosine cover equal areas of a sphere, so drawing the cosine evenly
    // avoids crowding around the axis, as drawing the angle would not. A spread of 60 draws from
    // 0.5 to 1, one of 180 from -1 to 1.
    const float cosTheta = randomRange(cosSpread, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = randomRange(0.0f, glm::two_pi<float>());
    // The helper must not be parallel to forward, or the cross product has no length to normalize.
    const glm::vec3 helper = std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, forward));
    const glm::vec3 across = glm::cross(forward, side);
    return forward * cosTheta + (side * std::cos(phi) + across * std::sin(phi)) * sinTheta;
}

Color mixColour(Color a, Color b, float t) {
    return Color::fromVec4(glm::mix(a.toVec4(), b.toVec4(), t));
}

}  // namespace

void ParticleEmitter::describe(ClassTable<ParticleEmitter>& t) {
    t.property("preset", &ParticleEmitter::preset, &ParticleEmitter::setPreset);
    t.field("sortingLayer", &ParticleEmitter::sortingLayer);
    t.field("emitOnShow", &ParticleEmitter::emitOnShow);
    t.operation("Emit", &ParticleEmitter::emit);
}

void ParticleEmitter::setPreset(std::string name) {
    const std::optional<ParticleBurst> found = particlePreset(name);
    if (!found) throw FieldError("unknown particle preset \"" + name + '"');
    // The steps waiting were the old burst's.
    catchUp();
    // Particles already in flight keep their velocity and lifetime, but take gravity, drag, size
    // and colour from the new burst from here on.
    burst = *found;
    preset_ = std::move(name);
}

bool ParticleEmitter::isAlive() const {
    catchUp();
    return !particles_.empty();
}

std::span<const Particle> ParticleEmitter::particles() const {
    // The span views the live list: a later emit, hide or replay of queued steps can invalidate
    // it.
    catchUp();
    return particles_;
}

void ParticleEmitter::emit() {
    // The particles there already move on before the new ones join them.
    catchUp();
    // Read once, in world space: the particles do not follow the emitter after they leave it.
    const glm::vec3 origin = object().position();
    const glm::vec3 forward = object().forward();
    for (int i = 0; i < burst.count; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity =
            directionInCone(forward, burst.spread) * randomRange(burst.speedMin, burst.speedMax);
        particle.lifetime = randomRange(burst.lifetimeMin, burst.lifetimeMax);
        particle.size = burst.startSize;
        particle.colour = burst.startColour;
        particles_.push_back(particle);
    }
}

void ParticleEmitter::onShow() {
    if (emitOnShow) emit();
}

// Hidden objects draw nothing; a burst shown again starts afresh.
void ParticleEmitter::onHide() {
    dropAll();
}

void ParticleEmitter::dropAll() {
    particles_.clear();
    waiting_.clear();
    waited_ = 0.0;
}

void ParticleEmitter::onFrame() {
    const auto seconds = static_cast<float>(frameTime());
    if (particles_.empty() || seconds <= 0.0f) return;
    // Worked out only when the queue is empty, since the particles stay untouched while steps
    // wait. With 0.75 s left at most, the burst is dropped once more than 0.76 s have queued up,
    // which also keeps the queue from growing without end.
    if (waiting_.empty()) {
        longestLeft_ = 0.0f;
        for (const Particle& p : particles_)
            longestLeft_ = std::max(longestLeft_, p.lifetime - p.age);
    }
    waiting_.push_back(seconds);
    waited_ += seconds;
    // Far more than the rounding of a particle's age over its steps could ever hold back.
    constexpr double kSurelyOver = 0.01;
    if (waited_ > longestLeft_ + kSurelyOver) dropAll();
}

void ParticleEmitter::catchUp() const {
    // Replayed one by one, not as a sum, because drag depends on step length: at drag 1, two steps
    // of 0.1 s keep 0.81 of the speed, one of 0.2 s keeps 0.8.
    for (const float seconds : waiting_) step(seconds);
    waiting_.clear();
    waited_ = 0.0;
}

void ParticleEmitter::step(float seconds) const {
    const glm::vec3 pull(0.0f, -kGravity * burst.gravity, 0.0f);
    // Floored at zero, or strong drag over a long step would turn the particle round: drag 5 over
    // 0.25 s gives -0.25.
    const float keep = std::max(0.0f, 1.0f - burst.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * keep;
        particle.position += particle.velocity * seconds;
        // A lifetime of zero counts as fully aged, which avoids dividing by it.
        const float life =
            particle.lifetime > 0.0f ? std::min(1.0f, particle.age / particle.lifetime) : 1.0f;
        particle.size = glm::mix(burst.startSize, burst.endSize, life);
        particle.colour = mixColour(burst.startColour, burst.endColour, life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace longshot
