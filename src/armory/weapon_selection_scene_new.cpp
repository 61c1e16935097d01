// The showroom's every-frame steps, its buttons and the inspection view's flight.
#include "armory/weapon_selection_scene_new.h"

#include "armory/showroom_guns.h"
#include "armory/weapon_selection_camera_rotate.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

// Drives the showroom from selectedGun and a few flags: buttons and triggers only set them, and
// onFrame turns them into what is seen. A press sets selectedGun and buttonPressed, after which
// the locks, the model and the strip follow on the next frames. The inspection view works the same
// way, with moveToFocused and moveToInitial choosing the direction of the camera flight and
// inspectBool switching the pivot's own turn. Ownership and balances are read from the
// ProgressStore on each frame, so nothing has to announce a change to them.
void showPopUp(const Ref<PopUp>& popUp) {
    if (popUp) popUp->show();
}

void hidePopUp(const Ref<PopUp>& popUp) {
    if (popUp) popUp->hide();
}

void moveObjectTowards(const Ref<Object>& moved, const Ref<Object>& goal, float maxDistance) {
    if (moved && goal)
        moved->setPosition(moveTowards(moved->position(), goal->position(), maxDistance));
}

}  // namespace

// The table starts at gun 2, so lock(4) is element 2. Null means that the number has no marker at
// all, as for gun 1, while a pointer to an empty Ref means that the marker was not assigned.
Ref<Object>* WeaponSelectionSceneNew::lock(int number) {
    Ref<Object>* locks[] = {&lock2, &lock3, &lock4, &lock5, &lock6};
    return number >= 2 && number <= 6 ? locks[number - 2] : nullptr;
}

const std::string* WeaponSelectionSceneNew::picture(int number) const {
    const std::string* pictures[] = {&gun2Img, &gun3Img, &gun4Img, &gun5Img, &gun6Img};
    return number >= 2 && number <= 6 ? pictures[number - 2] : nullptr;
}

bool WeaponSelectionSceneNew::owned(const ProgressStore& store, int number) const {
    // Gun 1 counts as owned without asking the store, which fits its having no lock marker and no
    // buy picture.
    return number == 1 || ownsRifle(store, number);
}

void WeaponSelectionSceneNew::onFrame() {
    flyCamera();
    // Without a store the locks, buttons and balances keep their last state, while the flight, the
    // model and the strip go on working.
    if (const ProgressStore* store = progressStoreOf(world())) {
        showLocks(*store);
        showBalance(*store);
    }
    showModel();
    glideStrip();
}

void WeaponSelectionSceneNew::flyCamera() {
    // Scaled by the frame time, so the flight is equally fast at different frame rates: at 60
    // frames a second a step is about 0.083 units.
    const float step = kFlightSpeed * static_cast<float>(frameTime());
    // The flag stays up after arrival. Further steps then have no distance left to cover and hold
    // the objects at their goals until the other flight is chosen.
    if (moveToFocused) {
        moveObjectTowards(gunsAndAmbiance, cameraFocusedPoint, step);
        moveObjectTowards(initialCamera, focusedCamera, step);
    }
    if (moveToInitial) {
        moveObjectTowards(gunsAndAmbiance, cameraInitailPoint, step);
        moveObjectTowards(initialCamera, initcameraPoint, step);
        // The way back also undoes the turn gathered in the inspection view. At 200 degrees per
        // second, going from 90 to 0 takes 0.45 s.
        if (cameraRotatePoint && initcameraPoint)
            cameraRotatePoint->setEulerAngles(
                moveTowards(cameraRotatePoint->eulerAngles(), initcameraPoint->localEulerAngles(),
                            kTurnBackSpeed * static_cast<float>(frameTime())));
    }
}

void WeaponSelectionSceneNew::showLocks(const ProgressStore& store) {
    if (!armory::showroomGun(selectedGun)) return;
    const bool isOwned = owned(store, selectedGun);
    // Only the selected gun's marker is refreshed; the other markers keep their state until their
    // gun is selected. For gun 1 lock() gives null and just the buttons are set.
    if (Ref<Object>* marker = lock(selectedGun)) longshot::setShown(*marker, !isOwned);
    longshot::setShown(equipButton, isOwned);
    longshot::setShown(upgradeButton, isOwned);
    longshot::setShown(BuyButton, !isOwned);
}

void WeaponSelectionSceneNew::showBalance(const ProgressStore& store) {
    setText(cash, std::to_string(balanceOf(store, Currency::kCash)));
    setText(gold, std::to_string(balanceOf(store, Currency::kGold)));
}

