// The warnings before a loss in the game's own mission scenes, played through the controls: the
// banner when the shot is heard and when a loss is near, the objective chip's getting-away row,
// the return fire's markers and "UNDER FIRE", and the mark a miss leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chapter_one_game.h"
#include "mission/getaway_indicator.h"
#include "mission/miss_mark.h"
#include "mission/return_fire_markers.h"
#include "mission/warning_banner.h"
#include "mission_events/mission_events.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_rect.h"

namespace longshot::testing {
namespace {

class Warned : public ChapterOne {
public:
    void enterTrainYard(int level) {
        harness().store().writeInt(keys::kLevelNumber, level);
        ASSERT_TRUE(harness().loadScene(SceneId::byName("trainyard")));
        harness().frames(2);
    }

    Object& object(const std::string& path) {
        Object* found = harness().scene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    bool shown(const std::string& path) { return object(path).shown(); }
    const std::string& text(const std::string& path) { return object(path).get<Label>()->text; }
    std::string banner() { return shown("Canvas/Warnings/Banner") ? text(kBannerText) : ""; }

    // Looks up into the empty sky and fires there: the scene turns to chaos at once.
    void fireIntoTheSky() {
        ASSERT_EQ(harness().gestures().drag("cam", {0, -300}, 6), "");
        ASSERT_EQ(harness().gestures().tap("Canvas/Controls/Fire"), "");
        harness().seconds(0.3);
    }

    // Seconds until the banner shows `warning`, or none within `limit`.
    std::optional<double> secondsUntilBanner(std::string_view warning, double limit) {
        for (double waited = 0.0; waited < limit; waited += kFrameSeconds) {
            if (banner() == warning) return waited;
            harness().frames(1);
        }
        return std::nullopt;
    }

    int metresLeft() { return std::stoi(text("Canvas/Objective/Getaway/Distance")); }

    static constexpr const char* kBannerText = "Canvas/Warnings/Banner/Text";
};

TEST(WarningBanner, TellsTheShotWasHeardThenWhatIsAboutToLoseTheMission) {
    Warned escape;
    escape.enter(1);
    EXPECT_EQ(escape.banner(), "");
    escape.fireIntoTheSky();
    EXPECT_EQ(escape.banner(), kChaosWarning);
    escape.harness().seconds(3.0);
    EXPECT_EQ(escape.banner(), "") << "a short banner";
    // Running now, the man comes near his goal: the warning before he gets there.
    EXPECT_TRUE(escape.secondsUntilBanner(loss_warning::kGettingAway, 30.0));
    EXPECT_EQ(escape.outcome(), "lost");
    EXPECT_EQ(escape.banner(), "") << "the failed panel says the rest";

    // Two hits of mission 20's return fire kill: after the first the next is the last.
    Warned fire;
    fire.enter(20);
    fire.fireIntoTheSky();
    const std::optional<double> warned = fire.secondsUntilBanner(loss_warning::kNextHitKills, 8.0);
    ASSERT_TRUE(warned);
    EXPECT_NEAR(fire.harness().scene().find("GameController")->get<General>()->health, 48.0f, 1e-3);
    EXPECT_EQ(fire.outcome(), "lost");
}

TEST(GetawayRow, ShowsHowFarTheNearestManWhoseArrivalLosesHasLeft) {
    struct Case {
        bool trainYard;
        int level;
        bool escapes;  // the level is lost when a man reaches his goal
    };
    const Case cases[] = {
        {false, 1, true},   // the terrorist walks to his next target
        {false, 3, false},  // the gunman on watch opens fire at the barrier instead
        {true, 5, true},    // the weapon expert boards the train
        {true, 1, false},   // the sniper only walks the roof
    };
    for (const Case& c : cases) {
        Warned game;
        if (c.trainYard)
            game.enterTrainYard(c.level);
        else
            game.enter(c.level);
        // The row steps aside for the briefing card while it shows.
        game.harness().seconds(5.0);
        const std::string what =
            (c.trainYard ? "train yard " : "mission ") + std::to_string(c.level);
        ASSERT_EQ(game.shown("Canvas/Objective/Getaway"), c.escapes) << what;
        if (!c.escapes) continue;
        const int before = game.metresLeft();
        game.harness().seconds(3.0);
        EXPECT_LT(game.metresLeft(), before) << what;
        EXPECT_GT(game.metresLeft(), 0) << what;
        const auto* indicator = game.object("Canvas/Objective").get<GetawayIndicator>();
        EXPECT_EQ(game.object("Canvas/Objective/Getaway/Caption").get<Label>()->color,
                  indicator->farColor)
            << what;
    }

    // Near the end the row turns red; it goes when the man is shot.
    Warned game;
    game.enter(1);
    const auto* indicator = game.object("Canvas/Objective").get<GetawayIndicator>();
    while (game.shown("Canvas/Objective/Getaway") && game.metresLeft() > 10)
        game.harness().seconds(0.5);
    EXPECT_EQ(game.object("Canvas/Objective/Getaway/Caption").get<Label>()->color,
              indicator->nearColor);
    ASSERT_TRUE(game.shoot("Levels/Mission1/Terrorist"));
    EXPECT_EQ(game.outcome(), "won");
    EXPECT_FALSE(game.shown("Canvas/Objective/Getaway"));
}

TEST(ReturnFireMarkers, ShowWhereTheFireComesFromOnlyWhileThePlayerIsUnderIt) {
    Warned calm;
    calm.enter(9);  // the chaos changes the music only
    calm.fireIntoTheSky();
    calm.harness().seconds(6.0);
    EXPECT_FALSE(calm.shown("Canvas/Warnings/UnderFire"));

    Warned game;
    game.enter(3);
    EXPECT_FALSE(game.shown("Canvas/Warnings/UnderFire"));
    game.fireIntoTheSky();
    game.harness().seconds(2.0);
    EXPECT_TRUE(game.shown("Canvas/Warnings/UnderFire"));
    auto& markers = *game.object("Canvas/Warnings").get<ReturnFireMarkers>();
    // Looking at the sky, the gunmen are below: one arrow points down at the three of them.
    const Object& first = *markers.markers[0];
    ASSERT_TRUE(first.shown());
    EXPECT_TRUE(first.find("Arrow")->shown());
    EXPECT_NEAR(first.find("Arrow")->localEulerAngles().z, 270.0f, 20.0f);
    EXPECT_FALSE(markers.markers[1]->shown()) << "men standing together share their arrow";

    // Looked down at them through the scope, each flashes where his rifle does.
    ASSERT_EQ(game.harness().gestures().drag("cam", {0, 400}, 6), "");
    ASSERT_EQ(game.harness().gestures().slider("Canvas/Controls/Zoom", 20), "");
    game.harness().seconds(1.0);
    const Camera& view = *markers.view;
    const glm::vec2 screen = game.harness().ui().screenSize();
    int flashes = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.harness().frames(1);
        for (const Ref<Object>& marker : markers.markers) {
            if (!marker->shown() || !marker->find("Flash")->shown()) continue;
            ++flashes;
            // At a gunman's rifle on the screen.
            const glm::vec2 at = marker->get<WidgetRect>()->anchorMin * screen;
            float nearest = 1e9f;
            for (const char* name : {"Gunman1", "Gunman2", "Gunman3"}) {
                const Object& man = game.object(std::string("Levels/Mission3/") + name);
                if (auto p = view.worldToScreenPoint(man.find("Rifle")->position(), screen))
                    nearest = std::min(nearest, glm::distance(glm::vec2(*p), at));
            }
            EXPECT_LT(nearest, 40.0f);
        }
    }
    EXPECT_GT(flashes, 0);

