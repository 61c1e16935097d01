// The marks over the targets, for players who cannot tell the red cap by its colour: while the
// setting is on, one over each living target the view sees, standing over his head at the same
// size on the screen at every zoom; none over a protected person, a target who is dead, hidden,
// behind a wall or out of view, none while the bullet flies, and none with the setting off.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mission_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "progress/comfort_settings.h"

namespace longshot::testing {
namespace {

constexpr int kMarks = 3;  // the fixture's

// The screen rectangles of the marks shown now.
std::vector<ScreenRect> shownMarks(MissionWorld& mission) {
    std::vector<ScreenRect> rects;
    for (int n = 1; n <= kMarks; ++n) {
        const Object& mark = mission.object("TargetMarks/Mark" + std::to_string(n));
        if (!mark.shown()) continue;
        const std::optional<ScreenRect> rect = mission.ui().screenRectOf(mark);
        EXPECT_TRUE(rect) << mark.path();
        if (rect) rects.push_back(*rect);
    }
    return rects;
}

void marksOn(MissionWorld& mission) {
    storeChoice(mission.store(), ComfortSetting::TargetMarks, kTargetMarksOn);
}

struct MarkCase {
    const char* name;
    int mission;
    std::function<void(MissionWorld&)> then;
    std::size_t marks;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.name;
}

class TargetMarkCases : public ::testing::TestWithParam<MarkCase> {};

TEST_P(TargetMarkCases, MarkTheLivingTargetsInView) {
    MissionWorld mission;
    marksOn(mission);
    mission.play(GetParam().mission);
    mission.frames(2);
    GetParam().then(mission);
    mission.frames(2);
    EXPECT_EQ(shownMarks(mission).size(), GetParam().marks);
}

const MarkCase kMarkCases[] = {
    {"ThreeRiflemenInView", 3, [](MissionWorld&) {}, 3},
    {"TheSettingTurnedOff", 3,
     [](MissionWorld& m) { storeChoice(m.store(), ComfortSetting::TargetMarks, kTargetMarksOff); },
     0},
    // With three left, a shot at the one the crosshair rests on kills him outright.
    {"OneShotDead", 3,
     [](MissionWorld& m) {
         m.fire();
         m.gameSeconds(0.3);
         ASSERT_TRUE(m.character("Levels/Mission3/Rifleman1").dead);
     },
     2},
    {"OneHidden", 3, [](MissionWorld& m) { m.object("Levels/Mission3/Rifleman3").setShown(false); },
     2},
    {"TheViewTurnedToTheSky", 3, [](MissionWorld& m) { m.turn(0.0f, 40.0f); }, 0},
    {"SeenOverTheLowWall", 2, [](MissionWorld&) {}, 1},
    {"BehindTheWallRaised", 2,
     [](MissionWorld& m) {
         m.object("Levels/Mission2/Wall").setPosition({0.0f, 1.5f, 5.0f});
     },
     0},
    // The man who must not be harmed stands in the middle of the view.
    {"BesideAProtectedPerson", 5, [](MissionWorld&) {}, 1},
    {"WhileTheBulletFlies", 2,
     [](MissionWorld& m) {
         m.fire();
         for (int i = 0; i < 60 && m.countNamed("BulletRig") == 0; ++i) m.frames(1);
         ASSERT_EQ(m.countNamed("BulletRig"), 1u);
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(TargetMarks, TargetMarkCases, ::testing::ValuesIn(kMarkCases),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                             return std::string(info.param.name);
                         });

// Where the view shows the top of the target's head, on the interface's screen.
glm::vec2 headTopOnScreen(MissionWorld& mission) {
    const Object& head = mission.object("Levels/Mission2/Target/Head");
    const glm::vec3 top = head.position() + glm::vec3(0.0f, 0.15f, 0.0f);  // its radius
    const std::optional<glm::vec3> at =
        mission.player().Camera->worldToScreenPoint(top, mission.ui().screenSize());
    EXPECT_TRUE(at);
    return at ? glm::vec2(*at) : glm::vec2(0.0f);
}

TEST(TargetMarks, StandOverTheHeadAtOneSizeOnTheScreenAtEveryZoom) {
    MissionWorld mission;
    marksOn(mission);
    mission.play(2);
    mission.frames(2);
    std::vector<ScreenRect> marks = shownMarks(mission);
    ASSERT_EQ(marks.size(), 1u);
    const glm::vec2 size = marks[0].size();
    for (const float zoom : {30.0f, 5.0f}) {
        mission.zoom(zoom);
        mission.gameSeconds(1.0);  // the glide and the scope's delay
        EXPECT_EQ(mission.player().zoomed, zoom < 29.0f);
        marks = shownMarks(mission);
        ASSERT_EQ(marks.size(), 1u) << "at zoom " << zoom;
        const glm::vec2 head = headTopOnScreen(mission);
        EXPECT_NEAR(marks[0].centre().x, head.x, 1.0f) << "at zoom " << zoom;
        EXPECT_LT(marks[0].max.y, head.y) << "above his head, at zoom " << zoom;
        EXPECT_GT(marks[0].max.y, head.y - size.y) << "close over it, at zoom " << zoom;
        EXPECT_EQ(marks[0].size(), size) << "at zoom " << zoom;
    }
}

}  // namespace
}  // namespace longshot::testing
