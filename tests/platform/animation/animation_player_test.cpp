// Playing, cross-fading, stopping and speeding up clips on a small arm.
#include <gtest/gtest.h>

#include "platform/animation/animation_player.h"
#include "platform/core/world.h"

namespace longshot {
namespace {

// A doll with one arm and hand; clips "down" (arm at 0 degrees) and "up" (80) loop, "wave"
// (0 to 60 degrees over 0.5 s, hand rising 0.1) plays once.
class AnimationPlayerTest : public ::testing::Test {
protected:
    AnimationPlayerTest() {
        // The clip library is shared by the whole process, so each test points it at the test
        // clips again before a player looks for its set.
        sharedClipLibrary().setFolder(LONGSHOT_TEST_DATA_DIR "/clips");
        Object& doll = world.scene().createObject("Doll");
        arm = &world.scene().createObject("UpperArm", &doll);
        hand = &world.scene().createObject("Hand", arm);
        // The set and default clip are filled in before the component joins the doll, because
        // joining a shown object starts the default clip at once. The doll then owns the player,
        // and the fixture keeps a plain pointer to it.
        auto made = std::make_unique<AnimationPlayer>();
        made->clipSet = "arm";
        made->defaultClip = "down";
        player = made.get();
        doll.addComponent(std::move(made));
    }

    void runSeconds(double seconds) {
        // Rounding matters here: 0.3 / 0.05 comes out just under 6 in doubles, and a bare cast
        // would run 5 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05)); ++i) world.frame(0.05);
    }
    float armAngle() const { return arm->localEulerAngles().x; }

    World world;
    Object* arm = nullptr;
    Object* hand = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, PlaysItsDefaultClipOnShow) {
    EXPECT_TRUE(player->isPlaying("down"));
    player->object().setShown(false);
    // Stopped while hidden, so a "down" found playing afterwards can only have been started by the
    // object being shown again.
    player->stop();
    player->object().setShown(true);
    EXPECT_TRUE(player->isPlaying("down"));
}

TEST_F(AnimationPlayerTest, CrossFadeBlendsTheTwoClipsThenLeavesOnlyTheNew) {
    runSeconds(0.2);
    EXPECT_NEAR(armAngle(), 0.0f, 0.01f);
    // Characters ask for their clip every frame; that must not restart the fade.
    for (int i = 0; i < 5; ++i) {
        player->crossFade("up", 0.5f);
        runSeconds(0.05);
    }
    // Five frames make 0.25 s, half of the 0.5 s fade, so the arm stands halfway between 0 and 80.
    // One frame of fade is worth 8 degrees, so a tolerance of 3 still notices a missing frame.
    EXPECT_NEAR(armAngle(), 40.0f, 3.0f);
    EXPECT_TRUE(player->isPlaying("down"));
    EXPECT_TRUE(player->isPlaying("up"));
    for (int i = 0; i < 6; ++i) {
        player->crossFade("up", 0.5f);
        runSeconds(0.05);
    }
    // Eleven frames make 0.55 s, past the end of the fade, so the old clip has been dropped and no
    // longer pulls on the arm.
    EXPECT_NEAR(armAngle(), 80.0f, 0.01f);
    EXPECT_FALSE(player->isPlaying("down"));
    EXPECT_TRUE(player->isPlaying("up"));
}

TEST_F(AnimationPlayerTest, AOneShotClipEndsHoldingItsLastPose) {
    player->play("wave");
    EXPECT_FALSE(player->isPlaying("down"));
    runSeconds(0.25);
    EXPECT_TRUE(player->isPlaying("wave"));
    EXPECT_NEAR(armAngle(), 30.0f, 0.5f);
    // Halfway through its rise of 0.1 the hand has gained 0.05, so the clip starts it at -0.3.
    EXPECT_NEAR(hand->localPosition().y, -0.25f, 1e-3f);
    runSeconds(0.3);
    EXPECT_FALSE(player->isPlaying("wave"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(armAngle(), 60.0f, 0.01f);
    runSeconds(0.3);
    EXPECT_NEAR(armAngle(), 60.0f, 0.01f);
    // Played again after it ended, it starts over.
    player->play("wave");
    runSeconds(0.1);
    // 0.1 s of 0.5 s is a fifth of 60 degrees, so the pose held at 60 does not carry over.
    EXPECT_NEAR(armAngle(), 12.0f, 0.5f);
}

TEST_F(AnimationPlayerTest, ClipSpeedScalesPlaybackAndTimeScaleZeroFreezesIt) {
    struct Case {
        float speed;
        double seconds;
        bool stillPlaying;
    };
    // At speed 2 the 0.5 s clip lasts 0.25 s and is over by 0.3 s. At speed 0.5 it lasts 1 s, so
    // it still plays at 0.6 s and has ended by 1.05 s.
    for (const Case c : {Case{2.0f, 0.3, false}, Case{0.5f, 0.6, true}, Case{0.5f, 1.05, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " after " << c.seconds << " s");
        player->setSpeed("wave", c.speed);
        player->play("wave");
        runSeconds(c.seconds);
        EXPECT_EQ(player->isPlaying("wave"), c.stillPlaying);
        // Without this stop the next round's play could find "wave" still running and leave it
        // where it is.
        player->stop();
    }
    // The speed belongs to the named clip: "wave" keeps the last value set, even after a stop, and
    // "down" is untouched.
    EXPECT_FLOAT_EQ(player->speed("wave"), 0.5f);
    EXPECT_FLOAT_EQ(player->speed("down"), 1.0f);

    player->setSpeed("wave", 1.0f);
    player->play("wave");
    runSeconds(0.1);
    world.setTimeScale(0.0);
    runSeconds(1.0);
    EXPECT_TRUE(player->isPlaying("wave"));
    // The full second at time scale zero adds nothing to the 12 degrees reached in the first 0.1
    // s.
    EXPECT_NEAR(armAngle(), 12.0f, 0.5f);
}

TEST_F(AnimationPlayerTest, PlayKeepsAClipThatIsAlreadyPlayingWhereItIs) {
    player->play("wave");
    runSeconds(0.25);
    player->play("wave");
    runSeconds(0.1);
    // 0.25 s and 0.1 s add up to 0.35 s, which is 42 degrees; a restart would show 12.
    EXPECT_NEAR(armAngle(), 42.0f, 0.5f);
}

TEST_F(AnimationPlayerTest, AnUnknownClipChangesNothing) {
    player->crossFade("dance");
    player->play("dance");
    EXPECT_TRUE(player->isPlaying("down"));
    EXPECT_FALSE(player->isPlaying("dance"));
}

}  // namespace
}  // namespace longshot
