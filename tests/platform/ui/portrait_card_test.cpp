// The card over every scene while the screen stands taller than wide: it comes with the turn,
// takes every touch from the screen beneath, comes again in a scene begun on end, and goes
// when the screen turns back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/ui/image.h"
#include "platform/ui/portrait_card.h"
#include "ui_fixture.h"

namespace longshot {
namespace {

// A card of the kind a game gives: a canvas above the others, veiled all over.
class CardTemplate : public Template {
public:
    const std::string& name() const override { return name_; }
    Object& instantiate(Scene& scene, Object* parent) const override {
        Object& root = scene.createObject("Card", parent);
        root.add<Canvas>().sortOrder = 10;
        WidgetRect& rect = root.add<WidgetRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        root.add<Image>();
        return root;
    }

private:
    std::string name_ = "card";
};

// Empty scenes by name, for a change of scene in the middle of a frame.
class EmptyScenes : public SceneLibrary {
public:
    std::unique_ptr<Scene> build(World& world, const SceneId& id) override {
        return std::make_unique<Scene>(world, id.name, -1);
    }
    std::unique_ptr<SceneLoadJob> beginLoad(World&, const SceneId&) override { return nullptr; }
};

constexpr glm::vec2 kLandscape{1280, 720};
constexpr glm::vec2 kUpright{720, 1280};

class PortraitCard : public UiFixture {
protected:
    PortraitCard() {
        ui.setPortraitCard(std::make_shared<CardTemplate>());
        // Where a tap on it lands on both screens: the middle of the upper left quarter.
        play = &button("Play", {0.25f, 0.25f}, {200, 100});
    }

    // A tap where the button is on the landscape screen and on the upright one.
    void tapPlay() {
        script.tap(glm::vec2(0.25f) * ui.screenSize());
        frames(2);
    }

    Button* play = nullptr;
};

TEST_F(PortraitCard, ComesWithTheTurnTakesEveryTouchAndGoesWhenTheScreenTurnsBack) {
    frames(1);
    EXPECT_EQ(ui.portraitCard(), nullptr) << "none on a landscape screen";

    ui.setScreenSize(kUpright);
    frames(1);
    ASSERT_NE(ui.portraitCard(), nullptr);
    EXPECT_TRUE(ui.portraitCard()->shown());
    tapPlay();
    EXPECT_EQ(recorder->hits, 0) << "the card takes the touch";

    ui.setScreenSize(kLandscape);
    frames(1);
    EXPECT_EQ(ui.portraitCard(), nullptr);
    EXPECT_EQ(world.scene().find("Card"), nullptr) << "no copy is left in the scene";
    tapPlay();
    EXPECT_EQ(recorder->hits, 1) << "the screen beneath is back";
}

TEST_F(PortraitCard, ComesAgainInASceneBegunOnEnd) {
    EmptyScenes scenes;
    world.setLibrary(&scenes);
    ui.setScreenSize(kUpright);
    frames(1);
    // The scene changes after the frame's touches: the frame draws the new one with its card.
    world.loadScene(SceneId::byName("next"));
    frames(1);
    ASSERT_EQ(world.scene().name(), "next");
    ASSERT_NE(ui.portraitCard(), nullptr);
    EXPECT_EQ(&ui.portraitCard()->scene(), &world.scene());
    EXPECT_TRUE(std::ranges::any_of(
        ui.views(), [&](const WidgetView& v) { return v.object == ui.portraitCard(); }));
    world.setLibrary(nullptr);
}

TEST_F(PortraitCard, LetsGoOfATouchHeldAsItComes) {
    // Pressed on the button, held while the screen turns on end and back, lifted on it.
    script.drag(glm::vec2(0.25f) * kLandscape, {1, 0}, 4);
    frames(1);
    ASSERT_TRUE(play->pressed());
    ui.setScreenSize(kUpright);
    frames(1);
    ui.setScreenSize(kLandscape);
    frames(4);
    EXPECT_FALSE(play->pressed());
    EXPECT_EQ(recorder->hits, 0);
}

TEST_F(PortraitCard, IsNotShownWhenTheGameGaveNone) {
    ui.setPortraitCard(nullptr);
    ui.setScreenSize(kUpright);
    frames(1);
    EXPECT_EQ(ui.portraitCard(), nullptr);
    tapPlay();
    EXPECT_EQ(recorder->hits, 1);
}

TEST(PortraitScreen, IsOneTallerThanWide) {
    EXPECT_TRUE(isPortrait({720, 1280}));
    EXPECT_FALSE(isPortrait({1280, 720}));
    EXPECT_FALSE(isPortrait({800, 800})) << "a square screen is laid out as a landscape one";
}

}  // namespace
}  // namespace longshot