    ASSERT_TRUE(game.shoot("Levels/Mission3/Gunman1"));
    game.harness().frames(150);
    for (const char* name : {"Levels/Mission3/Gunman2", "Levels/Mission3/Gunman3"}) {
        ASSERT_TRUE(game.shoot(name)) << name;
        game.harness().frames(150);
    }
    EXPECT_EQ(game.outcome(), "won");
    EXPECT_FALSE(game.shown("Canvas/Warnings/UnderFire"));
    for (const Ref<Object>& marker : markers.markers) EXPECT_FALSE(marker->shown());
}

// The share of the player's screen height one unit of the mark takes, and how far from the
// point the shot struck the mark is drawn on the screen, in pixels.
struct OnScreen {
    float share;
    float offPoint;
};
OnScreen markOnScreen(Warned& game, const Object& mark, glm::vec3 struck) {
    const Camera& view = *game.object("Player/View/GPCamera").get<Camera>();
    const float distance = glm::distance(view.object().position(), mark.position());
    const float spanned = 2.0f * distance * std::tan(glm::radians(view.fieldOfView) / 2.0f);
    const glm::vec2 screen = game.harness().ui().screenSize();
    const auto a = view.worldToScreenPoint(mark.position(), screen);
    const auto b = view.worldToScreenPoint(struck, screen);
    return {mark.localScale().x / spanned,
            a && b ? glm::distance(glm::vec2(*a), glm::vec2(*b)) : 1e9f};
}

TEST(MissMark, StaysTheSameSizeOnTheScreenAtEveryZoomWhereTheShotStruckThenGoes) {
    Warned sky;
    sky.enter(2);
    sky.fireIntoTheSky();
    EXPECT_EQ(sky.harness().scene().find("MissMark"), nullptr) << "nothing was struck";

    Warned game;
    game.enter(2);
    // Down onto the pavement short of the man.
    ASSERT_EQ(game.harness().gestures().drag("cam", {40, 60}, 6), "");
    const Object& sight = game.object("Player/Raycaster");
    const auto hit = PhysicsWorld::of(game.harness().world())
                         ->rayCast(sight.position(), sight.forward(), Raycasting::kRayLength);
    ASSERT_TRUE(hit);
    const glm::vec3 struck = hit->point;
    ASSERT_EQ(game.harness().gestures().tap("Canvas/Controls/Fire"), "");
    game.harness().seconds(0.3);
    Object* mark = game.harness().scene().find("MissMark");
    ASSERT_NE(mark, nullptr);
    const MissMark& rule = *mark->get<MissMark>();
    for (float zoom : {30.0f, 20.0f, 5.0f}) {
        ASSERT_EQ(game.harness().gestures().slider("Canvas/Controls/Zoom", zoom), "");
        game.harness().seconds(0.5);
        const OnScreen seen = markOnScreen(game, *mark, struck);
        EXPECT_NEAR(seen.share, rule.screenShare, 1e-4f) << zoom;
        EXPECT_LT(seen.offPoint, 2.0f) << zoom;
    }
    game.harness().seconds(rule.lifeSeconds);
    EXPECT_EQ(game.harness().scene().find("MissMark"), nullptr);
}

}  // namespace
}  // namespace longshot::testing
