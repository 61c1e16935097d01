// Ragdolls: posed like the person they replace, falling, pushed, and coming to rest.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/space.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/physics/ragdoll_template.h"
#include "platform/physics/rigid_body.h"
#include "standard_ragdoll.h"

namespace longshot {
namespace {

class RagdollTest : public PhysicsFixture {
protected:
    RagdollTemplate standard{standardRagdoll()};
};

TEST_F(RagdollTest, SpawnedInTheAirItFallsAndComesToRestOnTheGround) {
    ground();
    Object& ragdoll = scene().spawn(standard, {0, 2, 0}, rotationFromEuler({0, 30, 0}));
    auto* rig = ragdoll.get<RagdollRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->parts().size(), 11u);

    runSeconds(1);
    EXPECT_FALSE(rig->settled());
    double restingAfter = 1;
    while (!rig->settled() && restingAfter < 10) {
        runSeconds(0.1);
        restingAfter += 0.1;
    }
    EXPECT_LE(restingAfter, 8) << "still moving";
    runSeconds(1);
    EXPECT_TRUE(rig->settled()) << "woke up again";
    // At rest it sleeps, and costs the simulation nothing more.
    runSeconds(2.5);
    for (RigidBody* part : rig->parts())
        EXPECT_TRUE(part->sleeping()) << part->object().name() << " is still awake";
    for (RigidBody* part : rig->parts()) {
        const float height = part->object().position().y;
        EXPECT_GT(height, -0.02f) << part->object().name() << " sank into the ground";
        EXPECT_LT(height, 1.0f) << part->object().name() << " is still up";
    }
    // The joints held it together: no part strayed from the pelvis.
    const glm::vec3 pelvis = rig->part("Pelvis")->object().position();
    for (RigidBody* part : rig->parts())
        EXPECT_LT(glm::distance(part->object().position(), pelvis), 1.2f) << part->object().name();
}

TEST_F(RagdollTest, TakesThePoseOfThePersonItReplaces) {
    // The person: the same part names, flat under a root, the arm raised.
    Object& person = scene().createObject("Person");
    person.setPosition({3, 0, 4});
    for (const RagdollPartDescription& description : standardRagdoll().parts) {
        Object& part = scene().createObject(description.name, &person);
        part.setLocalPosition({0, 1, 0});
    }
    Object& arm = *person.find("UpperArm.R");
    arm.setLocalPosition({0.26f, 1.55f, 0});
    arm.setLocalEulerAngles({0, 0, 60});  // within the shoulder's reach

    Object& ragdoll = scene().spawn(standard, person.position(), person.rotation());
    ragdoll.get<RagdollRig>()->matchPose(person);
    Object& ragdollArm = *ragdoll.find("Pelvis/Torso/UpperArm.R");
    EXPECT_NEAR(glm::distance(ragdollArm.position(), arm.position()), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(ragdollArm.rotation(), arm.rotation()), 1, 1e-4f);

    // The simulation starts from there: one step later the arm has hardly moved.
    world.frame(0.02);
    EXPECT_LT(glm::distance(ragdollArm.position(), arm.position()), 0.05f);
}

TEST_F(RagdollTest, TheSpawnImpulsePushesItAway) {
    ground();
    Object& ragdoll = scene().spawn(standard, {0, 0.05f, 0}, glm::quat(1, 0, 0, 0));
    auto& rig = *ragdoll.get<RagdollRig>();
    rig.spawnImpulse = {0, 0, 400};
    runSeconds(3);
    EXPECT_GT(rig.part("Pelvis")->object().position().z, 1.0f);
}

// A ragdoll at rest leaves the simulation and stays exactly where it lies, still hit by rays;
// the game pushing a part brings it all back, and so does a body falling onto it.
TEST_F(RagdollTest, AtRestItLiesStillUntilPushedOrReached) {
    ground();
    Object& ragdoll = scene().spawn(standard, {0, 0.05f, 0}, glm::quat(1, 0, 0, 0));
    auto& rig = *ragdoll.get<RagdollRig>();
    runSeconds(6);
    ASSERT_TRUE(rig.settled());
    auto poses = [&] {
        std::vector<glm::vec3> at;
        for (RigidBody* part : rig.parts()) at.push_back(part->object().position());
        return at;
    };
    const std::vector<glm::vec3> lying = poses();
    runSeconds(2);
    EXPECT_EQ(poses(), lying) << "it lies exactly as it came to rest";
    const glm::vec3 pelvis = rig.part("Pelvis")->object().position();
    const auto hit = physics.rayCast(pelvis + glm::vec3(0, 2, 0), {0, -1, 0}, 3);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->object->isDescendantOf(&ragdoll)) << "rays still meet it";

    rig.part("Pelvis")->addImpulse({0, 0, 300});
    EXPECT_FALSE(rig.part("Torso")->sleeping()) << "a push wakes every part";
    runSeconds(0.5);
    EXPECT_GT(rig.part("Pelvis")->object().position().z, pelvis.z + 0.3f);
    EXPECT_LT(glm::distance(rig.part("Head")->object().position(),
                            rig.part("Pelvis")->object().position()),
              1.2f)
        << "its joints hold again";

    runSeconds(6);
    ASSERT_TRUE(rig.settled());
    const std::vector<glm::vec3> again = poses();
    Object& crate = box("Crate", rig.part("Torso")->object().position() + glm::vec3(0, 1, 0),
                        {0.4f, 0.4f, 0.4f});
    crate.add<RigidBody>().setMass(40);
    runSeconds(1);
    EXPECT_NE(poses(), again) << "the falling crate moves it";
    EXPECT_GT(crate.position().y, rig.part("Torso")->object().position().y)
        << "the crate lies on it, not through it";
}

}  // namespace
}  // namespace longshot
