// The fixture scene drawn by the OpenGL renderer and read back as a screenshot: the red box
// where the camera looks (the block on a layer the camera leaves out must not hide it), the
// label's text in its rectangle, the half-filled bar, at every quality level; the sky's
// gradient; a fill light; the scope mask, with the view seen only through its hole; a drawn
// picture's window, shade and shapes where they lie.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/effects/effects_classes.h"
#include "platform/render/display_settings.h"
#include "platform/render/render_classes.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"
#include "platform/ui/drawn_pictures.h"
#include "platform/ui/ui_classes.h"
#include "platform/window/windowed_game.h"
#include "support/test_display.h"

namespace longshot {
namespace {

struct Picture : ScreenPixels {
    bool isRed(int x, int y) const {
        const glm::ivec3 c = at(x, y);
        return c.r > 140 && c.g < 60 && c.b < 60;
    }
    bool isWhite(int x, int y) const {
        const glm::ivec3 c = at(x, y);
        return c.r > 235 && c.g > 235 && c.b > 235;
    }
};

class ScreenPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!ensureTestDisplay(whyNot)) GTEST_SKIP() << "no display for OpenGL: " << whyNot;
        registerUiClasses(registry_);
        registerRenderClasses(registry_);
        registerEffectsClasses(registry_);
        scenes_ = std::make_unique<SceneFiles>(LONGSHOT_TEST_DATA_DIR "/content", registry_);
        world_.setLibrary(scenes_.get());
        file_ = (std::filesystem::temp_directory_path() /
                 ("longshot-shot-" + std::to_string(::getpid()) + ".png"))
                    .string();
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        displaySettings().setQualityLevel(DisplaySettings::kDefaultQualityLevel);
    }

    Picture shoot(glm::ivec2 size = {1280, 720}, std::vector<std::string> shown = {}) {
        ScreenshotOptions options;
        options.shown = std::move(shown);
        options.file = file_;
        options.scene = "fixture";
        options.frames = 2;
        options.size = size;
        EXPECT_EQ(takeScreenshot(world_, options), 0);
        Picture picture{readScreenPixels(file_)};
        if (picture.width == 0) ADD_FAILURE() << "the screenshot cannot be read back";
        return picture;
    }

    ClassRegistry registry_;
    std::unique_ptr<SceneFiles> scenes_;
    World world_;
    std::string file_;
};

TEST_F(ScreenPixelsTest, RedBoxLabelAndHalfFilledBar) {
    const Picture picture = shoot();
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);

    // The box stands where the camera looks; the black block in front of it is on layer 8,
    // which the camera's mask leaves out.
    EXPECT_TRUE(picture.isRed(640, 360));
    EXPECT_TRUE(picture.isRed(640 + 30, 360 - 30));
    EXPECT_FALSE(picture.isRed(640, 60)) << "sky above the box";

    // The label "Longshot ready" at (40, 40) to (540, 120): white and orange text on the sky.
    const glm::ivec3 sky = picture.at(600, 20);
    int textPixels = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 540; ++x)
            if (glm::length(glm::vec3(picture.at(x, y) - sky)) > 60.0f) ++textPixels;
    EXPECT_GT(textPixels, 1500);
    EXPECT_LT(textPixels, 500 * 80 / 2) << "text, not a filled block";
    const glm::ivec3 orange{255, 165, 0};
    int orangePixels = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 540; ++x)
            if (glm::length(glm::vec3(picture.at(x, y) - orange)) < 40.0f) ++orangePixels;
    EXPECT_GT(orangePixels, 100) << "the coloured run";

    // The bar at (40, 600) to (440, 660), filled from the left to one half.
    int whiteColumns = 0;
    for (int x = 40; x < 440; ++x) whiteColumns += picture.isWhite(x, 630) ? 1 : 0;
    EXPECT_NEAR(whiteColumns, 200, 2);
    EXPECT_TRUE(picture.isWhite(45, 605));
    EXPECT_TRUE(picture.isWhite(235, 655));
    EXPECT_FALSE(picture.isWhite(245, 630));
    EXPECT_FALSE(picture.isWhite(435, 630));
}

TEST_F(ScreenPixelsTest, TheSkyDeepensFromTheHorizonUpwards) {
    const Picture picture = shoot();
    const glm::ivec3 top = picture.at(1000, 5), horizon = picture.at(1000, 330);
    EXPECT_GT(horizon.r, top.r + 40) << "paler at the horizon";
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r) << "bluer overhead";
}

TEST_F(ScreenPixelsTest, TheScopeMaskShowsTheViewOnlyThroughItsHole) {
    for (int level : {0, 2, 4}) {
        SCOPED_TRACE("quality level " + std::to_string(level));
        displaySettings().setQualityLevel(level);
        const Picture picture = shoot({1280, 720}, {"Canvas/Scope"});
        EXPECT_TRUE(picture.isRed(640, 360)) << "the middle of the hole";
        EXPECT_EQ(picture.at(100, 360), glm::ivec3(0)) << "beside the hole";
        EXPECT_EQ(picture.at(330, 40), glm::ivec3(0)) << "in a corner of its square";
        // Just inside the round edge the scene is drawn, though near the square's side.
        EXPECT_NE(picture.at(300, 360), glm::ivec3(0));
        EXPECT_NE(picture.at(640, 10), glm::ivec3(0));
    }
}

