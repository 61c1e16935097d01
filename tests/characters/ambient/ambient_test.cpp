// Ambient behaviours: spinning props, self-destroying effects, random turns and finger turns,
// and props a person holds.
#include <gtest/gtest.h>

#include "characters/ambient/facing.h"
#include "characters/ambient/held_prop.h"
#include "characters/ambient/interval_spawner.h"
#include "characters/ambient/self_destroyers.h"
#include "characters/ambient/spinners.h"
#include "characters/ambient/swell.h"
#include "characters/ambient/variation.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"

namespace longshot {
namespace {

TEST(Ambient, SpinnersTurnAtTheirRates) {
    Harness harness;
    Object& prop = harness.scene().createObject("prop");
    prop.setEulerAngles({10, 20, 0});
    prop.add<Rotate>();
    Object& settings = harness.scene().createObject("settings");
    settings.add<SettingsRotate>();
    Object& guns = harness.scene().createObject("guns");
    guns.add<rotatinGuns>();
    harness.frames(60, 1.0 / 60.0);  // one second: 60 frames, 50 fixed steps
    EXPECT_NEAR(prop.eulerAngles().x, 10.0f, 0.05f);
    EXPECT_NEAR(prop.eulerAngles().y, 120.0f, 0.05f);
    EXPECT_NEAR(settings.localEulerAngles().z, 50.0f, 0.05f);
    EXPECT_NEAR(guns.localEulerAngles().z, 25.0f, 0.05f);
}

// The crests drift along the swell's way and come round again at the far end of its span,
// keeping their cross position, and ride up and down within its height; a swell without a span
// leaves them where they lie.
TEST(Ambient, TheSwellDriftsItsCrestsRoundAndLiftsThem) {
    Harness harness;
    Object& sea = harness.scene().createObject("Sea");
    Swell& swell = sea.add<Swell>();
    swell.direction = {0, 0, -2};  // only its way counts
    swell.drift = 2.0f;
    swell.span = 20.0f;
    swell.height = 0.5f;
    swell.wavelength = 10.0f;
    swell.period = 1.0f;
    Object& nearCrest = harness.scene().createObject("Near", &sea);
    Object& farCrest = harness.scene().createObject("Far", &sea);
    farCrest.setLocalPosition({3, 0, 10});
    harness.frames(60, 1.0 / 60.0);
    EXPECT_NEAR(nearCrest.localPosition().z, -2.0f, 1e-3f);
    EXPECT_NEAR(farCrest.localPosition().z, 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(farCrest.localPosition().x, 3.0f);
    float lowest = 1.0f, highest = -1.0f;
    for (int frame = 0; frame < 240; ++frame) {
        harness.frames(1, 1.0 / 60.0);
        lowest = std::min(lowest, farCrest.localPosition().y);
        highest = std::max(highest, farCrest.localPosition().y);
        EXPECT_GE(nearCrest.localPosition().z, -10.0f - 1e-3f) << "it comes round";
        EXPECT_LE(nearCrest.localPosition().z, 10.0f + 1e-3f);
    }
    EXPECT_GE(lowest, -0.5f);
    EXPECT_LE(highest, 0.5f);
    EXPECT_GT(highest - lowest, 0.5f) << "it rises and falls";
    // Five seconds in, the near crest has drifted 10 units and come round to the far end.
    EXPECT_NEAR(nearCrest.localPosition().z, 10.0f, 1e-2f);

    swell.span = 0.0f;
    const glm::vec3 before = farCrest.localPosition();
    harness.frames(30, 1.0 / 60.0);
    EXPECT_EQ(farCrest.localPosition(), before);
}

// The prop moves into the part at the scene's start, in the part's frame, and then follows the
// part; a part that is not there leaves it where it was placed.
TEST(Ambient, AHeldPropFollowsItsPart) {
    Harness harness;
    Object& person = harness.scene().createObject("Person");
    person.setPosition({5, 0, 0});
    Object& arm = harness.scene().createObject("Arm", &person);
    arm.setLocalPosition({0, 1.5f, 0});
    harness.scene().createObject("Hand", &arm).setLocalPosition({0, -0.3f, 0});
    Object& phone = harness.scene().createObject("Phone", &person);
    phone.setLocalPosition({0, -0.1f, 0});
    phone.add<HeldProp>().part = "Arm/Hand";
    Object& lost = harness.scene().createObject("Lost", &person);
    lost.add<HeldProp>().part = "Leg/Foot";
    harness.frames(1);

    EXPECT_EQ(phone.parent(), person.find("Arm/Hand"));
    EXPECT_NEAR(glm::distance(phone.position(), glm::vec3(5, 1.1f, 0)), 0.0f, 1e-5f);
    arm.setLocalEulerAngles({0, 0, 90});  // the arm swings up to the side
    EXPECT_NEAR(glm::distance(phone.position(), glm::vec3(5.4f, 1.5f, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(lost.parent(), &person);
}

TEST(Ambient, SelfDestroyersGoOnceAtTheirTimeThoughTheyAskAgainAndAgain) {
    struct Case {
        const char* name;
        double lifetime;
    };
    for (const Case& c : {Case{"AutoDestroy", 1.25}, Case{"Effect_AutoDestruct", 0.75},
                          Case{"Red_destroyThisTimed", 5.0}}) {
        Harness harness;
        Object& effect = harness.scene().createObject("effect");
        if (std::string(c.name) == "AutoDestroy") effect.add<AutoDestroy>();
        if (std::string(c.name) == "Effect_AutoDestruct") effect.add<Effect_AutoDestruct>();
        if (std::string(c.name) == "Red_destroyThisTimed") effect.add<Red_destroyThisTimed>();
        Ref<Object> alive = &effect;
        const int frames = static_cast<int>(c.lifetime / 0.02);
        harness.frames(frames - 2, 0.02);
        EXPECT_TRUE(alive) << c.name;
        harness.frames(4, 0.02);
        EXPECT_FALSE(alive) << c.name;
    }
}

// A puff that goes of itself one second after it is placed.
class PuffTemplate : public Template {
public:
    const std::string& name() const override { return name_; }
    Object& instantiate(Scene& scene, Object* parent) const override {
        Object& puff = scene.createObject("Puff", parent);
        puff.tag = "puff";
        puff.add<Red_destroyThisTimed>().destroyTime = 1.0f;
        return puff;
    }

private:
    std::string name_ = "puff";
};

TEST(Ambient, IntervalSpawnerPlacesCopiesAtItsPlaceWhileShownAndTheyGoOfThemselves) {
    Harness harness;
    Object& chimney = harness.scene().createObject("chimney");
    chimney.setPosition({3, 20, -4});
    chimney.setShown(false);  // set up as a scene file would, before it first shows
    auto& spawner = chimney.add<IntervalSpawner>();
    spawner.copyOf = std::make_shared<PuffTemplate>();
    spawner.firstAfter = 0.3f;
    spawner.every = 0.5f;
    chimney.setShown(true);
    const auto puffs = [&] { return harness.scene().findAllWithTag("puff"); };
    // Copies at about 0.3, 0.8, 1.3, 1.8 s..., each gone a second after it came.
    harness.frames(10, 0.02);  // 0.2 s
    EXPECT_TRUE(puffs().empty());
    harness.frames(10, 0.02);  // 0.4 s
    ASSERT_EQ(puffs().size(), 1u);
    EXPECT_EQ(puffs().front()->position(), glm::vec3(3, 20, -4));
    harness.frames(58, 0.02);  // 1.56 s: the first one is gone, those of 0.8 and 1.3 s are there
    EXPECT_EQ(puffs().size(), 2u);
    harness.frames(47, 0.02);  // 2.5 s: it keeps going, and only the last two are left
    EXPECT_EQ(puffs().size(), 2u);

    chimney.setShown(false);
    harness.frames(60, 0.02);
    EXPECT_TRUE(puffs().empty()) << "a hidden emitter places nothing";
    spawner.every = 0.0f;  // no interval: the first copy only
    chimney.setShown(true);
    harness.frames(10, 0.02);
    EXPECT_TRUE(puffs().empty()) << "shown again, it waits for its first copy once more";
    harness.frames(10, 0.02);
    EXPECT_EQ(puffs().size(), 1u);
    harness.frames(100, 0.02);
    EXPECT_TRUE(puffs().empty());
}

TEST(Ambient, RandomRotationWithDefaultsTurnsOnlyAboutTheVerticalAxis) {
    setRandomSeed(7);
    Harness harness;
    float lowest = 360.0f, highest = -360.0f;
    for (int i = 0; i < 200; ++i) {
        Object& prop = harness.scene().createObject("prop");
        prop.add<Red_randomRotation>();
        harness.frames(1);
        const glm::vec3 forward = prop.forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(prop.up().y, 1.0f, 1e-4f);
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
        harness.scene().destroy(prop);
    }
    EXPECT_LT(lowest, -170.0f);  // both ways round
    EXPECT_GT(highest, 170.0f);
}

TEST(Ambient, FingerTurnKeepsGoingWhileTheTouchMovesStraightUp) {
    Harness harness;
    Object& model = harness.scene().createObject("model");
    auto& turner = model.add<Torvale_RotateCorn>();
    turner.rotationSpeed = 2.0f;
    harness.frames(1);
    // Down, four moves straight up, lifted: turns only in the frames the touch moved.
    harness.input().drag({640, 500}, {0, -200}, 4);
    harness.frames(harness.input().framesQueued() + 1);
    const float yaw = glm::degrees(std::atan2(model.forward().x, model.forward().z));
    EXPECT_NEAR(yaw, 8.0f, 1e-3f);

    harness.input().drag({640, 500}, {-40, 0}, 1);  // 40 px to the left adds 40 degrees
    harness.frames(harness.input().framesQueued() + 1);
    EXPECT_NEAR(glm::degrees(std::atan2(model.forward().x, model.forward().z)), 50.0f, 1e-3f);
}

}  // namespace
}  // namespace longshot
