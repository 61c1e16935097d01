// The region level board.
#include "campaign/levels_handler.h"

#include <string>
#include <utility>

#include "campaign/screen_loading.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kTrainYardLevels = 15;
constexpr int kShipLevels = 10;
constexpr std::string_view kBoardScene = "Station";
constexpr const char* kShortMessage =
    "YOUR <color=orange>EXPERIENCE LEVEL</color> IS NOT HIGH ENOUGH OR YOUR <color=orange>LOW ON "
    "ENERGY</color> TO START THIS MISSION !!!";
constexpr const char* kTierMessages[] = {
    "YOU MUST SELECT <color=orange>TIER 1 WEAPON</color> TO PLAY THIS MISSION !!!",
    "YOU MUST SELECT <color=orange>TIER 2 WEAPON</color> TO PLAY THIS MISSION !!!",
    "YOU MUST SELECT <color=orange>TIER 3 WEAPON</color> TO PLAY THIS MISSION !!!"};
constexpr const char* kComingSoon = "COMING SOON";

Ref<Object> element(const std::vector<Ref<Object>>& icons, int index) {
    return index < static_cast<int>(icons.size()) ? icons[index] : Ref<Object>{};
}

template <int... Index>
void describeLevelButtons(ClassTable<LevelsHandler>& t, std::integer_sequence<int, Index...>) {
    (t.operation("Level" + std::to_string(Index + 1) + "Func",
                 &LevelsHandler::LevelFunc<Index + 1>),
     ...);
}

}  // namespace

int LevelsHandler::tierOfLevel(int level) {
    if (level <= 5) return 1;
    if (level <= 10) return 2;
    if (level <= 15) return 3;
    return 0;
}

int LevelsHandler::selectedRegion() const {
    const ProgressStore* progress = progressStoreOf(world());
    return progress ? progress->readInt(keys::kSelectedRegion) : 0;
}

void LevelsHandler::onSceneStart() {
    lulKam = false;
    // A won train-yard level offers the next one by moving the level last started one on.
    if (ProgressStore* progress = progressStoreOf(world()); progress && selectedRegion() == 1) {
        const int offered = progress->readInt(keys::kLevelNumber);
        if (offered == levelNumber + 1 && offered <= kTrainYardLevels) levelNumber = offered;
    }
    switch (selectedRegion()) {
        case 1:
            TrainYardDescriptionAndOtherStuffHandler();
            break;
        case 2:
            ShipDescriptionAndOtherStuffHandler();
            LockPrefsForShip();
            break;
        case 3:
            LockPrefsForDestroyedCity();
            break;
        default:
            break;
    }
    RegionHandler();
    StartingPrefsfunction();
}

void LevelsHandler::onFrame() {
    if (ProgressStore* progress = progressStoreOf(world())) {
        if (levelNumber <= 5)
            progress->writeInt(keys::kInGameSniper, 1);
        else if (levelNumber <= 10 && progress->readInt(keys::rifleBought(2)) == 1)
            progress->writeInt(keys::kInGameSniper, 2);
        else if (levelNumber >= 11 && progress->readInt(keys::rifleBought(3)) == 1)
            progress->writeInt(keys::kInGameSniper, 3);
    }
    if (scene().name() == kBoardScene && !lulKam) {
        TrainYardDescriptionAndOtherStuffHandler();
        lulKam = true;
    }
    if (selectedRegion() == 1) LockPrefsForTrainStation();
    spinLoadingImage(loadingImage);
}

void LevelsHandler::RegionHandler() {
    const int region = selectedRegion();
    if (region < 1 || region > 4) return;
    setText(regionTitleText, regionTitle(region));
    const Ref<Object>* backdrops[] = {&area69, &city, &desert, &zombified};
    for (int i = 0; i < 4; ++i) setShown(*backdrops[i], i + 1 == region);
}

void LevelsHandler::ApplyLevelOf(Region region) {
    if (selectedRegion() != static_cast<int>(region)) return;
    const std::span<const RegionLevel> levels = regionLevels(static_cast<int>(region));
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) return;
    const RegionLevel& level = levels[levelNumber - 1];
    setText(numberOfLevels, level.numberOfLevels);
    setText(missionText, level.missionText);
    setText(descriptionText, level.descriptionText);
    setText(mainObjective, level.mainObjective);
    setText(cashReward, level.cashReward);
    setText(goldReward, level.goldReward);
    setText(energyRequired, level.energyRequired);
    setText(xpRequired, level.xpRequired);
    setText(weaponRequired, level.weaponRequired);
    energyToDeduct = level.energyToDeduct;
    xpLevelRequired = level.xpLevelRequired;
    gunsLevelRequired = level.gunsLevelRequired;
}