// A picture with a window of radius 0.6 (216 pixels on a 720-pixel-high screen) and a shade
// 36 pixels deep, a white bar, a green stroke at a slant, a blue ring and a stroke too thin
// for a pixel, all on the fixture's sky.
DrawnPicture fixtureSight() {
    using namespace pictureShapes;
    DrawnPicture sight;
    sight.window = 0.6f;
    sight.shade = 0.1f;
    sight.shadeStrength = 1.0f;
    sight.shapes = {bar({-0.5f, 0.3f}, {0.5f, 0.3f}, 0.02f, Color{255, 255, 255, 255}),
                    bar({0.0f, 0.1f}, {0.3f, 0.4f}, 0.02f, Color{0, 255, 0, 255}),
                    ring({0.0f, 0.0f}, 0.4f, 0.01f, Color{0, 0, 255, 255}),
                    bar({-0.3f, 0.1f}, {-0.3f, 0.5f}, 0.0005f, Color{0, 0, 0, 255})};
    return sight;
}

TEST_F(ScreenPixelsTest, ADrawnPictureLiesExactlyOverTheScreen) {
    registerPicture("fixture-sight", fixtureSight());
    const Picture picture = shoot({1280, 720}, {"Canvas/Sight"});
    auto brightness = [&](int x, int y) {
        const glm::ivec3 c = picture.at(x, y);
        return c.r + c.g + c.b;
    };
    // Outside the window the surround; inside, the scene.
    EXPECT_EQ(picture.at(640 + 230, 360), glm::ivec3(0));
    EXPECT_EQ(picture.at(100, 100), glm::ivec3(0));
    EXPECT_TRUE(picture.isRed(640, 360));
    // The shade darkens the sky just inside the edge, and is gone 36 pixels in.
    EXPECT_LT(brightness(640, 360 - 213), brightness(640, 360 - 170) - 150);
    // The white bar, 7 pixels thick, 108 pixels above the middle.
    EXPECT_TRUE(picture.isWhite(740, 360 - 108));
    EXPECT_TRUE(picture.isWhite(540, 360 - 106));
    EXPECT_FALSE(picture.isWhite(740, 360 - 116));
    // The slanted stroke: on its middle, green; a little beside it, the box and no green.
    const glm::ivec3 onStroke = picture.at(640 + 54, 360 - 90);
    EXPECT_GT(onStroke.g, 200);
    EXPECT_LT(onStroke.r, 60);
    EXPECT_LT(picture.at(640 + 54 + 14, 360 - 90 + 14).g, 60);
    // The ring's band, 4 pixels wide, at 144 pixels; inside and outside it no blue.
    const glm::ivec3 band = picture.at(640 - 142, 360);
    EXPECT_GT(band.b, 200);
    EXPECT_LT(band.r + band.g, 80);
    EXPECT_LT(picture.at(640 - 130, 360).b, 200);
    // A stroke a fifth of a pixel wide still darkens its column of sky.
    for (int y : {300, 260}) EXPECT_LT(brightness(532, y), brightness(522, y) - 150) << "row " << y;
}

TEST_F(ScreenPixelsTest, AFillLightBrightensTheSideTheSunLeavesDark) {
    // The fill shines along -x, onto the right of the blue sphere, which the sun leaves dark.
    const Picture sunOnly = shoot();
    const Picture filled = shoot({1280, 720}, {"Fill"});
    const glm::ivec2 darkSide{424, 377};
    auto redAndGreen = [&](const Picture& p) {
        const glm::ivec3 c = p.at(darkSide.x, darkSide.y);
        return c.r + c.g;  // the sphere's blue is full already
    };
    EXPECT_GT(redAndGreen(filled), redAndGreen(sunOnly) + 50);
    EXPECT_EQ(filled.at(640, 5), sunOnly.at(640, 5)) << "the sky is not lit";
}

TEST_F(ScreenPixelsTest, EveryQualityLevelDrawsTheScene) {
    for (int level = 0; level < static_cast<int>(qualityLevels().size()); ++level) {
        SCOPED_TRACE("quality level " + std::to_string(level));
        displaySettings().setQualityLevel(level);
        const Picture picture = shoot();
        ASSERT_EQ(picture.width, 1280);
        EXPECT_TRUE(picture.isRed(640, 360));
        // The interface is drawn at full resolution whatever the 3D view's scale.
        int whiteColumns = 0;
        for (int x = 40; x < 440; ++x) whiteColumns += picture.isWhite(x, 630) ? 1 : 0;
        EXPECT_NEAR(whiteColumns, 200, 2);
    }
}

TEST_F(ScreenPixelsTest, ShadowsFallOnTheGroundAtTheLevelsThatHaveThem) {
    // Levels 2 and 3 differ in shadows (and finer multisampling); the ground around the
    // shapes' feet darkens where their shadows fall.
    displaySettings().setQualityLevel(2);
    const Picture plain = shoot();
    displaySettings().setQualityLevel(3);
    const Picture shadowed = shoot();
    auto darkened = [](const Picture& from, const Picture& to) {
        int count = 0;
        for (int y = 400; y < 560; ++y) {
            for (int x = 150; x < 1130; ++x) {
                const glm::ivec3 a = from.at(x, y), b = to.at(x, y);
                if ((a.r + a.g + a.b) - (b.r + b.g + b.b) > 60) ++count;
            }
        }
        return count;
    };
    EXPECT_GT(darkened(plain, shadowed), 3000);
    EXPECT_LT(darkened(shadowed, plain), 300) << "nothing brightens but edges";
}

TEST_F(ScreenPixelsTest, ScreenshotOfAnUnknownSceneFails) {
    ScreenshotOptions options;
    options.file = file_;
    options.scene = "nowhere";
    EXPECT_EQ(takeScreenshot(world_, options), 1);
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace longshot
