// Particle bursts: emitted on show, moved in game time, aged out, and the named presets.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/effects/particle_emitter.h"
#include "platform/scene/field_codec.h"

namespace longshot {

// A burst of ten particles living exactly one second, thrown at 2 units per second within
// 30 degrees of the emitter's forward.
class ParticleEmitterTest : public ::testing::Test {
protected:
    // The object is hidden before the emitter is added, so nothing bursts during the set-up. Each
    // test chooses its settings first and then shows the object.
    ParticleEmitterTest() {
        effect = &world.scene().createObject("Sparks");
        effect->setShown(false);
        effect->setPosition({1.0f, 2.0f, 3.0f});
        effect->setEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +X
        emitter = &effect->add<ParticleEmitter>();
        // Equal minimum and maximum values leave no spread in lifetime or speed, so the tests can
        // expect exact figures; only the direction within the cone varies.
        emitter->burst = {.count = 10,
                          .lifetimeMin = 1.0f,
                          .lifetimeMax = 1.0f,
                          .speedMin = 2.0f,
                          .speedMax = 2.0f,
                          .spread = 30.0f,
                          .gravity = 0.0f,
                          .drag = 0.0f,
                          .startSize = 0.2f,
                          .endSize = 0.6f,
                          .startColour = {255, 255, 255, 255},
                          .endColour = {255, 255, 255, 0}};
    }

