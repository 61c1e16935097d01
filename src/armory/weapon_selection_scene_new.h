// The showroom: six guns standing in a lit room, a gun strip and six gun buttons that select
// one, its highlight, the camera flight into the inspection view and back, the buy panel and
// the way into the upgrade screen.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class ProgressStore;

class WeaponSelectionSceneNew : public Behaviour {
public:
    static constexpr float kFlightSpeed = 5.0f;      // units per second
    static constexpr float kTurnBackSpeed = 200.0f;  // degrees per second
    static constexpr float kStripSpeed = 0.5f;       // scroll units per second

    Ref<Label> cash;
    Ref<Label> gold;
    std::vector<Ref<Object>> guns;                // element n - 1 is gun n
    std::vector<Ref<Object>> selectedGunsImages;  // highlights, element n - 1 is gun n
    Ref<Object> weaponsPanel;
    Ref<Object> upgradesPanel;
    int selectedGun = 1;
    Ref<ScrollBar> weaponScroll;
    bool buttonPressed = false;
    Ref<PopUp> upgradePanel;
    Ref<PopUp> mainPanel;
    Ref<Object> animationCloseButton;
    Ref<Object> animationButton;
    Ref<Object> cameraInitailPoint;
    Ref<Object> cameraFocusedPoint;
    Ref<Object> gunsAndAmbiance;
    Ref<Object> initialCamera;
    Ref<Object> focusedCamera;
    Ref<Object> initcameraPoint;
    Ref<Object> lock2, lock3, lock4, lock5, lock6;
    Ref<Object> equipButton;
    Ref<Object> upgradeButton;
    Ref<Object> BuyButton;
    std::string gun2Img, gun3Img, gun4Img, gun5Img, gun6Img;  // buy panel pictures
    Ref<Image> buyImage;
    Ref<Label> cashPrice;
    Ref<Label> goldPrice;
    Ref<Label> BuyTitleText;
    Ref<PopUp> buyPanel;
    bool moveToFocused = false;
    bool moveToInitial = false;
    Ref<Object> cameraRotatePoint;

    void onFrame() override;

    void Gun1Button() { pressGun(1); }
    void Gun2Button() { pressGun(2); }
    void Gun3Button() { pressGun(3); }
    void Gun4Button() { pressGun(4); }
    void Gun5Button() { pressGun(5); }
    void Gun6Button() { pressGun(6); }
    void UpgradesButton();
    void BackFromUpgrade();
    void AnimationButton();
    void AnimationCloseFunction();
    void BuyButtonFunction();
    void BackToMain();
    // Equips the selected gun when it is owned: the rifle of that number goes into the mission.
    void EquipButton();
    // Starts the routine that swaps the resting camera for the focused one after 1 s.
    void startFocusedCamera() { start(FocusedCameraToBeActive()); }

    // A trigger touched gun `number`: it is selected, the strip glides to it, it is lit.
    void pickGun(int number);

    static void describe(ClassTable<WeaponSelectionSceneNew>& t);

private:
    void pressGun(int number);
    void flyCamera();
    void showLocks(const ProgressStore& store);
    void showBalance(const ProgressStore& store);
    void showModel();
    void glideStrip();
    bool owned(const ProgressStore& store, int number) const;
    Ref<Object>* lock(int number);
    const std::string* picture(int number) const;

    Routine FocusedCameraToBeActive();
};

}  // namespace longshot
