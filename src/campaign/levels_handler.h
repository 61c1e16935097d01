// The region level board: shows the selected region's title, backdrop and the selected level's
// texts, rewards, requirements and lock icons, and starts the level after checking the
// player's experience level, energy and rifle tier. The train yard's locks are shown every
// frame; the ship's and the destroyed city's (the start button, the lock picture and the level
// icons, by their own unlock keys) when the scene starts and whenever the selected level
// changes, so that a locked level never starts.
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"
#include "progress/campaign_rules.h"

namespace longshot {

class ProgressStore;

class LevelsHandler : public Behaviour {
public:
    static constexpr int kLoadingScene = 1;
    static constexpr int kMainMenuScene = 0;

    // Process-wide: the selected level, 0 in a new process (none selected).
    static inline int levelNumber = 0;

    // The weapon tier the start button asks for: by level number in every region, 1 for
    // levels up to 5, 2 for 6 to 10, 3 for 11 to 15; 0 above 15.
    static int tierOfLevel(int level);

    Ref<Object> area69, city, desert, zombified;  // the backdrops of regions 1..4
    Ref<Label> numberOfLevels;
    Ref<Label> missionText, descriptionText, mainObjective;
    Ref<Label> cashReward, goldReward, energyRequired, xpRequired, weaponRequired;
    Ref<Label> regionTitleText;
    Ref<Object> loadingImage;
    int energyToDeduct = 0;
    int xpLevelRequired = 0;
    int gunsLevelRequired = 0;
    Ref<Object> errorPanel;
    Ref<Label> errorText;
    Ref<Object> loadingPanel;
    Ref<Button> nextButton;
    Ref<Object> lockedImage;
    // The train yard's level icons: element i belongs to level i + 1.
    std::vector<Ref<Object>> region1Selected, region1Unlocked, region1Locked;
    bool lulKam = false;
    Ref<Object> inAppPanel, getEnergyPanel;
    float progress = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    // The level buttons: LevelN selects level N of the current region.
    template <int N>
    void LevelFunc() {
        SelectLevel(N);
    }
    void LevelNextButton();
    void LevelPreviousButton();
    void NextButton();
    void backbutton();
    void CloseError();
    void InAppButton();
    void CloseInappButton();
    void GetEnergyButton();
    void CloseGetEnergyButton();

    static void describe(ClassTable<LevelsHandler>& t);

private:
    void SelectLevel(int button);
    void ApplySelectedLevel();
    void RegionHandler();
    void TrainYardDescriptionAndOtherStuffHandler();
    void ShipDescriptionAndOtherStuffHandler();
    void DestroyedCityDescriptionAndOtherStuffHandler();
    void StartingPrefsfunction();
    void LockPrefsForTrainStation();
    void LockPrefsForDestroyedCity();
    void LockPrefsForShip();
    // The ship's or the destroyed city's lock rule and level icons, for the level just selected.
    void ApplyLockRule();
    void ShowRegionIcons(const Campaign& campaign);
    Routine LoadAsync(int index);

    void ApplyLevelOf(Region region);
    void ShowError(const char* text);
    int selectedRegion() const;
    // The region the board shows; none for a "selectedregion" outside 1..4.
    const Campaign* region() const;
};

}  // namespace longshot
