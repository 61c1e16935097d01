// The shadow map kept between frames: which texels a frame draws again when casters move,
// come or go, when the light's view changes, and that a kept map draws the same picture as
// one drawn whole by a renderer that has kept nothing.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/effects/effects_classes.h"
#include "platform/render/display_settings.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_targets.h"
#include "platform/render/render_classes.h"
#include "platform/render/shadow_map_updates.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"
#include "platform/ui/ui_classes.h"
#include "platform/window/game_window.h"
#include "support/test_display.h"

namespace longshot {
namespace {

// Checks which parts of a kept shadow map are drawn again, first as plain arithmetic and then with
// real pictures. The arithmetic tests hand ShadowMapUpdates a list of casters for each frame and
// look at the rectangles it returns, using a map of 1024 texels over 128 metres, or 8 texels a
// metre. The picture test moves objects in the fixture scene and compares a renderer that kept its
// map with a new one, byte for byte. Caster bounds are given as two corners, but returned regions
// as a corner and a size.
constexpr int kMap = 1024;
const int kOwners[4] = {0, 1, 2, 3};  // stand-ins for what draws each caster

// A box of side 2 at `x`, `z` seen from straight above by a map covering -64..64 metres.
const glm::mat4& light() {
    static const glm::mat4 m = glm::ortho(-64.0f, 64.0f, -64.0f, 64.0f);
    return m;
}

// The light looks along the matrix's z axis, so the caster's `z` goes into the y coordinate. The
// radius, the square root of 3, is half the diagonal of a box of side 2. Equal arguments give an
// equal caster, and the same owner keeps the same source address from frame to frame.
ShadowCaster caster(int owner, float x, float z) {
    ShadowCaster c;
    c.source = &kOwners[owner];
    c.model = glm::translate(glm::mat4(1.0f), glm::vec3(x, z, 0.0f)) *
              glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    c.texels = shadowTexels(light(), kMap, glm::vec3(x, z, 0.0f), std::sqrt(3.0f));
    return c;
}

// True when each texel lies in at least one region, so several regions may share the work. Upper
// bounds are exclusive, and an empty rectangle counts as covered. One texel left out makes it
// false.
bool covers(const std::vector<glm::ivec4>& regions, const glm::ivec4& texels) {
    for (int y = texels[1]; y < texels[3]; ++y) {
        for (int x = texels[0]; x < texels[2]; ++x) {
            bool inside = false;
            for (const glm::ivec4& r : regions)
                inside |= x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3];
            if (!inside) return false;
        }
    }
    return true;
}

// Overlapping regions are counted twice, so this is the number of texels drawn, not the ground
// covered.
long area(const std::vector<glm::ivec4>& regions) {
    long sum = 0;
    for (const glm::ivec4& r : regions) sum += static_cast<long>(r[2]) * r[3];
    return sum;
}

TEST(ShadowTexels, TheSphereSpansItsTexelsWithOneToSpareAndStaysOnTheMap) {
    // 8 texels a metre: a sphere of radius 2 at the centre spans 32 texels, 34 with the spare.
    EXPECT_EQ(shadowTexels(light(), kMap, {0, 0, 0}, 2.0f), glm::ivec4(495, 495, 529, 529));
    // The centre falls on texel (0, 1016) and reaches 17 each way: x from -17 to 17 and y from 999
    // to 1033, both then cut to the map's 0 to 1024.
    EXPECT_EQ(shadowTexels(light(), kMap, {-64, 63, 0}, 2.0f), glm::ivec4(0, 999, 17, 1024));
    const glm::ivec4 away = shadowTexels(light(), kMap, {200, 0, 0}, 2.0f);
    EXPECT_LE(away[2], away[0]) << "a caster off the map covers none of it";
}

TEST(ShadowMapUpdates, DrawsWholeFirstThenOnlyWhereCastersChanged) {
    ShadowMapUpdates updates;
    const glm::ivec4 whole(0, 0, kMap, kMap);
    // Each call is one more frame on the same updates object, so every result depends on the
    // casters passed in the call before.
    auto frame = [&](std::vector<ShadowCaster> casters) {
        return updates.update(light(), kMap, std::move(casters));
    };
    ASSERT_EQ(frame({caster(0, -40, -40), caster(1, 0, 0), caster(2, 30, 30)}),
              std::vector<glm::ivec4>{whole});
    EXPECT_TRUE(frame({caster(0, -40, -40), caster(1, 0, 0), caster(2, 30, 30)}).empty())
        << "nothing moved";

    // One moves: where it was and where it is now, not where the others stand.
    const std::vector<glm::ivec4> moved =
        frame({caster(0, -40, -40), caster(1, 3, 0), caster(2, 30, 30)});
    EXPECT_TRUE(covers(moved, caster(1, 0, 0).texels));
    EXPECT_TRUE(covers(moved, caster(1, 3, 0).texels));
    EXPECT_FALSE(covers(moved, caster(0, -40, -40).texels));
    EXPECT_FALSE(covers(moved, caster(2, 30, 30).texels));
    // The caster's centre goes from texel 512 to 536 in x, and its bounds at both places lie
    // within 448 to 576 in x and y. That is four squares of 64 texels, out of the map's 256.
    EXPECT_LE(area(moved), 4L * 64 * 64) << "a few tiles, not the map";

    // One goes and another comes: both places.
    const std::vector<glm::ivec4> changed =
        frame({caster(0, -40, -40), caster(1, 3, 0), caster(3, -20, 40)});
    EXPECT_TRUE(covers(changed, caster(2, 30, 30).texels));
    EXPECT_TRUE(covers(changed, caster(3, -20, 40).texels));
    EXPECT_FALSE(covers(changed, caster(1, 3, 0).texels));
}

TEST(ShadowMapUpdates, ANewViewANewSizeOrALostMapIsDrawnWhole) {
    const std::vector<ShadowCaster> casters = {caster(0, 0, 0), caster(1, 10, 10)};
    // An eighth of a metre is a single texel. Even so small a shift puts every kept texel in the
    // wrong place, so nothing can be reused.
    const glm::mat4 shifted = glm::translate(light(), glm::vec3(0.125f, 0.0f, 0.0f));
    struct Case {
        const char* what;
        glm::mat4 light;
        int size;
        bool forget;
    } cases[] = {
        {"the camera moved the light's view", shifted, kMap, false},
        {"the quality level changed the size", light(), 2 * kMap, false},
        {"the map was made again", light(), kMap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShadowMapUpdates updates;
        // Draws the map once so that there is something to keep; otherwise the second update would
        // be whole merely for being the first.
        updates.update(light(), kMap, casters);
        if (c.forget) updates.forget();
        EXPECT_EQ(updates.update(c.light, c.size, casters),
                  std::vector<glm::ivec4>{glm::ivec4(0, 0, c.size, c.size)});
    }
}

TEST(ShadowMapUpdates, PastHalfTheMapChangedItIsDrawnWhole) {
    ShadowMapUpdates updates;
    std::vector<ShadowCaster> casters;
    // An empty first frame uses up the whole drawing that any first update causes, so the result
    // below comes from the four new casters alone.
    updates.update(light(), kMap, {});
    // Four casters, each over three quarters of the map.
    for (int i = 0; i < 4; ++i) {
        ShadowCaster big = caster(i, 0, 0);
        big.texels = glm::ivec4(0, 0, kMap, kMap * 3 / 4);
        casters.push_back(big);
    }
    EXPECT_EQ(updates.update(light(), kMap, casters),
              std::vector<glm::ivec4>{glm::ivec4(0, 0, kMap, kMap)});
}

// The fixture scene drawn by two renderers: one that drew it before the boxes moved and keeps
// its shadow map, and one that draws it for the first time.
class KeptShadowMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!ensureTestDisplay(whyNot)) GTEST_SKIP() << "no display for OpenGL: " << whyNot;
        window_ = GameWindow::open({"kept shadows", {64, 64}, false, true}, whyNot);
        ASSERT_TRUE(window_) << whyNot;
        registerUiClasses(registry_);
        registerRenderClasses(registry_);
        registerEffectsClasses(registry_);
        scenes_ = std::make_unique<SceneFiles>(LONGSHOT_TEST_DATA_DIR "/content", registry_);
        world_.setLibrary(scenes_.get());
        ASSERT_TRUE(world_.loadSceneNow(SceneId::byName("fixture")));
        // Particles move as they are drawn: left out, so that both renderers see one moment.
        for (const char* name : {"Smoke", "Sparks"}) world_.scene().find(name)->setShown(false);
        // Needs the OpenGL context, so it comes after the window has opened.
        output_.resize(kSize, 0);
    }
    void TearDown() override {
        displaySettings().setQualityLevel(DisplaySettings::kDefaultQualityLevel);
    }

    // Every renderer made here draws into the same output_, so a picture must be read back before
    // another renderer draws. On failure the result is null, which callers check.
    std::unique_ptr<GlRenderer> renderer() {
        std::string error;
        std::unique_ptr<GlRenderer> made = GlRenderer::create(window_->dialect(), error);
        EXPECT_TRUE(made) << error;
        if (made) made->setOutput(kSize, output_.framebuffer());
        return made;
    }
    // How many of two pictures' bytes differ.
    static long differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        // Pictures of different sizes give -1, which fails both the check for zero and the check
        // for more than 1000.
        if (a.size() != b.size()) return -1;
        long count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i] ? 1 : 0;
        return count;
    }
    std::vector<std::uint8_t> draw(GlRenderer& renderer) {
        renderer.render(world_.scene(), nullptr);
        return renderer.readPixels();
    }

    static constexpr glm::ivec2 kSize{640, 360};
    // Members are destroyed in reverse order: output_ goes while the window still exists, and
    // world_ before the scene files it points to.
    std::unique_ptr<GameWindow> window_;
    ClassRegistry registry_;
    std::unique_ptr<SceneFiles> scenes_;
    World world_;
    ColorDepthTarget output_;
};

