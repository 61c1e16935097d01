// The smoke a shot leaves at the muzzle: it puffs each time the flash shows, drifts out and
// thins away, and it draws none of the random numbers that decide a mission.
#include <gtest/gtest.h>

#include "mission/muzzle_smoke.h"
#include "mission_fixture.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace longshot::testing {
namespace {

constexpr glm::vec3 kPlace{0.0f, 0.1f, 0.4f};  // where the puff drifts to
constexpr Color kSmoke{200, 198, 192, 128};

// A flash and a smoke of one puff, on their own.
struct Muzzle {
    Muzzle() {
        flash.setShown(false);
        Object& puff = world.scene().createObject("Puff", &smokeObject);
        puff.setLocalPosition(kPlace);
        puff.add<MeshRenderer>().color = kSmoke;
        smoke = &smokeObject.add<MuzzleSmoke>();
        smoke->flash = &flash;
        world.frame(kFrameSeconds);
    }
    Object& puff() { return *smokeObject.child(0); }
    int alpha() { return puff().get<MeshRenderer>()->color.a; }
    // Shows the flash for the three frames a shot shows it.
    void shoot() {
        flash.setShown(true);
        frames(3);
        flash.setShown(false);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.frame(kFrameSeconds);
    }

    World world;
    Object& flash = world.scene().createObject("Flash");
    Object& smokeObject = world.scene().createObject("Smoke");
    MuzzleSmoke* smoke = nullptr;
};

TEST(MuzzleSmoke, EachFlashPuffsSmokeThatDriftsOutAndThinsAway) {
    Muzzle muzzle;
    EXPECT_FALSE(muzzle.puff().shown()) << "no smoke before a shot";
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        muzzle.shoot();
        ASSERT_TRUE(muzzle.puff().shown());
        const float nearAtFirst = glm::length(muzzle.puff().localPosition());
        EXPECT_LT(nearAtFirst, glm::length(kPlace));
        muzzle.frames(10);
        const float later = glm::length(muzzle.puff().localPosition());
        EXPECT_GT(later, nearAtFirst) << "drifting out";
        EXPECT_GT(muzzle.puff().localScale().x, muzzle.smoke->startScale);
        const int thick = muzzle.alpha();
        muzzle.frames(20);
        EXPECT_LT(muzzle.alpha(), thick) << "thinning";
        muzzle.frames(30);  // a second after the flash: gone
        EXPECT_FALSE(muzzle.puff().shown());
        EXPECT_FALSE(muzzle.smoke->puffing());
    }
    // The puff came back to its own place and colour each time, not from where the last left.
    muzzle.shoot();
    muzzle.frames(80);
    muzzle.shoot();
    EXPECT_LT(glm::length(muzzle.puff().localPosition()), glm::length(kPlace) * 0.5f);
}

TEST(MuzzleSmoke, DrawsNoRandomNumber) {
    setRandomSeed(77);
    const int first = randomRange(0, 1 << 30);
    Muzzle muzzle;
    setRandomSeed(77);
    muzzle.shoot();
    muzzle.frames(60);
    EXPECT_EQ(randomRange(0, 1 << 30), first);
}

TEST(MuzzleSmoke, ARealShotPuffsFromTheRiflesMuzzle) {
    MissionWorld mission;
    mission.play(4);
    const Object& puff = mission.object("Player/View/Rifle/MuzzleSmoke/Puff0");
    EXPECT_FALSE(puff.shown());
    mission.fire();
    mission.gameSeconds(0.3);
    EXPECT_TRUE(puff.shown()) << "after the flash";
    mission.gameSeconds(1.0);
    EXPECT_FALSE(puff.shown());
}

}  // namespace
}  // namespace longshot::testing