void WeaponSelectionSceneNew::showModel() {
    // The list counts from 0 and guns from 1, so gun 3 is element 2. At most one model is on, and
    // none is if selectedGun lies outside the list.
    for (std::size_t i = 0; i < guns.size(); ++i)
        longshot::setShown(guns[i], static_cast<int>(i) == selectedGun - 1);
}

void WeaponSelectionSceneNew::glideStrip() {
    const armory::ShowroomGun* gun = armory::showroomGun(selectedGun);
    if (!buttonPressed || !gun || !weaponScroll) return;
    // A full sweep from 0 to 1 takes 2 s at 0.5 units per second. The value is written only while
    // it differs from the goal.
    if (weaponScroll->value() != gun->stripPosition)
        weaponScroll->setValue(moveTowards(weaponScroll->value(), gun->stripPosition,
                                           kStripSpeed * static_cast<float>(frameTime())));
    // The exact comparison needs the last step to land on stripPosition itself. Lowering
    // buttonPressed then releases the strip, so that it is no longer driven towards the gun.
    if (weaponScroll->value() == gun->stripPosition) buttonPressed = false;
}

// Sets the selection and asks for a glide, but leaves the highlights alone; those are moved by
// pickGun. Pressing the gun already selected glides the strip back to it.
void WeaponSelectionSceneNew::pressGun(int number) {
    buttonPressed = true;
    selectedGun = number;
}

void WeaponSelectionSceneNew::pickGun(int number) {
    pressGun(number);
    for (std::size_t i = 0; i < selectedGunsImages.size(); ++i)
        longshot::setShown(selectedGunsImages[i], static_cast<int>(i) == number - 1);
}

void WeaponSelectionSceneNew::UpgradesButton() {
    showPopUp(upgradePanel);
    longshot::setShown(weaponsPanel, false);
}

void WeaponSelectionSceneNew::BackFromUpgrade() {
    hidePopUp(upgradePanel);
    longshot::setShown(weaponsPanel, true);
}

void WeaponSelectionSceneNew::AnimationButton() {
    // Both panels are hidden because the inspection view can be opened from either.
    // AnimationCloseFunction brings back only mainPanel.
    hidePopUp(mainPanel);
    hidePopUp(upgradePanel);
    longshot::setShown(animationCloseButton, true);
    longshot::setShown(animationButton, false);
    // The two flags are set as a pair here and in AnimationCloseFunction. With both up, flyCamera
    // would move the same objects towards two goals in one frame.
    moveToFocused = true;
    moveToInitial = false;
    WeaponSelectionCameraRotate::inspectBool = true;
}

void WeaponSelectionSceneNew::AnimationCloseFunction() {
    showPopUp(mainPanel);
    longshot::setShown(animationButton, true);
    moveToFocused = false;
    moveToInitial = true;
    // Stops the pivot's turn on fixed steps, which would otherwise go on during the flight back.
    WeaponSelectionCameraRotate::inspectBool = false;
}

void WeaponSelectionSceneNew::BuyButtonFunction() {
    const armory::ShowroomGun* gun = armory::showroomGun(selectedGun);
    // A gun without a buy title has no buy panel. The title also guards the picture below: a gun
    // with one must be numbered 2 to 6, because picture() gives null for other numbers and its
    // result is dereferenced unchecked.
    if (!gun || gun->buyTitle.empty()) return;
    showPopUp(buyPanel);
    if (buyImage) buyImage->sprite = *picture(gun->number);
    setText(cashPrice, armory::kShowroomPrice);
    setText(goldPrice, armory::kShowroomPrice);
    setText(BuyTitleText, gun->buyTitle);
}

void WeaponSelectionSceneNew::BackToMain() {
    world().loadScene(SceneId::byIndex(0));
}

void WeaponSelectionSceneNew::EquipButton() {
    ProgressStore* store = progressStoreOf(world());
    // Checks ownership itself, so a press changes nothing for a gun that is not owned, whatever
    // the button shows. The 0 in kGunNum goes with equipRifle, as in the rifle shop.
    if (!store || !armory::showroomGun(selectedGun) || !owned(*store, selectedGun)) return;
    equipRifle(*store, selectedGun);
    store->writeInt(keys::kGunNum, 0);
}

Routine WeaponSelectionSceneNew::FocusedCameraToBeActive() {
    // In this second a flight covers up to 5 units at kFlightSpeed. A longer one would still be
    // under way when the cameras are swapped.
    co_await seconds(1.0);
    longshot::setShown(initialCamera, false);
    longshot::setShown(focusedCamera, true);
}