TEST_F(KeptShadowMapTest, WhatMovedLeavesTheSamePictureAsAMapDrawnWhole) {
    // The fixture scene must contain these three names, as the results of find are used without a
    // check.
    Object& box = *world_.scene().find("RedBox");
    Object& sphere = *world_.scene().find("Sphere");
    Object& camera = *world_.scene().find("MainCamera");
    struct Case {
        const char* what;
        glm::vec3 box, sphere, camera;
    } cases[] = {
        {"nothing", {0, 1, 0}, {-3.2f, 0.8f, 1.5f}, {0, 1, -6}},
        {"two shapes", {0.7f, 1, 0.4f}, {-2.0f, 0.8f, 2.5f}, {0, 1, -6}},
        {"the camera, a little", {0, 1, 0}, {-3.2f, 0.8f, 1.5f}, {0.03f, 1, -6}},
        {"the camera, a stride", {0, 1, 0}, {-3.2f, 0.8f, 1.5f}, {2.5f, 1.5f, -7}},
        {"a shape and the camera", {0.7f, 1, 0.4f}, {-3.2f, 0.8f, 1.5f}, {0.05f, 1, -6}},
    };
    for (int level : {3, 4}) {
        displaySettings().setQualityLevel(level);
        for (const Case& c : cases) {
            SCOPED_TRACE("quality level " + std::to_string(level) + ", moved: " + c.what);
            // The world is shared by all cases, so each starts by putting back the places the last
            // one changed.
            box.setPosition({0, 1, 0});
            sphere.setPosition({-3.2f, 0.8f, 1.5f});
            camera.setPosition({0, 1, -6});
            const std::unique_ptr<GlRenderer> keeping = renderer();
            ASSERT_TRUE(keeping);
            // The first drawing fills the shadow map that this renderer keeps for its second.
            const std::vector<std::uint8_t> before = draw(*keeping);
            box.setPosition(c.box);
            sphere.setPosition(c.sphere);
            camera.setPosition(c.camera);
            const std::vector<std::uint8_t> kept = draw(*keeping);
            // Guards against a comparison that proves nothing: if the move left the picture as it
            // was, a stale shadow map could pass too. The case that moves nothing is exempt.
            if (c.box != glm::vec3(0, 1, 0) || c.camera != glm::vec3(0, 1, -6)) {
                EXPECT_GT(differing(kept, before), 1000) << "the picture changed";
            }
            const std::unique_ptr<GlRenderer> fresh = renderer();
            ASSERT_TRUE(fresh);
            // Not one byte may differ, so a single stale shadow texel that shows in the picture
            // fails the case.
            EXPECT_EQ(differing(kept, draw(*fresh)), 0);
        }
    }
}

}  // namespace
}  // namespace longshot
