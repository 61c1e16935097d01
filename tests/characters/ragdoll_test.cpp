// Ragdolls and their blood pools: when and where each of the two behaviours lays the pool, and
// the game's own ragdoll template replacing a dying person, falling from his pose and bleeding
// on the ground under him.
#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "characters/characters_classes.h"
#include "characters/ragdoll.h"
#include "platform/animation/animation_classes.h"
#include "platform/core/space.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_classes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_classes.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/template_library.h"

namespace longshot::testing {
namespace {

// A ragdoll built in code: a root turned and placed away from the origin, a tilted torso with
// the blood point on it, and the pool hidden under the root.
template <class Behaviour>
class HandBuiltRagdoll : public Template {
public:
    const std::string& name() const override { return name_; }
    Object& instantiate(Scene& scene, Object* parent) const override {
        Object& root = scene.createObject(name_, parent);
        Object& torso = scene.createObject("Torso", &root);
        torso.setLocalPosition({0.0f, 0.3f, 0.8f});
        torso.setLocalEulerAngles({70.0f, 0.0f, 0.0f});
        Object& point = scene.createObject("BloodPoint", &torso);
        point.setLocalPosition({0.1f, 0.0f, 0.2f});
        Object& pool = scene.createObject("Pool", &root);
        pool.setShown(false);
        auto& bleeding = root.add<Behaviour>();
        bleeding.blood = &pool;
        bleeding.bloodPoint = &point;
        return root;
    }

private:
    std::string name_ = "HandBuiltRagdoll";
};

struct Spawned {
    Object* root;
    Object* pool;
    Object* point;
};

template <class Behaviour>
Spawned spawnHandBuilt(CharacterWorld& w) {
    static const HandBuiltRagdoll<Behaviour> ragdoll;
    Object& root =
        w.world.scene().spawn(ragdoll, {4.0f, 0.5f, 9.0f}, rotationFromEuler({0, 50, 0}));
    return {&root, root.find("Pool"), root.find("Torso/BloodPoint")};
}

TEST(BloodPool, RagdollShowsItAfterOneAndAHalfSecondsBelowThePointAtTheRootsDepth) {
    CharacterWorld w(1);
    Spawned s = spawnHandBuilt<Ragdoll>(w);
    const glm::vec3 laidAt = s.pool->position();
    w.seconds(1.45);
    EXPECT_FALSE(s.pool->shown());
    EXPECT_EQ(s.pool->position(), laidAt);
    w.seconds(0.1);
    ASSERT_TRUE(s.pool->shown());
    const glm::vec3 point = s.point->position();
    const glm::vec3 pool = s.pool->position();
    EXPECT_FLOAT_EQ(pool.x, point.x);
    EXPECT_FLOAT_EQ(pool.y, point.y - 0.2f);
    EXPECT_FLOAT_EQ(pool.z, s.root->position().z);
    EXPECT_NE(pool.z, point.z);
    EXPECT_EQ(s.pool->parent(), s.root);  // it stays with the ragdoll
}

TEST(BloodPool, RagdollHandlerLaysItFlatAtOnceAndShowsItAtThePointAfterThreeSeconds) {
    CharacterWorld w(1);
    Spawned s = spawnHandBuilt<RagdollHandler>(w);
    const glm::vec3 laidAt = s.pool->position();
    // Detached into world space and flat as the copy starts.
    w.frames(1);
    EXPECT_EQ(s.pool->parent(), nullptr);
    EXPECT_EQ(s.pool->position(), laidAt);
    EXPECT_NEAR(glm::dot(s.pool->rotation(), rotationFromEuler({90, 0, 0})), 1.0f, 1e-5f);
    w.seconds(2.9);
    EXPECT_FALSE(s.pool->shown());
    // The body moves on; the pool goes where the point is when it shows.
    s.root->setPosition({6.0f, 0.5f, 9.0f});
    w.seconds(0.1);
    ASSERT_TRUE(s.pool->shown());
    EXPECT_LT(glm::distance(s.pool->position(), s.point->position()), 1e-5f);
    // Shown once and not moved again.
    s.root->setPosition({8.0f, 0.5f, 9.0f});
    w.seconds(1);
    EXPECT_GT(glm::distance(s.pool->position(), s.point->position()), 1.0f);
}

TEST(BloodPool, TheWaitStretchesWithSlowedTime) {
    CharacterWorld w(1);
    Spawned s = spawnHandBuilt<RagdollHandler>(w);
    w.world.setTimeScale(0.1);
    w.frames(60 * 10);  // ten real seconds: one game second
    EXPECT_FALSE(s.pool->shown());
    w.world.setTimeScale(1.0);
    w.seconds(2.1);
    EXPECT_TRUE(s.pool->shown());
}

// The game's person and ragdoll templates on a physical ground.
class GameRagdollTest : public ::testing::Test {
protected:
    GameRagdollTest() : w(2) {
        registerAnimationClasses(registry);
        registerPhysicsClasses(registry);
        registerRenderClasses(registry);
        registerCharactersClasses(registry);
        Object& ground = w.world.scene().createObject("Ground");
        ground.setPosition({0.0f, -0.5f, 0.0f});
        ground.add<BoxCollider>().setSize({60.0f, 1.0f, 60.0f});
    }

