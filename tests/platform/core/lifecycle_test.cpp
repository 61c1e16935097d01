// Behaviour hooks: creation order, hidden objects, the order of one frame, fixed steps and
// the time scale.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "recorder.h"

namespace longshot {
namespace {

using Journal = std::vector<std::string>;

// Builds objects silently, like a scene file being read, then begins the scene.
std::unique_ptr<Scene> loadedScene(World& world, Journal& journal, bool secondShown) {
    auto scene = std::make_unique<Scene>(world, "test", 0);
    scene->createObject("a").add<Recorder>(&journal);
    Object& b = scene->createObject("b");
    b.add<Recorder>(&journal);
    // b is hidden only after its recorder was added, so the hidden-object test also relies on no
    // hook running while the scene is being built.
    b.setShown(secondShown);
    scene->createObject("c").add<Recorder>(&journal);
    return scene;
}

// Create and show run object by object, while start, frame and late each pass over all the objects
// before the next step begins.
TEST(Lifecycle, CreateAndShowInFileOrderBeforeAnySceneStart) {
    World world;
    Journal journal;
    world.replaceScene(loadedScene(world, journal, true));
    world.frame(0.001);  // too short for a fixed step
    const Journal expected = {"a.create", "a.show",  "b.create", "b.show",  "c.create",
                              "c.show",   "a.start", "b.start",  "c.start", "a.frame",
                              "b.frame",  "c.frame", "a.late",   "b.late",  "c.late"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, HiddenObjectIsCreatedWhenFirstShown) {
    World world;
    Journal journal;
    world.replaceScene(loadedScene(world, journal, false));
    world.frame(0.001);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.create"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.frame"), 0);

