// The scope pictures drawn by the OpenGL renderer over a plain grey view and read back: every
// reticle and every lens looks its own, the middle stays clear for the crosshair, the reticle
// sits in the middle of a round field, and its hairlines show on every shape of screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "mission/scope_pictures.h"
#include "platform/core/world.h"
#include "platform/render/render_classes.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"
#include "platform/ui/drawn_pictures.h"
#include "platform/ui/ui_classes.h"
#include "platform/window/windowed_game.h"
#include "support/test_display.h"

namespace longshot {
namespace {

const glm::ivec3 kGrey{128, 128, 128};  // the view behind the picture

int difference(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

class ScopePictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!ensureTestDisplay(whyNot)) GTEST_SKIP() << "no display for OpenGL: " << whyNot;
        registerScopePictures();
        registerUiClasses(registry_);
        registerRenderClasses(registry_);
        scenes_ = std::make_unique<SceneFiles>(LONGSHOT_TEST_DATA_DIR "/content", registry_);
        world_.setLibrary(scenes_.get());
        file_ = (std::filesystem::temp_directory_path() /
                 ("longshot-scope-" + std::to_string(::getpid()) + ".png"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(file_); }

    // The picture of `reticle` in `lens` over the whole screen (the fixture's image draws the
    // picture registered as "scope-under-test").
    ScreenPixels shoot(std::string_view reticle, int lens, glm::ivec2 size = {1280, 720}) {
        const DrawnPicture* picture = registeredPicture(scopePictureName(reticle, lens));
        EXPECT_NE(picture, nullptr) << scopePictureName(reticle, lens);
        if (!picture) return {};
        registerPicture("scope-under-test", *picture);
        ScreenshotOptions options;
        options.file = file_;
        options.scene = "scope_picture";
        options.frames = 1;
        options.size = size;
        EXPECT_EQ(takeScreenshot(world_, options), 0);
        return readScreenPixels(file_);
    }

    // The field's radius in pixels on a screen of `size`.
    static float field(std::string_view reticle, int lens, glm::ivec2 size) {
        const DrawnPicture* picture = registeredPicture(scopePictureName(reticle, lens));
        return picture->window * std::min(size.x, size.y) * 0.5f;
    }

    ClassRegistry registry_;
    std::unique_ptr<SceneFiles> scenes_;
    World world_;
    std::string file_;
};

// Pixels that differ plainly between two pictures.
int differingPixels(const ScreenPixels& a, const ScreenPixels& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) count += difference(a.at(x, y), b.at(x, y)) > 40 ? 1 : 0;
    return count;
}

// Every reticle in one lens and one reticle in every lens: each looks its own, and each is a
// round field about the middle with its reticle centred and the middle clear.
TEST_F(ScopePictures, EachIsItsOwnRoundFieldWithItsReticleCentredAndTheMiddleClear) {
    const glm::ivec2 size{1280, 720};
    const glm::vec2 middle(640.0f, 360.0f);
    std::vector<std::pair<std::string_view, int>> pictures;
    for (std::string_view reticle : scopeReticles()) pictures.emplace_back(reticle, 1);
    for (int lens = 0; lens < kScopeLenses; ++lens)
        if (lens != 1) pictures.emplace_back("duplex", lens);
    std::map<std::string, ScreenPixels> shots;
    for (const auto& [reticle, lens] : pictures) {
        const std::string name = std::string(reticle) + " in lens " + std::to_string(lens);
        SCOPED_TRACE(name);
        const ScreenPixels& shot = shots[name] = shoot(reticle, lens);
        ASSERT_EQ(shot.width, size.x);
        const float r = field(reticle, lens, size);
        // Dark just beyond the field all round (the eyepiece's barrel), black further out.
        for (glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1),
                               glm::vec2(0.7071f, 0.7071f)}) {
            const glm::ivec2 out(middle + side * (r + 6.0f));
            if (out.y < 0 || out.y >= size.y) continue;
            EXPECT_LT(difference(shot.at(out.x, out.y), glm::ivec3(0)), 40);
        }
        EXPECT_EQ(shot.at(4, 360), glm::ivec3(0)) << "the surround";
        int clear = 0, near = 0, mirrored = 0, marks = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - middle) / r;
                const glm::ivec3 c = shot.at(x, y);
                if (d < 0.07f) clear += difference(c, kGrey) <= 2 ? 0 : 1;
                if (d < 0.9f) marks += c.r + c.g + c.b < 150 ? 1 : 0;
                if (d < 0.35f) {
                    ++near;
                    mirrored += difference(c, shot.at(size.x - 1 - x, y)) <= 30 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(clear, 0) << "pixels drawn over the crosshair's middle";
        EXPECT_GT(mirrored, near * 98 / 100) << "the marks near the middle, left for right";
        EXPECT_GT(marks, 800) << "a reticle is drawn";
    }
    for (auto a = shots.begin(); a != shots.end(); ++a)
        for (auto b = std::next(a); b != shots.end(); ++b)
            EXPECT_GT(differingPixels(a->second, b->second), 400) << a->first << " / " << b->first;
}

TEST_F(ScopePictures, HairlinesShowOnEveryShapeOfScreen) {
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1280, 576),
                            glm::ivec2(640, 360)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const ScreenPixels shot = shoot("duplex", 1, size);
        ASSERT_EQ(shot.width, size.x);
        const float r = field("duplex", 1, size);
        // Across the hairline on the right arm, a third of the way out: some pixel of the
        // column is plainly darker than the grey.
        const int x = static_cast<int>(size.x / 2 + r / 3);
        int darkest = 255 * 3;
        for (int y = size.y / 2 - 4; y <= size.y / 2 + 4; ++y) {
            const glm::ivec3 c = shot.at(x, y);
            darkest = std::min(darkest, c.r + c.g + c.b);
        }
        EXPECT_LT(darkest, 3 * 128 - 150);
        EXPECT_EQ(difference(shot.at(size.x / 2, size.y / 2), kGrey), 0) << "the middle";
    }
}

}  // namespace
}  // namespace longshot