    ClassRegistry registry;
    CharacterWorld w;
    PhysicsWorld physics{w.world};
    TemplateLibrary templates{std::string(LONGSHOT_CONTENT_DIR) + "/templates", registry};
};

Object* ragdollAt(Scene& scene, glm::vec3 near) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        Object* root = scene.root(i);
        if (root->get<RagdollRig>() && glm::distance(root->position(), near) < 0.01f) return root;
    }
    return nullptr;
}

TEST_F(GameRagdollTest, DyingMenFallFromTheirPoseAndBleedUnderTheirBodies) {
    auto person = templates.find("person");
    std::vector<CharacterGenericHandler*> men;
    for (float yaw : {0.0f, 120.0f, 250.0f}) {
        const glm::vec3 at{yaw / 10.0f, 0.0f, 5.0f};
        Object& man = w.world.scene().spawn(*person, at, rotationFromEuler({0, yaw, 0}));
        men.push_back(man.get<CharacterGenericHandler>());
    }
    w.frames(2);
    const Color shirt{200, 40, 120, 255};
    men[1]->object().find("Pelvis/Torso")->get<MeshRenderer>()->color = shirt;  // another kind
    for (CharacterGenericHandler* man : men) man->health = 0.0f;
    w.frames(2);

    for (CharacterGenericHandler* man : men) {
        const Object& body = man->object();
        ASSERT_FALSE(body.shown());
        Object* ragdoll = ragdollAt(w.world.scene(), body.position());
        ASSERT_NE(ragdoll, nullptr);
        // He starts falling from where he stood, in his own clothes.
        EXPECT_LT(glm::distance(ragdoll->find("Pelvis/Torso/Head")->position(),
                                body.find("Pelvis/Torso/Head")->position()),
                  0.1f);
        EXPECT_EQ(ragdoll->find("Pelvis/Torso")->get<MeshRenderer>()->color,
                  body.find("Pelvis/Torso")->get<MeshRenderer>()->color);
        // And he keeps his cap and face, each where it sat on his head.
        for (const char* dressing : {"Cap", "Brim", "EyeL", "Mouth"}) {
            const std::string path = std::string("Pelvis/Torso/Head/") + dressing;
            const Object* worn = body.find(path);
            const Object* kept = ragdoll->find(path);
            ASSERT_NE(kept, nullptr) << path;
            EXPECT_EQ(kept->get<MeshRenderer>()->color, worn->get<MeshRenderer>()->color);
            EXPECT_LT(glm::distance(kept->position(), worn->position()), 0.1f) << path;
        }
    }
    EXPECT_EQ(ragdollAt(w.world.scene(), men[1]->object().position())
                  ->find("Pelvis/Torso")
                  ->get<MeshRenderer>()
                  ->color,
              shirt);
    w.seconds(2.9);
    for (CharacterGenericHandler* man : men) {
        Object& ragdoll = *ragdollAt(w.world.scene(), man->object().position());
        EXPECT_FALSE(ragdoll.get<RagdollHandler>()->blood->shown());
    }
    w.seconds(0.2);
    for (CharacterGenericHandler* man : men) {
        const Object& body = man->object();
        Object& ragdoll = *ragdollAt(w.world.scene(), body.position());
        const Object& pool = *ragdoll.get<RagdollHandler>()->blood;
        ASSERT_TRUE(pool.shown());
        // Fallen backwards, lying on the ground.
        const glm::vec3 pelvis = ragdoll.find("Pelvis")->position();
        EXPECT_LT(glm::dot(pelvis - body.position(), body.forward()), -0.3f);
        EXPECT_LT(ragdoll.find("Pelvis/Torso/Head")->position().y, 0.3f);
        // The pool flat under his pelvis, drawn on the ground: neither floating nor buried.
        EXPECT_LT(glm::distance(glm::vec2(pool.position().x, pool.position().z),
                                glm::vec2(pelvis.x, pelvis.z)),
                  1e-3f);
        EXPECT_LT(pool.forward().y, -0.99f);  // its thin axis points down
        const float drawnAt = pool.transformPoint(pool.get<MeshRenderer>()->center).y;
        EXPECT_GT(drawnAt, 0.0f);
        EXPECT_LT(drawnAt, 0.05f);
    }
}

}  // namespace
}  // namespace longshot::testing
