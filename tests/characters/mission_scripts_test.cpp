// Mission scripts: the crate target's run and explosion, the completion checks and the
// protected person.
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "characters/chapter1_completion_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/mission4.h"
#include "characters/mission_completion_script.h"

namespace longshot::testing {
namespace {

// Holds references only: the objects belong to the scene of the CharacterWorld passed to
// crateScene, so a Crate must not be used after that world is gone.
struct Crate {
    Mission4& script;
    CharacterGenericHandler& man;
    Object& crate;
};

// The crate target standing still at his crate, with the object tagged "wtf" further on.
Crate crateScene(CharacterWorld& w) {
    Object& crate = w.point("Crate", {0, 0, 0.5f});
    w.point("Escape", {0, 0, 20}).tag = "wtf";
    CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 1, "walking");
    man.destination = &crate;
    Object& holder = w.point("CrateScript", {0, 0, 0.5f});
    auto& script = holder.add<Mission4>();
    script.character = &man;
    script.crate = &crate;
    // The flag is static and outlives each world. The pass below in which the crate blows up
    // leaves it true, and the next pass expects false.
    Mission4::explode = false;
    return {script, man, crate};
}

TEST(CrateTarget, InMissionsFourAndElevenHeWorksThenRunsForTheEscape) {
    CharacterWorld w(4);
    Crate scene = crateScene(w);
    w.frames(2);
    EXPECT_EQ(scene.man.releventState, "work");
    EXPECT_FALSE(scene.man.thisMover->enabled());
    // A frame is a sixtieth of a second, so this stops at about 4.93 s, just short of the five
    // seconds of work; the further 0.2 s reaches about 5.13 s and crosses it.
    w.seconds(4.9);
    EXPECT_FALSE(Mission4::chutiyap);
    w.seconds(0.2);
    EXPECT_TRUE(Mission4::chutiyap);
    // Frames for the new state and distance to settle. He still stands at the origin, so the
    // escape at z = 20 gives 20, where the crate would give 0.5.
    w.frames(2);
    EXPECT_EQ(scene.man.releventState, "running");
    // His distance is now measured to the escape object.
    EXPECT_NEAR(scene.man.distance, 20.0f, 0.1f);
    EXPECT_FALSE(w.told.failed);
    EXPECT_FALSE(Mission4::explode);
}

TEST(CrateTarget, ElsewhereTheCrateBlowsUpFiveSecondsLaterUnlessHeDies) {
    for (bool killed : {false, true}) {
        CharacterWorld w(7);
        Crate scene = crateScene(w);
        scene.man.destination = nullptr;  // standing still at the crate
        scene.man.releventState = "idle";
        w.frames(2);
        w.seconds(4.0);
        // At about 4 s, before the five are up; the 1.2 s that follow run past the moment of the
        // explosion in both passes.
        if (killed) scene.man.dead = true;
        w.seconds(1.2);
        EXPECT_EQ(w.told.failed, !killed);
        EXPECT_EQ(w.told.failReason, killed ? "" : "BOMB EXPLODED");
        EXPECT_EQ(Mission4::explode, !killed);
        // Looked up by name, because scene.crate may no longer refer to a live object once the
        // crate has left the scene.
        EXPECT_EQ(w.world.scene().find("Crate") == nullptr, !killed);
        EXPECT_TRUE(scene.man.dead);
    }
}

TEST(CompletionScript, MissionThreeNeedsAllThree) {
    CharacterWorld w(3);
    auto& script = w.point("Check", {}).add<MissionCompletionScript>();
    CharacterGenericHandler* men[] = {&w.person("A", {0, 0, 0}, 2, "idle"),
                                      &w.person("B", {5, 0, 0}, 2, "idle"),
                                      &w.person("C", {10, 0, 0}, 2, "idle")};
    script.mission3Char1 = men[0];
    script.mission3Char2 = men[1];
    script.mission3Char3 = men[2];
    w.frames(1);
    // Two of three dead must not win, even over two frames; the third death then wins within one.
    men[0]->dead = men[1]->dead = true;
    w.frames(2);
    EXPECT_FALSE(w.told.won);
    men[2]->dead = true;
    w.frames(1);
    EXPECT_TRUE(w.told.won);
    EXPECT_TRUE(w.told.returnFireEnded);
    EXPECT_EQ(MissionCompletionScript::targetsOf(18).size(), 5u);
    // 22 is one past the last chapter-one mission and yields an empty list.
    EXPECT_TRUE(MissionCompletionScript::targetsOf(22).empty());
}

TEST(CompletionScript, TheCrateMissionsAreNotWonAfterTheExplosion) {
    CharacterWorld w(11);
    auto& script = w.point("Check", {}).add<MissionCompletionScript>();
    CharacterGenericHandler& man = w.person("Man", {0, 0, 0}, 1, "idle");
    script.mission11Char = &man;
    w.frames(1);
    // Raised before the man dies: a frame with him dead and the flag down would win at once.
    Mission4::explode = true;
    man.dead = true;
    w.frames(2);
    EXPECT_FALSE(w.told.won);
    // He is still dead, so lowering the flag alone wins. The check looks again each frame and does
    // not remember the refusal.
    Mission4::explode = false;
    w.frames(1);
    EXPECT_TRUE(w.told.won);
}

TEST(CompletionScript, AnyOneOfTheSixWinsTheSimplerCheck) {
    CharacterWorld w(1);
    auto& handler = w.point("Check", {}).add<Chapter1CompletionHandler>();
    CharacterGenericHandler& fourth = w.person("Fourth", {0, 0, 0}, 1, "idle");
    // The other targets stay unset and the world is mission 1, so unset fields must neither win
    // nor block, and the mission number does not pick the target.
    handler.level4Target = &fourth;
    w.frames(2);
    EXPECT_FALSE(w.told.won);
    fourth.dead = true;
    w.frames(1);
    EXPECT_TRUE(w.told.won);
    EXPECT_FALSE(w.told.returnFireEnded);
}

TEST(ProtectedPerson, HisDeathIsToldAndReachingHisGoalHidesHim) {
    CharacterWorld w(3);
    Object& hostage = w.point("Hostage", {0, 0, 0});
    hostage.add<BezierMover>();
    auto& person = hostage.add<DoNotKillCafcs>();
    person.currentState = "walking";
    Object& goal = w.point("Goal", {0, 0, 10});
    person.destination = &goal;
    w.frames(2);
    EXPECT_TRUE(hostage.shown());
    PlayerControllerFields::chaosNow = true;
    w.frames(1);
    EXPECT_EQ(person.currentState, "running");
    person.dead = true;
    w.frames(2);
    // Two frames have passed since he died, yet the death is told once.
    EXPECT_EQ(w.told.protectedPersonsKilled, 1);
    EXPECT_EQ(w.world.scene().find("Hostage"), nullptr);

    CharacterWorld arriving(3);
    Object& walker = arriving.point("Walker", {0, 0, 0});
    // The walker has no mover, so he counts as arrived from 3 units away. The hostage stayed shown
    // at 10, so the arrival distance lies between the two.
    walker.add<DoNotKillCafcs>().destination = &arriving.point("Goal", {0, 0, 3});
    arriving.frames(1);
    EXPECT_FALSE(walker.shown());
    // Hiding on arrival must not pass for a death or lose the level.
    EXPECT_EQ(arriving.told.protectedPersonsKilled, 0);
    EXPECT_FALSE(arriving.told.failed);
}

}  // namespace
}  // namespace longshot::testing
