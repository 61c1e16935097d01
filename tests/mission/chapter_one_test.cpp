// The game's own chapter-one scene: missions 1, 2 and 3 entered through the loading scene and
// won through the controls, aiming by dragging the touch pad the way a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapter_one_game.h"
#include "mission/action_bullet.h"
#include "mission/impact_view.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "process_fields/main_menu_fields.h"

namespace longshot::testing {
namespace {

TEST(ChapterOneScene, MissionsOneToThreeAreWonThroughTheControls) {
    const std::vector<std::vector<std::string>> targets = {
        {"Levels/Mission1/Terrorist"},
        {"Levels/Mission2/Worker"},
        {"Levels/Mission3/Gunman1", "Levels/Mission3/Gunman2", "Levels/Mission3/Gunman3"}};
    for (int mission = 1; mission <= 3; ++mission) {
        ChapterOne game;
        game.enter(mission);
        for (const std::string& target : targets[mission - 1]) {
            ASSERT_TRUE(game.shoot(target)) << target;
            // Let the shot resolve and the rifle come back before the next one.
            game.harness().frames(150);
        }
        EXPECT_EQ(game.outcome(), "won") << "mission " << mission;
        EXPECT_EQ(game.harness().store().readInt(keys::missionSlot(mission + 1)), 1);
    }
}

TEST(ChapterOneScene, TheBriefingGoesAfterAFewSecondsOrAtTheFirstDrag) {
    ChapterOne waiting;
    waiting.enter(5);
    Scene& scene = waiting.harness().scene();
    EXPECT_TRUE(scene.find("Canvas/Briefing")->shown());
    waiting.harness().seconds(3.0);
    EXPECT_TRUE(scene.find("Canvas/Briefing")->shown());
    waiting.harness().seconds(3.0);
    EXPECT_FALSE(scene.find("Canvas/Briefing")->shown());

    ChapterOne dragging;
    dragging.enter(5);
    ASSERT_EQ(dragging.harness().gestures().drag("cam", {40, 0}, 3), "");
    dragging.harness().frames(20);
    EXPECT_FALSE(dragging.harness().scene().find("Canvas/Briefing")->shown());
}

// The HUD chip and the contract card carry the mission's own texts from the board, and the
// chip counts the targets down as they die (a single target shows as one, not as the ray
// caster's 0).
TEST(ChapterOneScene, TheObjectiveChipNamesTheMissionsObjectiveAndCountsItsTargetsDown) {
    auto labelText = [](ChapterOne& game, const std::string& path) {
        return game.harness().scene().find(path)->get<Label>()->text;
    };
    ChapterOne single;
    single.enter(5);
    EXPECT_EQ(labelText(single, "Canvas/Objective/Text"), "Eliminate The Running Pocket Picker");
    EXPECT_EQ(labelText(single, "Canvas/Briefing/Heading"), "POCKETPICKER");
    EXPECT_EQ(labelText(single, "Canvas/Objective/Left"), "TARGETS LEFT 1");

    ChapterOne three;
    three.enter(3);
    EXPECT_EQ(labelText(three, "Canvas/Objective/Left"), "TARGETS LEFT 3");
    ASSERT_TRUE(three.shoot("Levels/Mission3/Gunman1"));
    three.harness().frames(150);
    EXPECT_EQ(labelText(three, "Canvas/Objective/Left"), "TARGETS LEFT 2");
    for (const char* target : {"Levels/Mission3/Gunman2", "Levels/Mission3/Gunman3"}) {
        ASSERT_TRUE(three.shoot(target)) << target;
        three.harness().frames(150);
    }
    EXPECT_EQ(three.outcome(), "won");
    EXPECT_EQ(labelText(three, "Canvas/Objective/Left"), "TARGETS LEFT 0");
}

TEST(ChapterOneScene, HasTwentyOneMissionRootsAndAnUnscopedOverlayWhereTheBulletLooks) {
    ChapterOne game;
    game.enter(4);
    Scene& scene = game.harness().scene();
    EXPECT_EQ(scene.find("GameController")->get<General>()->levels.size(), 21u);
    EXPECT_EQ(scene.findWithTag("canvas")->child(2)->child(0),
              scene.find("Canvas/Overlays/NoScopePanel"));
    for (const char* tag :
         {"Player", "GPCamera", "MainCamera", "scopepoint", "bp", "target", "headshot"})
        EXPECT_NE(scene.findWithTag(tag), nullptr) << tag;
}

// The interface widget drawn over a screen point, leaving out the full-screen layers (the
// overlays and the damage vignette) that frame the whole view.
const Object* widgetOver(Harness& harness, glm::vec2 point) {
    const glm::vec2 screen = harness.ui().screenSize();
    for (const WidgetView& view : harness.ui().views()) {
        const glm::vec2 size = view.rect.size();
        const bool drawn = (view.image && view.image->color.a > 0) || view.label;
        if (drawn && view.alpha > 0.0f && size.x * size.y < 0.5f * screen.x * screen.y &&
            view.rect.contains(point))
            return view.object;
    }
    return nullptr;
}

// Follows the last shot of a mission from the bullet's launch to the impact view: the camera
// behind the bullet never stands inside a collider, and the impact camera stands near enough,
// in the open, with a clear line to the victim, who is not hidden under the interface.
TEST(ChapterOneScene, TheBulletCamerasStayInTheOpenAndTheImpactViewSeesTheFall) {
    const std::vector<std::pair<int, std::vector<std::string>>> shots = {
        {1, {"Levels/Mission1/Terrorist"}},
        {13, {"Levels/Mission13/Gunman1", "Levels/Mission13/Gunman2", "Levels/Mission13/Gunman3"}}};
    for (const auto& [mission, targets] : shots) {
        ChapterOne game;
        game.enter(mission);
        Harness& harness = game.harness();
        for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
            ASSERT_TRUE(game.shoot(targets[i])) << targets[i];
            harness.frames(150);
        }
        ASSERT_TRUE(game.shoot(targets.back())) << targets.back();
        for (int i = 0; i < 100 && !harness.scene().find("BulletRig"); ++i) harness.frames(1);
        ASSERT_NE(harness.scene().find("BulletRig"), nullptr) << "mission " << mission;
        PhysicsWorld& physics = *PhysicsWorld::of(harness.world());
        Object& bullet = *harness.scene().find("BulletRig/Bullet");
        Object& flightCamera = *harness.scene().find("BulletRig/Bullet/FlightCamera");
        Object& impactCamera = *harness.scene().find("BulletRig/ImpactCamera");
        for (int frame = 0; frame < 20000 && !impactCamera.shown(); ++frame) {
            harness.frames(1);
            if (impactCamera.shown()) break;
            // Neither the bullet nor its camera sinks into what it flies at.
            ASSERT_FALSE(isInsideCollider(harness.scene(), bullet.position(), 0.0f))
                << "mission " << mission << " frame " << frame;
            ASSERT_FALSE(isInsideCollider(harness.scene(), flightCamera.position(), 0.0f))
                << "mission " << mission << " frame " << frame;
        }
        ASSERT_TRUE(impactCamera.shown()) << "mission " << mission;
        const Object& hit = *Action_Bullet::hitGameObject;
        const Object& victim = impactSubject(hit);
        EXPECT_EQ(victim.name(), targets.back().substr(targets.back().rfind('/') + 1));
        const glm::vec3 eye = impactCamera.position();
        const float distance = glm::distance(eye, hit.position());
        EXPECT_GE(distance, kImpactViewRange.nearest - 0.01f) << "mission " << mission;
        EXPECT_LE(distance, kImpactViewRange.farthest + kImpactViewRange.clearance)
            << "mission " << mission;
        EXPECT_FALSE(isInsideCollider(harness.scene(), eye, 0.0f)) << "mission " << mission;
        EXPECT_TRUE(seesClearly(physics, eye, hit.position(), victim)) << "mission " << mission;
        const glm::vec3 feet = victim.position() + glm::vec3(0, 0.3f, 0);
        EXPECT_TRUE(seesClearly(physics, eye, feet, victim)) << "mission " << mission;

        harness.frames(1);  // the interface shown on contact is laid out
        const Camera& lens = *impactCamera.get<Camera>();
        const glm::vec3 head = victim.position() + glm::vec3(0, 1.8f, 0);
        for (const glm::vec3 point : {hit.position(), feet, head}) {
            const auto onScreen = lens.worldToScreenPoint(point, harness.ui().screenSize());
            ASSERT_TRUE(onScreen) << "mission " << mission;
            const Object* over = widgetOver(harness, glm::vec2(*onScreen));
            EXPECT_EQ(over, nullptr) << "mission " << mission << ": " << over->name();
        }
    }
}

}  // namespace
}  // namespace longshot::testing
