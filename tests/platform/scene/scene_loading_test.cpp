// Changing scenes: by index or name on the next frame, and in the background with progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/scene_files.h"
#include "platform/store/data_folder.h"
#include "probe.h"
#include "support/held_scene_reads.h"

namespace longshot {
namespace {

const std::string kContent = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";

// A requested load waits for the next frame. That frame swaps the scenes, drops the old objects
// and keeps static fields, which belong to the class.
TEST(SceneLoading, LoadingReplacesTheSceneOnTheNextFrameAndKeepsStaticFields) {
    World world;
    SceneFiles files(kContent, probeRegistry());
    world.setLibrary(&files);
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("first")));
    Ref<Object> old = world.scene().find("Game");
    Probe::carried = 5;

    world.loadScene(SceneId::byIndex(1));
    EXPECT_EQ(world.scene().name(), "first");  // not before the next frame
    world.frame(0.02);
    EXPECT_EQ(world.scene().name(), "second");
    EXPECT_EQ(world.scene().buildIndex(), 1);
    // The reference turns false once its object is gone, so it can be tested after the scene
    // change.
    EXPECT_FALSE(old);
    EXPECT_EQ(world.scene().find("Game"), nullptr);
    // The frame that swaps the scenes also runs the new objects once, hence 1 and not 0.
    EXPECT_EQ(world.scene().find("Arrived")->get<Probe>()->frames, 1);
    EXPECT_EQ(Probe::carried, 5);
}

TEST(SceneLoading, AsynchronousLoadReportsRisingProgressWhileFramesGoOn) {
    World world;
    SceneFiles files(kContent, probeRegistry());
    HeldSceneReads reads;
    // Set before the load starts, so that its read is held until the test releases it.
    files.setBackgroundReader(reads.reader());
    world.setLibrary(&files);
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("second")));
    // Valid only while the old scene lives, so it isn't used after the read is released.
    Probe& oldProbe = *world.scene().find("Arrived")->get<Probe>();

    auto load = world.loadSceneAsync(SceneId::byName("first"));
    ASSERT_EQ(reads.waiting(), 1);
    // While the file is being read the old scene plays on and the load stands at 0.
    const int framesBefore = oldProbe.frames;
    world.frame(1.0 / 60.0);
    world.frame(1.0 / 60.0);
    EXPECT_EQ(oldProbe.frames, framesBefore + 2);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    EXPECT_FALSE(load->isDone());

    reads.releaseAll();
    std::vector<float> seen;
    // The limit of 1000 frames turns a load that never ends into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 1000 && !load->isDone(); ++frame) {
        world.frame(1.0 / 60.0);
        seen.push_back(load->progress());
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_GE(seen.front(), 0.5f);  // the parse is half the work
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    // Equal neighbours count as sorted, so progress may stand still but never fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(world.scene().name(), "first");
    EXPECT_NE(world.scene().find("Canvas/Panel"), nullptr);
}

TEST(SceneLoading, ABrokenAsynchronousLoadFailsAndLeavesTheSceneAlone) {
    World world;
    SceneFiles files(kContent, probeRegistry());
    world.setLibrary(&files);
    files.setBackgroundReader(readAtOnce);
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("second")));
    auto load = world.loadSceneAsync(SceneId::byName("broken"));
    // Stops at the failure, or after 100 frames if none is reported.
    for (int frame = 0; frame < 100 && !load->failed(); ++frame) world.frame(1.0 / 60.0);
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(world.scene().name(), "second");
    // An unknown name has failed already on return, without a frame being run.
    EXPECT_TRUE(world.loadSceneAsync(SceneId::byName("none"))->failed());
}

// Parsed files are kept for the next load of the same scene, but a file edited in between is
// read anew, at once or in the background, even when it is as long as before and written in
// the same instant.
TEST(SceneLoading, AFileEditedBetweenLoadsIsReadAgain) {
    const TemporaryDataFolder content;
    std::filesystem::copy(kContent, content.path(), std::filesystem::copy_options::recursive);
    World world;
    SceneFiles files(content.path().string(), probeRegistry());
    files.setBackgroundReader(readAtOnce);
    world.setLibrary(&files);
    for (const char* name : {"Arrived", "Changed", "Changed", "Arrived"}) {
        std::ofstream(content.path() / "scenes" / "second.json")
            << R"({"objects": [{"name": ")" << name
            << R"(", "components": [{"class": "Probe"}]}]})";
        ASSERT_TRUE(world.loadSceneNow(SceneId::byName("first")));
        ASSERT_TRUE(world.loadSceneNow(SceneId::byName("second")));
        EXPECT_NE(world.scene().find(name), nullptr) << name << ", at once";
        auto load = world.loadSceneAsync(SceneId::byName("second"));
        for (int frame = 0; frame < 100 && !load->isDone(); ++frame) world.frame(1.0 / 60.0);
        EXPECT_NE(world.scene().find(name), nullptr) << name << ", in the background";
    }
}

}  // namespace
}  // namespace longshot
