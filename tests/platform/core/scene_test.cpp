// Scenes: look-up by tag and path, spawned copies, deferred destruction, safe references,
// swapping scenes and the state a game keeps for one scene.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "recorder.h"

namespace longshot {
namespace {

using Journal = std::vector<std::string>;

// A template built in code: a root with one child, both recording their hooks.
class TwoPartTemplate : public Template {
public:
    // Keeps a reference to the journal and hands its address to each recorder, so the journal must
    // outlive the template and the copies.
    explicit TwoPartTemplate(Journal& journal) : journal_(journal) {}
    const std::string& name() const override { return name_; }
    Object& instantiate(Scene& scene, Object* parent) const override {
        Object& root = scene.createObject("copy", parent);
        root.add<Recorder>(&journal_);
        Object& part = scene.createObject("part", &root);
        // One unit above the root: a copy spawned at (5, 0, 0) must have its part at (5, 1, 0).
        part.setLocalPosition({0, 1, 0});
        part.add<Recorder>(&journal_);
        return root;
    }

private:
    std::string name_ = "two-part";
    Journal& journal_;
};

TEST(Scene, TagsFindShownObjectsAndPathsFindHiddenOnes) {
    World world;
    Scene& scene = world.scene();
    Object& a = scene.createObject("a");
    a.tag = "target";
    Object& b = scene.createObject("b");
    Object& c = scene.createObject("c", &b);
    c.tag = "target";
    EXPECT_EQ(scene.findWithTag("target"), &a);
    EXPECT_EQ(scene.findAllWithTag("target").size(), 2u);
    // Hiding takes an object out of the tag look-up, while the path look-up below still finds it.
    a.setShown(false);
    EXPECT_EQ(scene.findWithTag("target"), &c);
    EXPECT_EQ(scene.findWithTag("nothing"), nullptr);
    EXPECT_EQ(scene.find("a"), &a);
    EXPECT_EQ(scene.find("b/c"), &c);
    EXPECT_EQ(scene.find("b/x"), nullptr);
    EXPECT_EQ(c.path(), "b/c");
    // Asked again and again (as behaviours do every frame), the answer follows the scene.
    a.setShown(true);
    EXPECT_EQ(scene.findWithTag("target"), &a);
    a.tag = "other";
    EXPECT_EQ(scene.findWithTag("target"), &c);
    a.tag = "target";
    // c leaves b before b goes under a, so c is no longer below a when a is destroyed and the last
    // look-up can expect it.
    c.setParent(nullptr);
    b.setParent(&a);
    EXPECT_EQ(scene.findWithTag("target"), &a);
    scene.destroy(a);
    // Carries out the waiting destruction at once, without running a frame.
    scene.destroyPending();
    EXPECT_EQ(scene.findWithTag("target"), &c);
    // Named like the tag but not tagged, so it must not be found yet. Once the tag is set, the
    // earlier misses must not hide it.
    Object& nothing = scene.createObject("nothing");
    EXPECT_EQ(scene.findWithTag("nothing"), nullptr);
    nothing.tag = "nothing";
    nothing.setShown(false);
    nothing.setShown(true);
    EXPECT_EQ(scene.findWithTag("nothing"), &nothing);
}

TEST(Scene, SpawnedCopyIsPlacedCreatedAtOnceAndStartsBeforeItsFirstFrame) {
    World world;
    Journal journal;
    TwoPartTemplate source(journal);
    // Lets the scene start first, so that the copy arrives in one already running.
    world.frame(0.001);
    // The hooks have run by the time spawn returns. glm::quat takes w first, so this is the
    // identity rotation and the part's offset is only moved, not turned.
    Object& copy = world.scene().spawn(source, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(journal, (Journal{"copy.create", "copy.show", "part.create", "part.show"}));
    EXPECT_NEAR(copy.find("part")->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(copy.find("part")->position().y, 1.0f, 1e-5f);
    journal.clear();
    world.frame(0.001);
    // Start is left to the next frame, where both parts start before either gets its frame hook.
    EXPECT_EQ(journal, (Journal{"copy.start", "part.start", "copy.frame", "part.frame", "copy.late",
                                "part.late"}));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndReferencesThenReadMissing) {
    World world;
    Object& doomed = world.scene().createObject("doomed");
    auto& recorder = doomed.add<Recorder>();
    Ref<Object> objectRef = &doomed;
    // Destroying the object must empty references to its components as well as those to the object
    // itself.
    Ref<Recorder> componentRef = &recorder;
    world.scene().destroy(doomed);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    world.frame(0.001);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_EQ(world.scene().find("doomed"), nullptr);

    Object& later = world.scene().createObject("later");
    Ref<Object> laterRef = &later;
    // Counted in game time: still there after 0.3 s, gone after 0.6 s. Each frame stays below the
    // cap of a third of a second, so no time is lost.
    world.scene().destroy(later, 0.5);
    world.frame(0.3);
    EXPECT_TRUE(laterRef);
    world.frame(0.3);
    EXPECT_FALSE(laterRef);
}

struct Counter {
    static int value;
};
int Counter::value = 0;

TEST(Scene, ReplacingTheSceneDestroysEveryOldObjectAndKeepsStaticFields) {
    World world;
    Object& old = world.scene().createObject("old");
    Ref<Object> oldRef = &old;
    Counter::value = 7;
    // The next scene is built while the old one is still in place; the move then hands its
    // ownership to the world.
    auto next = std::make_unique<Scene>(world, "next", 3);
    next->createObject("new");
    world.replaceScene(std::move(next));
    // The old objects go during the swap itself, with no frame needed.
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(world.scene().name(), "next");
    EXPECT_EQ(world.scene().buildIndex(), 3);
    EXPECT_NE(world.scene().find("new"), nullptr);
    EXPECT_EQ(Counter::value, 7);
}

// What a game keeps for one scene beside its objects.
struct Tally {
    Tally() { ++made; }
    ~Tally() { ++destroyed; }
    int count = 0;
    static inline int made = 0;
    static inline int destroyed = 0;
};

TEST(Scene, StateIsMadeOnFirstUseAndGoesWithTheScene) {
    World world;
    // The totals are static and outlive a run of the test, so they are reset before being
    // compared.
    Tally::made = Tally::destroyed = 0;
    ++world.scene().state<Tally>().count;
    ++world.scene().state<Tally>().count;
    // All three calls must reach one object: two increments are seen and only one construction is
    // counted.
    EXPECT_EQ(world.scene().state<Tally>().count, 2);
    EXPECT_EQ(Tally::made, 1);
    world.replaceScene(std::make_unique<Scene>(world, "next", 3));
    EXPECT_EQ(Tally::destroyed, 1);
    // The scene is asked for anew after the swap, since the old one has been replaced; its fresh
    // state counts from zero.
    EXPECT_EQ(world.scene().state<Tally>().count, 0) << "the next scene has its own";
}

struct Wheel : Component {};
struct SpareWheel : Wheel {};
struct Horn : Component {};

// Component look-ups are kept per kind: whatever comes or goes afterwards must still count.
TEST(ComponentLookup, FollowsComponentsThatComeAndGo) {
    World world;
    Object& car = world.scene().createObject("car");
    EXPECT_EQ(car.get<Wheel>(), nullptr);
    // A remembered miss must be dropped once a matching component is added further down.
    EXPECT_EQ(car.get<Wheel>(), nullptr);  // the miss, asked again
    Horn& horn = car.add<Horn>();
    EXPECT_EQ(car.get<Horn>(), &horn);
    SpareWheel& spare = car.add<SpareWheel>();
    EXPECT_EQ(car.get<Wheel>(), &spare) << "a derived kind counts as its base";
    EXPECT_EQ(car.get<SpareWheel>(), &spare);
    EXPECT_EQ(car.get<Horn>(), &horn);
    // Added after the spare, so it becomes the answer for its kind only when the spare is removed.
    Wheel& wheel = car.add<Wheel>();
    EXPECT_EQ(car.get<Wheel>(), &spare) << "the first of its kind";
    car.removeComponent(spare);
    EXPECT_EQ(car.get<Wheel>(), &wheel);
    EXPECT_EQ(car.get<SpareWheel>(), nullptr);
    // Every component matches the base type, and the horn was added before the wheel.
    EXPECT_EQ(car.get<Component>(), &horn);
}

}  // namespace
}  // namespace longshot
