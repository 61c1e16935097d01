// Scene flow: the loading scene carries on to MainMenu.leveltoload, the mission shortcuts start
// a mission through it, and the delayed start goes to it after 3 s.
#include <gtest/gtest.h>

#include "campaign/campaign_classes.h"
#include "campaign/loading.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_classes.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "support/held_scene_reads.h"

namespace longshot::testing {
namespace {

ClassRegistry& campaignRegistry() {
    static ClassRegistry& registry = []() -> ClassRegistry& {
        registerUiClasses(classRegistry());
        registerCampaignClasses(classRegistry());
        return classRegistry();
    }();
    return registry;
}

class SceneFlow : public ::testing::Test {
protected:
    SceneFlow() : harness_(options()) {}

    static HarnessOptions options() {
        HarnessOptions options;
        options.contentFolder = LONGSHOT_TEST_DATA_DIR "/content";
        options.registry = &campaignRegistry();
        return options;
    }
    // Frames until the scene of this build index is up, or a limit.
    bool runUntilScene(int index, int frameLimit = 2000) {
        for (int i = 0; i < frameLimit && harness_.scene().buildIndex() != index; ++i)
            harness_.frames(1);
        return harness_.scene().buildIndex() == index;
    }

    Harness harness_;
};

TEST_F(SceneFlow, LoadingStartsAtZeroAndGoesOnToTheSceneAskedFor) {
    HeldSceneReads reads;
    harness_.scenes().setBackgroundReader(reads.reader());
    MainMenuFields::leveltoload = 2;
    harness_.world().setTimeScale(0.0);
    ASSERT_TRUE(harness_.loadScene(SceneId::byName("loading")));
    Loading& loading = *harness_.scene().find("Loader")->get<Loading>();
    Image& bar = *harness_.scene().find("Canvas/Bar")->get<Image>();
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.7f);  // nothing has been shown yet
    // The first frame was frozen, so it had no fixed step: the bar waits for one.
    harness_.frames(1);
    EXPECT_EQ(harness_.world().timeScale(), 1.0);
    EXPECT_EQ(reads.waiting(), 1);
    EXPECT_FLOAT_EQ(loading.progress, 0.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.7f);
    // While the file is read the bar shows the load's progress, 0.
    harness_.frames(2);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
    EXPECT_EQ(harness_.scene().name(), "loading");
    reads.releaseAll();
    EXPECT_TRUE(runUntilScene(2));
}

// A load the test moves along by hand.
class HeldLoad : public SceneLoadJob {
public:
    explicit HeldLoad(World& world) : world_(world) {}
    std::unique_ptr<Scene> step() override {
        return release ? std::make_unique<Scene>(world_, "next", 2) : nullptr;
    }
    float progress() const override { return shownProgress; }
    bool failed() const override { return false; }

    float shownProgress = 0.0f;
    bool release = false;

private:
    World& world_;
};

class HeldLibrary : public SceneLibrary {
public:
    std::unique_ptr<Scene> build(World&, const SceneId&) override { return nullptr; }
    std::unique_ptr<SceneLoadJob> beginLoad(World& world, const SceneId& id) override {
        asked = id.index;
        auto job = std::make_unique<HeldLoad>(world);
        held = job.get();
        return job;
    }
    HeldLoad* held = nullptr;
    int asked = -1;
};

TEST_F(SceneFlow, TheBarFollowsTheLoadsProgressOnFixedSteps) {
    MainMenuFields::leveltoload = 2;
    ASSERT_TRUE(harness_.loadScene(SceneId::byName("loading")));
    HeldLibrary library;
    harness_.world().setLibrary(&library);
    Loading& loading = *harness_.scene().find("Loader")->get<Loading>();
    Image& bar = *harness_.scene().find("Canvas/Bar")->get<Image>();
    harness_.frames(1);
    ASSERT_NE(library.held, nullptr);
    EXPECT_EQ(library.asked, 2);
    for (const float step : {0.25f, 0.5f, 0.8f}) {
        library.held->shownProgress = step;
        harness_.frames(4);  // the routine copies it on a frame, a later fixed step shows it
        EXPECT_FLOAT_EQ(loading.progress, step);
        EXPECT_FLOAT_EQ(bar.fillAmount(), step);
    }
    // A frozen game shows no new fill: the bar moves on fixed steps only.
    harness_.world().setTimeScale(0.0);
    library.held->shownProgress = 0.9f;
    harness_.frames(2);
    EXPECT_FLOAT_EQ(loading.progress, 0.9f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.8f);
    library.held->release = true;
    harness_.frames(1);
    EXPECT_EQ(harness_.scene().name(), "next");
    harness_.world().setLibrary(&harness_.scenes());
}

TEST_F(SceneFlow, AShortcutStartsItsMissionThroughTheLoadingScene) {
    MainMenuFields::leveltoload = 0;
    ASSERT_TRUE(harness_.loadScene(SceneId::byIndex(0)));
    Component* shortcuts =
        harness_.scene().find("Shortcuts")->componentByClassName("TemporaryLevelScript");
    const ClassInfo* info = campaignRegistry().find("TemporaryLevelScript");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->operations.size(), 15u);
    info->operations.at("Level12").call(*shortcuts, nullptr);
    EXPECT_EQ(harness_.store().readInt(keys::kCurrentMission), 12);
    EXPECT_EQ(MainMenuFields::leveltoload, 2);
    harness_.frames(1);
    EXPECT_EQ(harness_.scene().name(), "loading");
    EXPECT_TRUE(runUntilScene(2));
    EXPECT_EQ(harness_.store().readInt(keys::kEnergy), 0);
}

TEST_F(SceneFlow, TheDelayedStartGoesToTheLoadingSceneAfterThreeSeconds) {
    MainMenuFields::leveltoload = 0;
    ASSERT_TRUE(harness_.loadScene(SceneId::byName("start")));
    harness_.seconds(2.9);
    EXPECT_EQ(harness_.scene().name(), "start");
    // The loading scene may go on to the menu within a few frames, so watch frame by frame.
    for (int frame = 0; frame < 12 && harness_.scene().name() == "start"; ++frame)
        harness_.frames(1);
    EXPECT_EQ(harness_.scene().name(), "loading");
    EXPECT_TRUE(runUntilScene(0));
}

}  // namespace
}  // namespace longshot::testing
