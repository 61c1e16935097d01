// The first mission's tutorial: its hints in order, the aim step that waits for the crosshair
// after the zoom, the callbacks that may come at any time, and no effect in other missions.
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "characters/tutorial_script.h"

namespace longshot::testing {
namespace {

// A tutorial root with its four hints; only the drag hint shows at first, as the scene has it.
class TutorialTest : public ::testing::Test {
protected:
    void build(int mission) {
        w = std::make_unique<CharacterWorld>(mission);
        Scene& scene = w->world.scene();
        Object& root = scene.createObject("Tutorial");
        root.setShown(false);  // the scene start shows it
        Object& dragging = scene.createObject("Drag", &root);
        Object& zoom = scene.createObject("Zoom", &root);
        Object& aim = scene.createObject("Aim", &root);
        Object& shoot = scene.createObject("Shoot", &root);
        for (Object* hint : {&zoom, &aim, &shoot}) hint->setShown(false);
        TutorialScript::aimed = 3;  // left over from another scene
        tutorial = &scene.createObject("TutorialController").add<TutorialScript>();
        tutorial->tutorial = &root;
        tutorial->draggingUi = &dragging;
        tutorial->zoomUi = &zoom;
        tutorial->AimUi = &aim;
        tutorial->shootUi = &shoot;
        w->frames(1);
    }

    // Which hints show, as "drag zoom aim shoot" flags; "-" when the tutorial is hidden.
    std::string showing() const {
        if (!tutorial->tutorial->shown()) return "-";
        std::string hints;
        for (const Ref<Object>* hint :
             {&tutorial->draggingUi, &tutorial->zoomUi, &tutorial->AimUi, &tutorial->shootUi})
            hints += (*hint)->shown() ? '1' : '0';
        return hints;
    }

    std::unique_ptr<CharacterWorld> w;
    TutorialScript* tutorial = nullptr;
};

TEST_F(TutorialTest, HintsFollowOneAnotherAndTheZoomStepWaitsForANewAim) {
    build(1);
    EXPECT_EQ(showing(), "1000");
    EXPECT_EQ(TutorialScript::aimed, 0);

    tutorial->DraggingStop();
    EXPECT_EQ(showing(), "0100");
    // The player rests the crosshair on the target before he has zoomed.
    TutorialScript::aimed = TutorialScript::kOnTarget;
    w->frames(1);
    EXPECT_EQ(showing(), "0100");

    tutorial->ZoomingStop();
    w->seconds(0.2);
    EXPECT_EQ(showing(), "0100");
    w->seconds(0.1);
    EXPECT_EQ(showing(), "0010");
    EXPECT_EQ(TutorialScript::aimed, TutorialScript::kZoomDone);
    // The earlier aim does not count: nothing moves until he aims again.
    w->seconds(2);
    EXPECT_EQ(showing(), "0010");

    TutorialScript::aimed = TutorialScript::kOnTarget;
    w->seconds(0.9);
    EXPECT_EQ(showing(), "0010");
    w->seconds(0.2);
    EXPECT_EQ(showing(), "0001");

    tutorial->ShootingStop();
    EXPECT_EQ(showing(), "-");
}

TEST_F(TutorialTest, CallbacksOutOfTurnInTheFirstMission) {
    build(1);
    // Zooming before the zoom hint shows does nothing.
    tutorial->ZoomingStop();
    w->seconds(0.5);
    EXPECT_EQ(showing(), "1000");
    EXPECT_EQ(TutorialScript::aimed, 0);

    // Dragging again after the zoom hint has gone brings it back beside the aim hint.
    tutorial->DraggingStop();
    tutorial->ZoomingStop();
    w->seconds(0.5);
    EXPECT_EQ(showing(), "0010");
    tutorial->DraggingStop();
    EXPECT_EQ(showing(), "0110");

    // Firing at any time ends the tutorial.
    tutorial->ShootingStop();
    EXPECT_EQ(showing(), "-");
}

TEST_F(TutorialTest, TheAimStepHappensOnceAScene) {
    build(1);
    tutorial->DraggingStop();
    tutorial->ZoomingStop();
    w->seconds(0.5);
    TutorialScript::aimed = TutorialScript::kOnTarget;
    w->seconds(1.1);
    EXPECT_EQ(showing(), "0001");
    EXPECT_TRUE(tutorial->aimHintStarted);
    // A second zoom shows the aim hint again, but aiming no longer moves on to the shoot hint.
    tutorial->DraggingStop();
    tutorial->ZoomingStop();
    w->seconds(0.5);
    TutorialScript::aimed = TutorialScript::kOnTarget;
    w->seconds(2);
    EXPECT_EQ(showing(), "0011");
}

TEST_F(TutorialTest, OtherMissionsShowTheTutorialButItNeverMoves) {
    build(2);
    EXPECT_EQ(showing(), "1000");
    EXPECT_EQ(TutorialScript::aimed, 0);
    tutorial->DraggingStop();
    tutorial->ZoomingStop();
    w->seconds(0.5);
    EXPECT_EQ(showing(), "1000");
    // Even with the aim hint up and the crosshair on a target.
    tutorial->AimUi->setShown(true);
    TutorialScript::aimed = TutorialScript::kOnTarget;
    w->seconds(1.5);
    EXPECT_EQ(showing(), "1010");
    tutorial->ShootingStop();
    EXPECT_EQ(showing(), "1010");
}

}  // namespace
}  // namespace longshot::testing