void WeaponSelectionSceneNew::describe(ClassTable<WeaponSelectionSceneNew>& t) {
    t.field("cash", &WeaponSelectionSceneNew::cash);
    t.field("gold", &WeaponSelectionSceneNew::gold);
    t.field("guns", &WeaponSelectionSceneNew::guns);
    t.field("selectedGunsImages", &WeaponSelectionSceneNew::selectedGunsImages);
    t.field("weaponsPanel", &WeaponSelectionSceneNew::weaponsPanel);
    t.field("upgradesPanel", &WeaponSelectionSceneNew::upgradesPanel);
    t.field("selectedGun", &WeaponSelectionSceneNew::selectedGun);
    t.field("weaponScroll", &WeaponSelectionSceneNew::weaponScroll);
    t.field("buttonPressed", &WeaponSelectionSceneNew::buttonPressed);
    t.field("upgradePanel", &WeaponSelectionSceneNew::upgradePanel);
    t.field("mainPanel", &WeaponSelectionSceneNew::mainPanel);
    t.field("animationCloseButton", &WeaponSelectionSceneNew::animationCloseButton);
    t.field("animationButton", &WeaponSelectionSceneNew::animationButton);
    t.field("cameraInitailPoint", &WeaponSelectionSceneNew::cameraInitailPoint);
    t.field("cameraFocusedPoint", &WeaponSelectionSceneNew::cameraFocusedPoint);
    t.field("gunsAndAmbiance", &WeaponSelectionSceneNew::gunsAndAmbiance);
    t.field("initialCamera", &WeaponSelectionSceneNew::initialCamera);
    t.field("focusedCamera", &WeaponSelectionSceneNew::focusedCamera);
    t.field("initcameraPoint", &WeaponSelectionSceneNew::initcameraPoint);
    t.field("lock2", &WeaponSelectionSceneNew::lock2);
    t.field("lock3", &WeaponSelectionSceneNew::lock3);
    t.field("lock4", &WeaponSelectionSceneNew::lock4);
    t.field("lock5", &WeaponSelectionSceneNew::lock5);
    t.field("lock6", &WeaponSelectionSceneNew::lock6);
    t.field("equipButton", &WeaponSelectionSceneNew::equipButton);
    t.field("upgradeButton", &WeaponSelectionSceneNew::upgradeButton);
    t.field("BuyButton", &WeaponSelectionSceneNew::BuyButton);
    t.field("gun2Img", &WeaponSelectionSceneNew::gun2Img);
    t.field("gun3Img", &WeaponSelectionSceneNew::gun3Img);
    t.field("gun4Img", &WeaponSelectionSceneNew::gun4Img);
    t.field("gun5Img", &WeaponSelectionSceneNew::gun5Img);
    t.field("gun6Img", &WeaponSelectionSceneNew::gun6Img);
    t.field("buyImage", &WeaponSelectionSceneNew::buyImage);
    t.field("cashPrice", &WeaponSelectionSceneNew::cashPrice);
    t.field("goldPrice", &WeaponSelectionSceneNew::goldPrice);
    t.field("BuyTitleText", &WeaponSelectionSceneNew::BuyTitleText);
    t.field("buyPanel", &WeaponSelectionSceneNew::buyPanel);
    t.field("moveToFocused", &WeaponSelectionSceneNew::moveToFocused);
    t.field("moveToInitial", &WeaponSelectionSceneNew::moveToInitial);
    t.field("cameraRotatePoint", &WeaponSelectionSceneNew::cameraRotatePoint);
    t.operation("Gun1Button", &WeaponSelectionSceneNew::Gun1Button);
    t.operation("Gun2Button", &WeaponSelectionSceneNew::Gun2Button);
    t.operation("Gun3Button", &WeaponSelectionSceneNew::Gun3Button);
    t.operation("Gun4Button", &WeaponSelectionSceneNew::Gun4Button);
    t.operation("Gun5Button", &WeaponSelectionSceneNew::Gun5Button);
    t.operation("Gun6Button", &WeaponSelectionSceneNew::Gun6Button);
    t.operation("UpgradesButton", &WeaponSelectionSceneNew::UpgradesButton);
    t.operation("BackFromUpgrade", &WeaponSelectionSceneNew::BackFromUpgrade);
    t.operation("AnimationButton", &WeaponSelectionSceneNew::AnimationButton);
    t.operation("AnimationCloseFunction", &WeaponSelectionSceneNew::AnimationCloseFunction);
    t.operation("BuyButtonFunction", &WeaponSelectionSceneNew::BuyButtonFunction);
    t.operation("BackToMain", &WeaponSelectionSceneNew::BackToMain);
    t.operation("EquipButton", &WeaponSelectionSceneNew::EquipButton);
    // Registered under the routine's name but bound to startFocusedCamera, because the routine has
    // to be handed to start() to run.
    t.operation("FocusedCameraToBeActive", &WeaponSelectionSceneNew::startFocusedCamera);
}

}  // namespace longshot