void LevelsHandler::TrainYardDescriptionAndOtherStuffHandler() {
    ApplyLevelOf(Region::kTrainYard);
}
void LevelsHandler::ShipDescriptionAndOtherStuffHandler() {
    ApplyLevelOf(Region::kShip);
}
void LevelsHandler::DestroyedCityDescriptionAndOtherStuffHandler() {
    ApplyLevelOf(Region::kDestroyedCity);
}

void LevelsHandler::ApplySelectedLevel() {
    TrainYardDescriptionAndOtherStuffHandler();
    ShipDescriptionAndOtherStuffHandler();
    DestroyedCityDescriptionAndOtherStuffHandler();
}

void LevelsHandler::StartingPrefsfunction() {
    ProgressStore* progress = progressStoreOf(world());
    for (int level = 2; level <= kTrainYardLevels; ++level)
        if (!progress || progress->readInt(keys::trainyardLevel(level)) != 1)
            setShown(element(region1Locked, level - 1), true);
}

void LevelsHandler::LockPrefsForTrainStation() {
    ProgressStore* progress = progressStoreOf(world());
    for (int level = 1; level <= kTrainYardLevels; ++level) {
        const int i = level - 1;
        const bool unlocked =
            level == 1 || (progress && progress->readInt(keys::trainyardLevel(level)) == 1);
        const bool selected = level == levelNumber;
        if (unlocked && selected) {
            setShown(element(region1Locked, i), false);
            setShown(element(region1Unlocked, i), false);
            setShown(element(region1Selected, i), true);
            if (nextButton) nextButton->setEnabled(true);
            setShown(lockedImage, false);
        } else if (unlocked) {
            setShown(element(region1Locked, i), false);
            setShown(element(region1Selected, i), false);
            setShown(element(region1Unlocked, i), true);
        } else if (selected) {
            if (nextButton) nextButton->setEnabled(false);
            setShown(lockedImage, true);
            setShown(element(region1Locked, i), true);
            setShown(element(region1Unlocked, i), false);
            setShown(element(region1Selected, i), false);
        }
    }
}

namespace {

// The start button and the lock picture of a region whose level L from 2 is unlocked by the
// key `prefix` followed by L.
void applyLevelLock(const ProgressStore* progress, std::string_view prefix, int lastLevel,
                    int level, const Ref<Button>& start, const Ref<Object>& lockedImage) {
    if (level == 1) {
        if (start) start->setEnabled(true);
        setShown(lockedImage, false);
    } else if (level >= 2 && level <= lastLevel) {
        const bool unlocked = progress && progress->readInt(keys::numberedKey(prefix, level)) == 1;
        if (unlocked && start) start->setEnabled(true);
        if (!unlocked) setShown(lockedImage, true);
    }
}

}  // namespace

void LevelsHandler::LockPrefsForDestroyedCity() {
    applyLevelLock(progressStoreOf(world()), keys::kZombieLevelPrefix,
                   static_cast<int>(regionLevels(3).size()), levelNumber, nextButton, lockedImage);
}

void LevelsHandler::LockPrefsForShip() {
    applyLevelLock(progressStoreOf(world()), keys::kShipLevelPrefix, kShipLevels, levelNumber,
                   nextButton, lockedImage);
}

void LevelsHandler::SelectLevel(int button) {
    const int region = selectedRegion();
    if (region == static_cast<int>(Region::kDestroyedCity) && button >= 10) return;
    levelNumber =
        region == static_cast<int>(Region::kShip) && button > kShipLevels ? kShipLevels : button;
    ApplySelectedLevel();
}

void LevelsHandler::LevelNextButton() {
    const std::span<const RegionLevel> levels = regionLevels(selectedRegion());
    if (levels.empty()) return;
    if (levelNumber < static_cast<int>(levels.size())) ++levelNumber;
    ApplySelectedLevel();
}

void LevelsHandler::LevelPreviousButton() {
    if (levelNumber <= 1) return;
    --levelNumber;
    ApplySelectedLevel();
    if (selectedRegion() == 1) LockPrefsForTrainStation();
}

void LevelsHandler::ShowError(const char* text) {
    setShown(errorPanel, true);
    setText(errorText, text);
}

void LevelsHandler::NextButton() {
    ProgressStore* progress = progressStoreOf(world());
    if (!progress) return;
    // Only the train yard has a mission scene: the other regions spend and write nothing.
    if (selectedRegion() != static_cast<int>(Region::kTrainYard)) {
        ShowError(kComingSoon);
        return;
    }
    // No level selected (a new process) or none of this region: nothing to start.
    if (levelNumber < 1 || levelNumber > static_cast<int>(regionLevels(1).size())) return;
    if (progress->readInt(keys::kXpLevel) < xpLevelRequired ||
        progress->readInt(keys::kEnergy) < energyToDeduct) {
        ShowError(kShortMessage);
        return;
    }
    const int tier = tierOfLevel(levelNumber);
    if (tier == 0) return;
    if (progress->readInt(keys::kInGameSniper) != tier) {
        ShowError(kTierMessages[tier - 1]);
        return;
    }
    progress->writeInt(keys::kEnergy, progress->readInt(keys::kEnergy) - energyToDeduct);
    progress->writeInt(keys::kLevelNumber, levelNumber);
    MainMenuFields::leveltoload = kTrainYardScene;
    world().loadScene(SceneId::byIndex(kTrainYardLoadingScene));
}

