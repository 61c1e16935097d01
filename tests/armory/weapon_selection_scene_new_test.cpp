// The showroom through its buttons and its picker volume: the strip's glide to the selected
// gun, the locks and buttons of bought and unbought guns, the trigger pick and its highlight,
// equipping, the buy panel, and the inspection view's flight and turn.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "armory/weapon_selection_camera_rotate.h"
#include "armory/weapon_selection_scene_new.h"
#include "armory_fixture.h"
#include "armory_paths.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"

namespace longshot::testing {
namespace {

using namespace showroom;

class Showroom : public ::testing::Test {
protected:
    void SetUp() override {
        WeaponSelectionCameraRotate::inspectBool = true;  // left on by an earlier scene
        world_.open("barracks");
    }

    WeaponSelectionSceneNew& screen() { return world_.component<WeaponSelectionSceneNew>(kScript); }
    ScrollBar& strip() { return world_.component<ScrollBar>(kScroll); }
    // Holds an object with this name inside the picker volume until its contact is reported.
    void touchPicker(const std::string& name) {
        Object& thing = world_.harness().scene().createObject(name);
        thing.add<BoxCollider>().setSize(glm::vec3(0.2f));
        thing.setPosition(world_.object(kPicker).position());
        world_.frames(2);
        world_.harness().scene().destroy(thing);
        world_.frames(1);
    }