    // The world owns the object and its emitter; the two pointers below are valid only as long as
    // it lives.
    World world;
    Object* effect = nullptr;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, BurstsOnShowFreezesAtTimeScaleZeroAndDiesAfterItsLifetime) {
    EXPECT_FALSE(emitter->isAlive());
    effect->setShown(true);
    ASSERT_EQ(emitter->particles().size(), 10u);

    world.frame(0.5);  // a frame counts at most a third of a second
    for (const Particle& p : emitter->particles()) {
        const glm::vec3 travelled = p.position - glm::vec3(1.0f, 2.0f, 3.0f);
        // The half second is cut to a third, so at 2 units per second each particle has gone 2/3
        // of a unit.
        EXPECT_NEAR(glm::length(travelled), 2.0f / 3.0f, 1e-3f);
        // Forward is +X, so the x part of the unit direction is the cosine of the angle to it;
        // inside the cone it is at least cos 30, about 0.866.
        EXPECT_GE(glm::normalize(travelled).x, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
    const glm::vec3 before = emitter->particles()[0].position;
    world.setTimeScale(0.0);
    // Two and a half seconds of real time, longer than a particle's life, so ageing by real time
    // would empty the burst.
    for (int i = 0; i < 10; ++i) world.frame(0.25);
    EXPECT_EQ(emitter->particles()[0].position, before);
    EXPECT_TRUE(emitter->isAlive());

    world.setTimeScale(1.0);
    world.frame(1.0 / 6.0);  // half of each particle's life has gone
    const Particle& half = emitter->particles()[0];
    // At age 1/3 + 1/6 = 1/2 the size is midway between 0.2 and 0.6. Alpha is midway between 255
    // and 0, at 127.5, and the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(half.size, 0.4f, 1e-3f);
    EXPECT_NEAR(half.colour.a, 128, 1);
    world.frame(0.3);
    // Age is about 0.8 here, still below the lifetime; the next 0.2 brings it to the full second.
    EXPECT_TRUE(emitter->isAlive());
    world.frame(0.2);
    EXPECT_FALSE(emitter->isAlive());
}

TEST_F(ParticleEmitterTest, GravityPullsParticlesDownAndDragSlowsThem) {
    emitter->burst.gravity = 1.0f;
    emitter->burst.drag = 0.5f;
    // With no spread the throw is straight along +X, so each velocity axis can be checked alone.
    emitter->burst.spread = 0.0f;
    effect->setShown(true);
    world.frame(0.1);
    const Particle& p = emitter->particles()[0];
    EXPECT_NEAR(p.velocity.x, 2.0f * 0.95f, 1e-3f);
    // Drag keeps 1 - 0.5 * 0.1 = 0.95 of the speed. The factor appears on Y too, which shows that
    // gravity is added before drag is applied in the same step.
    EXPECT_NEAR(p.velocity.y, -ParticleEmitter::kGravity * 0.1f * 0.95f, 1e-3f);
}

TEST_F(ParticleEmitterTest, HidingClearsTheBurstAndShowingAgainThrowsANewOne) {
    // With this off, showing leaves the emitter empty, so the particles counted next come from the
    // two explicit calls, which add up instead of replacing each other.
    emitter->emitOnShow = false;
    effect->setShown(true);
    EXPECT_FALSE(emitter->isAlive());
    emitter->emit();
    emitter->emit();
    EXPECT_EQ(emitter->particles().size(), 20u);
    effect->setShown(false);
    EXPECT_FALSE(emitter->isAlive());
    emitter->emitOnShow = true;
    effect->setShown(true);
    // Ten and not thirty: the hidden burst was dropped and does not come back.
    EXPECT_EQ(emitter->particles().size(), 10u);
}

// The particles wait for someone to look at them: a burst looked at only now and then, or only
// once it may have ended, is exactly where one looked at after every frame is.
TEST_F(ParticleEmitterTest, ABurstLookedAtSeldomIsWhereOneLookedAtEveryFrameIs) {
    emitter->burst.gravity = 1.0f;
    emitter->burst.drag = 0.3f;
    emitter->burst.lifetimeMin = 0.4f;
    Object& seldom = world.scene().createObject("Seldom");
    seldom.setShown(false);
    seldom.setPosition(effect->position());
    seldom.setRotation(effect->rotation());
    ParticleEmitter& seldomEmitter = seldom.add<ParticleEmitter>();
    seldomEmitter.burst = emitter->burst;
    const auto samePlaces = [&] {
        const std::span<const Particle> every = emitter->particles();
        const std::span<const Particle> now = seldomEmitter.particles();
        ASSERT_EQ(every.size(), now.size());
        for (std::size_t i = 0; i < every.size(); ++i) {
            EXPECT_EQ(every[i].position, now[i].position);
            EXPECT_EQ(every[i].colour, now[i].colour);
            EXPECT_EQ(every[i].size, now[i].size);
        }
    };
    setRandomSeed(7);
    effect->setShown(true);
    setRandomSeed(7);
    seldom.setShown(true);
    const double frames[] = {0.1, 0.05, 0.1, 0.01, 0.07, 0.02};  // 0.35 s a round
    for (int round = 0; round < 3; ++round) {
        for (const double frame : frames) {
            world.frame(frame);
            emitter->particles();
        }
        // Round one looks in the middle of the burst, round two after some particles died,
        // round three long after the last, which the seldom one never moved to.
        samePlaces();
    }
    EXPECT_FALSE(seldomEmitter.isAlive());
}

TEST(ParticlePresetTest, TheGameEffectsAreNamedPresetsAndOthersAreRefused) {
    // An emitter attached to no object is enough, since only its settings are read.
    ParticleEmitter emitter;
    for (const char* name : {"sparks", "blood", "flash", "explosion", "muzzleflash", "smoke"}) {
        SCOPED_TRACE(name);
        emitter.setPreset(name);
        EXPECT_EQ(emitter.preset(), name);
        EXPECT_GT(emitter.burst.count, 0);
        EXPECT_GT(emitter.burst.lifetimeMin, 0.0f);
        EXPECT_LE(emitter.burst.lifetimeMin, emitter.burst.lifetimeMax);
    }
    EXPECT_LT(particlePreset("smoke")->gravity, 0.0f);  // smoke rises
    EXPECT_THROW(emitter.setPreset("confetti"), FieldError);
    // A refused name leaves the last accepted preset in place, here the final one of the loop.
    EXPECT_EQ(emitter.preset(), "smoke");
}

}  // namespace longshot
