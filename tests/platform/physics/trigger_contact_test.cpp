// Trigger contacts: swept so fast small volumes cannot pass through, reported once, and safe
// when listeners remove or destroy things.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigid_body.h"

namespace longshot {
namespace {

// Records the contacts of its object.
struct ContactLog : Behaviour {
    std::vector<Contact> contacts;
    void onContact(const Contact& contact) override { contacts.push_back(contact); }
};

// Flies its object forward on frames, as the game's bullet does.
struct Flight : Behaviour {
    float speed = 0;
    void onFrame() override { object().translate({0, 0, speed * static_cast<float>(frameTime())}); }
};

// Ends a bullet's flight at its first contact, the way the game's bullet does.
struct Impact : Behaviour {
    int contacts = 0;
    void onContact(const Contact& contact) override {
        ++contacts;
        object().get<SphereCollider>()->setEnabled(false);
        object().removeComponent(*object().get<RigidBody>());
        scene().destroy(*contact.other);
    }
};

class TriggerContactTest : public PhysicsFixture {
protected:
    // A 0.1-unit bullet volume at the origin.
    Object& bullet() { return sphere("Bullet", {0, 0, 0}, 0.05f, true); }
};

struct SweepCase {
    std::string name;
    float speed;
    float sideways;  // of the head from the bullet's line
    bool byBody;     // flown by a rigid body's velocity instead of by frames
    bool touches;
};

class SweptContactTest : public TriggerContactTest,
                         public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweptContactTest, ASmallFastVolumeTouchesAHeadOnItsWayOnce) {
    const SweepCase c = GetParam();
    // Off the multiples of a step's flight, so only a sweep can find it at 500.
    Object& head = sphere("Head", {c.sideways, 0, 23}, 0.125f);
    auto& headLog = head.add<ContactLog>();
    Object& shot = bullet();
    auto& log = shot.add<ContactLog>();
    if (c.byBody) {
        auto& body = shot.add<RigidBody>();
        body.setUseGravity(false);
        body.setVelocity({0, 0, c.speed});
    } else {
        shot.add<Flight>().speed = c.speed;
    }

    runSeconds(60.0 / c.speed);  // well past the head

    EXPECT_GT(shot.position().z, 45);
    ASSERT_EQ(log.contacts.size(), c.touches ? 1u : 0u);
    if (!c.touches) return;
    EXPECT_EQ(log.contacts[0].other, &head);
    EXPECT_EQ(log.contacts[0].collider, head.get<SphereCollider>());
    // The head hears of the bullet too.
    ASSERT_EQ(headLog.contacts.size(), 1u);
    EXPECT_EQ(headLog.contacts[0].other, &shot);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SweptContactTest,
                         ::testing::Values(SweepCase{"Slow", 50, 0, false, true},
                                           SweepCase{"Fast", 500, 0, false, true},
                                           SweepCase{"FastGrazing", 500, 0.15f, false, true},
                                           SweepCase{"FastByBody", 500, 0, true, true},
                                           SweepCase{"FastJustMissing", 500, 0.2f, false, false},
                                           SweepCase{"SlowJustMissing", 50, 0.2f, false, false}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return info.param.name;
                         });

TEST_F(TriggerContactTest, ReportsAgainOnlyAfterLeavingAndComingBack) {
    Object& wall = box("Wall", {0, 0, 0}, {1, 1, 1});
    Object& shot = bullet();
    auto& log = shot.add<ContactLog>();
    runSeconds(0.5);
    ASSERT_EQ(log.contacts.size(), 1u);  // touching from the start, told once
    EXPECT_EQ(log.contacts[0].other, &wall);

    shot.setPosition({0, 5, 0});
    runSeconds(0.1);
    shot.setPosition({5, 0, 0});  // the sweep from there passes clear of the wall
    runSeconds(0.1);
    EXPECT_EQ(log.contacts.size(), 1u);
    shot.setPosition({0, 0, 0});
    runSeconds(0.1);
    EXPECT_EQ(log.contacts.size(), 2u);

    // Switched off and on again counts as leaving.
    shot.get<SphereCollider>()->setEnabled(false);
    runSeconds(0.1);
    shot.get<SphereCollider>()->setEnabled(true);
    runSeconds(0.1);
    EXPECT_EQ(log.contacts.size(), 3u);
}

TEST_F(TriggerContactTest, AListenerMayRemoveTheBodyAndDestroyWhatItHit) {
    // Head and body overlap, so the bullet meets both in the same step.
    Object& head = sphere("Head", {0, 0, 10}, 0.125f);
    Object& chest = box("Chest", {0, 0, 10.1f}, {0.4f, 0.4f, 0.2f});
    Object& shot = bullet();
    auto& impact = shot.add<Impact>();
    auto& body = shot.add<RigidBody>();
    body.setUseGravity(false);
    body.setVelocity({0, 0, 500});
    const Ref<Object> headRef(&head);

    runSeconds(0.5);

    EXPECT_EQ(impact.contacts, 1);
    EXPECT_FALSE(headRef);
    EXPECT_EQ(shot.get<RigidBody>(), nullptr);
    // Without its body the bullet stays where it was hit.
    EXPECT_LT(shot.position().z, 10.5f);
    const float stoppedAt = shot.position().z;
    runSeconds(0.2);
    EXPECT_EQ(shot.position().z, stoppedAt);
    EXPECT_TRUE(physics.rayCast({0, 0, 0}, {0, 0, 1}, 100));  // the chest is still there
    (void)chest;
}

}  // namespace
}  // namespace longshot