    ArmoryWorld world_;
};

TEST_F(Showroom, StartsOnGunOneLitAndOwned) {
    EXPECT_EQ(screen().selectedGun, 1);
    EXPECT_FALSE(WeaponSelectionCameraRotate::inspectBool);
    EXPECT_TRUE(world_.shown(model(1)));
    EXPECT_FALSE(world_.shown(model(2)));
    EXPECT_TRUE(world_.shown(highlight(1)));
    EXPECT_TRUE(world_.shown(kEquip));
    EXPECT_TRUE(world_.shown(kUpgrade));
    EXPECT_FALSE(world_.shown(kBuy));
}

TEST_F(Showroom, TheStripGlidesToTheSelectedGunAndStopsThere) {
    strip().setValue(0.174f);  // dragged to gun 5, so that gun 6's button is in view
    world_.frames(1);
    world_.tap(gunButton(6));
    EXPECT_TRUE(screen().buttonPressed);
    world_.seconds(2.0);
    EXPECT_EQ(strip().value(), 0.0f);
    EXPECT_FALSE(screen().buttonPressed);
    // The gun already at its position: the glide ends on the next frame without a move.
    screen().Gun6Button();
    world_.frames(1);
    EXPECT_FALSE(screen().buttonPressed);
    EXPECT_EQ(strip().value(), 0.0f);
    strip().setValue(0.174f);
    world_.frames(1);
    world_.tap(gunButton(4));
    world_.seconds(1.0);
    EXPECT_FLOAT_EQ(strip().value(), 0.342f);
    EXPECT_TRUE(world_.shown(model(4)));
    EXPECT_FALSE(world_.shown(model(6)));
}

TEST_F(Showroom, BoughtGunsAreUnlockedAndTheOthersOfferTheBuyPanel) {
    world_.store(keys::rifleBought(4), 1);
    // The picker volume's contact with the shown gun comes a fixed step after the press.
    screen().Gun4Button();
    world_.frames(3);
    EXPECT_FALSE(world_.shown(lockOf(4)));
    EXPECT_TRUE(world_.shown(kEquip));
    EXPECT_TRUE(world_.shown(kUpgrade));
    EXPECT_FALSE(world_.shown(kBuy));

    screen().Gun5Button();
    world_.frames(3);
    EXPECT_TRUE(world_.shown(lockOf(5)));
    EXPECT_FALSE(world_.shown(kEquip));
    EXPECT_FALSE(world_.shown(kUpgrade));
    world_.tap(kBuy);
    EXPECT_TRUE(world_.shown(kBuyPanel));
    EXPECT_EQ(world_.component<Label>(kBuyTitle).text, "DMR500");
    EXPECT_EQ(world_.component<Label>("Canvas/BuyPanel/Card/CashPrice/Text").text, "100");
    EXPECT_EQ(world_.stored(keys::rifleBought(5)), 0);  // the panel buys nothing
}

TEST_F(Showroom, ThePickerSelectsTheGunItTouchesAndLightsIt) {
    screen().Gun3Button();
    world_.frames(3);  // gun 3's model comes up in the picker volume
    EXPECT_TRUE(world_.shown(highlight(3)));
    EXPECT_FALSE(world_.shown(highlight(1)));
    // "Dummy" picks gun 1 as its own trigger object does.
    touchPicker("Dummy");
    EXPECT_EQ(screen().selectedGun, 1);
    EXPECT_TRUE(screen().buttonPressed);
    EXPECT_TRUE(world_.shown(highlight(1)));
    EXPECT_FALSE(world_.shown(highlight(3)));
    touchPicker("Dsr50_Unselected");
    EXPECT_EQ(screen().selectedGun, 6);
    touchPicker("Xm109_Unselected");
    EXPECT_EQ(screen().selectedGun, 1);
    // Another name picks nothing.
    touchPicker("Crate");
    EXPECT_EQ(screen().selectedGun, 1);
}

TEST_F(Showroom, TheEquipButtonEquipsAnOwnedGun) {
    world_.store(keys::kGunNum, 5);
    screen().Gun2Button();
    screen().EquipButton();
    EXPECT_EQ(world_.stored(keys::kInGameSniper), 0);
    world_.store(keys::rifleBought(2), 1);
    world_.frames(1);
    world_.tap(kEquip);
    EXPECT_EQ(world_.stored(keys::kInGameSniper), 2);
    EXPECT_EQ(world_.stored(keys::kGunNum), 0);
}

TEST_F(Showroom, TheInspectionViewFliesInTurnsWithTheDragAndFliesBack) {
    Object& camera = world_.object(kCamera);
    Object& pivot = world_.object(kPivot);
    const glm::vec3 rest = camera.position();
    world_.tap(kInspect);
    EXPECT_TRUE(WeaponSelectionCameraRotate::inspectBool);
    EXPECT_TRUE(world_.shown(kInspectDone));
    EXPECT_FALSE(world_.shown(kInspect));
    world_.seconds(1.0);
    EXPECT_FALSE(world_.shown(kMainPanel));
    EXPECT_LT(glm::distance(camera.position(), world_.object(kFocusedCamera).position()), 1e-3f);
    // Left alone it turns 0.1 degree every fixed step: 50 steps a second.
    const float before = pivot.localEulerAngles().y;
    world_.seconds(1.0);
    const float turned = std::remainder(pivot.localEulerAngles().y - before, 360.0f);
    EXPECT_NEAR(turned, 5.0f, 0.25f);
    // A drag on the "rot" control adds its axis.
    const float beforeDrag = pivot.localEulerAngles().y;
    ASSERT_EQ(world_.harness().gestures().drag("rot", {200.0f, 0.0f}, 10), "");
    const float dragged = std::remainder(pivot.localEulerAngles().y - beforeDrag, 360.0f);
    EXPECT_GT(dragged, 20.0f);

    world_.tap(kInspectDone);
    EXPECT_FALSE(WeaponSelectionCameraRotate::inspectBool);
    world_.seconds(2.0);
    EXPECT_LT(glm::distance(camera.position(), world_.object(kRestPoint).position()), 1e-3f);
    EXPECT_NEAR(std::remainder(pivot.eulerAngles().y, 360.0f), 0.0f, 1e-2f);
    EXPECT_TRUE(world_.shown(kMainPanel));
    EXPECT_TRUE(world_.shown(kInspect));
    (void)rest;
}

// The showroom's panels are pop-ups themselves: the back key steps back through them with
// their own back buttons, and never hides the showroom's main panel on its own.
TEST_F(Showroom, TheBackKeyStepsBackFromInspectionAndUpgradesThenLeaves) {
    auto back = [this] {
        world_.harness().input().pressKey(Key::Escape);
        world_.seconds(2.0);
    };
    world_.tap(kInspect);
    world_.seconds(1.0);  // the camera flies in and the main panel steps aside
    ASSERT_TRUE(WeaponSelectionCameraRotate::inspectBool);
    back();
    EXPECT_FALSE(WeaponSelectionCameraRotate::inspectBool);
    EXPECT_TRUE(world_.shown(kMainPanel));

    world_.tap(kUpgrade);
    world_.seconds(1.0);
    ASSERT_TRUE(world_.shown(kUpgradePanel));
    back();
    EXPECT_FALSE(world_.shown(kUpgradePanel));
    EXPECT_TRUE(world_.shown(kMainPanel));
    EXPECT_EQ(world_.harness().scene().name(), "barracks");

    back();
    EXPECT_EQ(world_.harness().scene().buildIndex(), 0);
}

TEST_F(Showroom, TheBackButtonLeavesForTheMainMenu) {
    world_.tap("Canvas/MainPanel/TopBar/Back");
    world_.frames(1);
    EXPECT_EQ(world_.harness().scene().buildIndex(), 0);
}

}  // namespace
}  // namespace longshot::testing