void LevelsHandler::backbutton() {
    levelNumber = 1;
    // The level a won level's next button offered is taken back with it, so that the next visit
    // does not offer it again over the reset.
    if (ProgressStore* progress = progressStoreOf(world());
        progress && progress->readInt(keys::kLevelNumber) > levelNumber)
        progress->writeInt(keys::kLevelNumber, levelNumber);
    // Back to the main menu: the chapter-one mission scene would start a mission without an
    // energy cost or a chosen mission.
    MainMenuFields::leveltoload = kMainMenuScene;
    start(LoadAsync(kLoadingScene));
}

Routine LevelsHandler::LoadAsync(int index) {
    return loadSceneBehind(world(), index, loadingPanel, loadingImage, progress);
}

void LevelsHandler::CloseError() {
    setShown(errorPanel, false);
}
void LevelsHandler::InAppButton() {
    setShown(inAppPanel, true);
}
void LevelsHandler::CloseInappButton() {
    setShown(inAppPanel, false);
}
void LevelsHandler::GetEnergyButton() {
    setShown(getEnergyPanel, true);
}
void LevelsHandler::CloseGetEnergyButton() {
    setShown(getEnergyPanel, false);
}

void LevelsHandler::describe(ClassTable<LevelsHandler>& t) {
    t.staticField("levelNumber", &LevelsHandler::levelNumber);
    t.field("area69", &LevelsHandler::area69);
    t.field("city", &LevelsHandler::city);
    t.field("desert", &LevelsHandler::desert);
    t.field("zombified", &LevelsHandler::zombified);
    t.field("numberOfLevels", &LevelsHandler::numberOfLevels);
    t.field("missionText", &LevelsHandler::missionText);
    t.field("descriptionText", &LevelsHandler::descriptionText);
    t.field("mainObjective", &LevelsHandler::mainObjective);
    t.field("cashReward", &LevelsHandler::cashReward);
    t.field("goldReward", &LevelsHandler::goldReward);
    t.field("energyRequired", &LevelsHandler::energyRequired);
    t.field("xpRequired", &LevelsHandler::xpRequired);
    t.field("weaponRequired", &LevelsHandler::weaponRequired);
    t.field("regionTitleText", &LevelsHandler::regionTitleText);
    t.field("loadingImage", &LevelsHandler::loadingImage);
    t.field("energyToDeduct", &LevelsHandler::energyToDeduct);
    t.field("xpLevelRequired", &LevelsHandler::xpLevelRequired);
    t.field("gunsLevelRequired", &LevelsHandler::gunsLevelRequired);
    t.field("errorPanel", &LevelsHandler::errorPanel);
    t.field("errorText", &LevelsHandler::errorText);
    t.field("loadingPanel", &LevelsHandler::loadingPanel);
    t.field("nextButton", &LevelsHandler::nextButton);
    t.field("lockedImage", &LevelsHandler::lockedImage);
    t.field("region1Selected", &LevelsHandler::region1Selected);
    t.field("region1Unlocked", &LevelsHandler::region1Unlocked);
    t.field("region1Locked", &LevelsHandler::region1Locked);
    t.field("lulKam", &LevelsHandler::lulKam);
    t.field("inAppPanel", &LevelsHandler::inAppPanel);
    t.field("getEnergyPanel", &LevelsHandler::getEnergyPanel);
    t.field("progress", &LevelsHandler::progress);

    describeLevelButtons(t, std::make_integer_sequence<int, kTrainYardLevels>{});
    t.operation("LevelNextButton", &LevelsHandler::LevelNextButton);
    t.operation("LevelPreviousButton", &LevelsHandler::LevelPreviousButton);
    t.operation("NextButton", &LevelsHandler::NextButton);
    t.operation("backbutton", &LevelsHandler::backbutton);
    t.operation("CloseError", &LevelsHandler::CloseError);
    t.operation("InAppButton", &LevelsHandler::InAppButton);
    t.operation("CloseInappButton", &LevelsHandler::CloseInappButton);
    t.operation("GetEnergyButton", &LevelsHandler::GetEnergyButton);
    t.operation("CloseGetEnergyButton", &LevelsHandler::CloseGetEnergyButton);
}

}  // namespace longshot