    journal.clear();
    // The hooks run inside setShown itself: the journal is compared before another frame has run.
    world.scene().find("b")->setShown(true);
    EXPECT_EQ(journal, (Journal{"b.create", "b.show"}));
    // Hiding and showing again before any frame must neither create b a second time nor start it
    // twice.
    world.scene().find("b")->setShown(false);
    world.scene().find("b")->setShown(true);
    world.frame(0.001);
    // Created once; started once, before its first frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.create"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.start"), 1);
    EXPECT_LT(std::find(journal.begin(), journal.end(), "b.start"),
              std::find(journal.begin(), journal.end(), "b.frame"));
}

TEST(Lifecycle, HidingAParentHidesTheSubtree) {
    World world;
    Journal journal;
    Object& parent = world.scene().createObject("parent");
    Object& child = world.scene().createObject("child", &parent);
    auto& recorder = child.add<Recorder>(&journal);
    world.frame(0.001);
    parent.setShown(false);
    // The child keeps its own flag; only the combined state, which takes in the parent, turns
    // false.
    EXPECT_TRUE(child.shownSelf());
    EXPECT_FALSE(child.shown());
    EXPECT_FALSE(recorder.isActive());
    world.frame(0.001);
    EXPECT_EQ(recorder.frames, 1);
    EXPECT_EQ(journal.back(), "child.hide");
    // Disabled while hidden, the recorder must stay idle when the parent brings the whole subtree
    // back.
    recorder.setEnabled(false);
    parent.setShown(true);
    world.frame(0.001);
    EXPECT_EQ(recorder.frames, 1);  // switched off alone
}

// Sets up, from its start hook, one piece of each kind of work a frame has to place: a routine, a
// delayed call and a destruction.
struct OrderProbe : Recorder {
    using Recorder::Recorder;
    void onSceneStart() override {
        Recorder::onSceneStart();
        start(Wait());
        // Even a zero delay waits: the test expects this note in the frame after the one that ran
        // the start hook.
        callLater(0.0, [this] { note("delayed"); });
        scene().destroy(scene().createObject("doomed"));
    }
    Routine Wait() {
        co_await nextFrame();
        note("routine");
    }
};

TEST(Lifecycle, OneFrameRunsItsStepsInOrder) {
    World world;
    Journal journal;
    world.scene().createObject("p").add<OrderProbe>(&journal);
    // This frame runs the start hook and queues the work; the journal is then cleared so that the
    // second frame shows one plain pass. At 0.02 s each frame is due exactly one fixed step.
    world.frame(0.02);
    journal.clear();
    world.frame(0.02);
    EXPECT_EQ(journal, (Journal{"p.fixed", "p.frame", "p.routine", "p.delayed", "p.late"}));
    EXPECT_EQ(world.scene().find("doomed"), nullptr);
}

TEST(Lifecycle, FrameTimeFollowsTheTimeScaleAndIsCapped) {
    World world;
    auto& recorder = world.scene().createObject("r").add<Recorder>();
    world.frame(0.1);
    EXPECT_DOUBLE_EQ(world.frameTime(), 0.1);
    world.setTimeScale(0.5);
    world.frame(0.1);
    EXPECT_DOUBLE_EQ(world.frameTime(), 0.05);
    world.setTimeScale(1.0);
    world.frame(2.0);  // a long stall counts as a third of a second
    EXPECT_DOUBLE_EQ(world.frameTime(), 1.0 / 3.0);
    world.setTimeScale(0.0);
    // The earlier frames have already taken fixed steps, so the paused frame is checked against
    // the count so far and not against zero.
    const int stepsBefore = recorder.fixedSteps;
    world.frame(0.1);
    EXPECT_EQ(world.frameTime(), 0.0);
    EXPECT_EQ(recorder.fixedSteps, stepsBefore);
}

TEST(Lifecycle, FixedStepsAreTwoHundredthsOfGameTime) {
    World world;
    auto& recorder = world.scene().createObject("r").add<Recorder>();
    // Sixty frames make one second of game time, and 1 / 0.02 gives 50 steps.
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60.0);
    EXPECT_EQ(recorder.fixedSteps, 50);
    // At half scale the same sixty frames are worth half a second, 25 more steps, so the total
    // becomes 75.
    world.setTimeScale(0.5);
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60.0);
    EXPECT_EQ(recorder.fixedSteps, 75);
    world.setTimeScale(1.0);
    // 0.333 / 0.02 is 16 whole steps, but the limit of 8 for one frame gives 75 + 8 = 83.
    world.frame(1.0 / 3.0);  // 16 steps due, at most 8 taken
    EXPECT_EQ(recorder.fixedSteps, 83);
}

}  // namespace
// Behaviours find the world's systems and services on every frame: what they find follows the
// systems that come and go and the services given again.
TEST(Lifecycle, SystemsAndServicesAreFoundAsTheyComeAndGo) {
    struct Clock : FrameSystem {};
    struct Sound : FrameSystem {};
    World world;
    EXPECT_EQ(world.system<Clock>(), nullptr);
    Clock clock;
    Sound sound;
    world.addSystem(clock);
    EXPECT_EQ(world.system<Clock>(), &clock);
    EXPECT_EQ(world.system<Sound>(), nullptr);
    world.addSystem(sound);
    EXPECT_EQ(world.system<Sound>(), &sound);
    // Both systems match the base type, so the one added first is the answer.
    EXPECT_EQ(world.system<FrameSystem>(), &clock) << "the first of a kind";
    // Removal must also undo what earlier look-ups found: the same question about the base type
    // now leads to the sound system.
    world.removeSystem(clock);
    EXPECT_EQ(world.system<Clock>(), nullptr);
    EXPECT_EQ(world.system<FrameSystem>(), &sound);

    int first = 1, second = 2;
    EXPECT_EQ(world.service<int>(), nullptr);
    world.provide(first);
    EXPECT_EQ(world.service<int>(), &first);
    // A second object of the same type replaces the first, and the world hands back the address of
    // the very object it was given.
    world.provide(second);
    EXPECT_EQ(world.service<int>(), &second);
    EXPECT_EQ(world.service<float>(), nullptr);
}

}  // namespace longshot
