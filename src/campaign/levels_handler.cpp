// The region level board.
#include "campaign/levels_handler.h"

#include <string>
#include <utility>

#include "campaign/screen_loading.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

// Runs the level board around two shared values: the region number in the progress store and the
// process-wide levelNumber. A button changes levelNumber, then the level's rules are copied into
// the labels and the cost fields, and then the locks are redrawn from the unlock keys. Each frame
// also puts the rifle that suits the level in hand. The start button checks the copied costs and
// that rifle, spends the energy, stores the level and hands over to the loading scene, so the
// copying has to come before a start.
constexpr int kLevelButtons = 15;
constexpr std::string_view kBoardScene = "Station";
constexpr const char* kShortMessage =
    "YOUR <color=orange>EXPERIENCE LEVEL</color> IS NOT HIGH ENOUGH OR YOUR <color=orange>LOW ON "
    "ENERGY</color> TO START THIS MISSION !!!";
// Indexed by tier minus one, so tier 2 takes the second text; tier 0 has no text and must be
// turned away before the lookup.
constexpr const char* kTierMessages[] = {
    "YOU MUST SELECT <color=orange>TIER 1 WEAPON</color> TO PLAY THIS MISSION !!!",
    "YOU MUST SELECT <color=orange>TIER 2 WEAPON</color> TO PLAY THIS MISSION !!!",
    "YOU MUST SELECT <color=orange>TIER 3 WEAPON</color> TO PLAY THIS MISSION !!!"};
constexpr const char* kComingSoon = "COMING SOON";

// A scene may list fewer icons than there are levels, so an index past the end gives an empty
// reference instead of reading outside the vector. The index must not be negative; callers pass
// level - 1 with level starting at 1.
Ref<Object> element(const std::vector<Ref<Object>>& icons, int index) {
    return index < static_cast<int>(icons.size()) ? icons[index] : Ref<Object>{};
}

// The fold over the comma operator registers one operation per index, each bound to its own
// instantiation of LevelFunc. Indices count from 0 and levels from 1, so index 0 becomes
// "Level1Func" calling LevelFunc<1>.
template <int... Index>
void describeLevelButtons(ClassTable<LevelsHandler>& t, std::integer_sequence<int, Index...>) {
    (t.operation("Level" + std::to_string(Index + 1) + "Func",
                 &LevelsHandler::LevelFunc<Index + 1>),
     ...);
}

}  // namespace

// The tests run upwards, so each needs only its upper bound: 6 fails the first and gives 2. A
// level of 0 or below also gives 1, so callers first make sure that the level exists.
int LevelsHandler::tierOfLevel(int level) {
    if (level <= 5) return 1;
    if (level <= 10) return 2;
    if (level <= 15) return 3;
    return 0;
}

// Read from the store on every call, so a changed region is seen at once. Without a store the
// result is 0, for which region() finds no campaign.
int LevelsHandler::selectedRegion() const {
    const ProgressStore* progress = progressStoreOf(world());
    return progress ? progress->readInt(keys::kSelectedRegion) : 0;
}

const Campaign* LevelsHandler::region() const {
    return boardRegion(selectedRegion());
}

namespace {

int levelCount(Region region) {
    return static_cast<int>(campaignOf(region).levels.size());
}

}  // namespace

void LevelsHandler::onSceneStart() {
    // levelNumber outlives the scene but this flag must not: clearing it lets the first frame
    // write the train yard's texts again.
    lulKam = false;
    // A won level offers the next one by moving the level last started one on.
    const Campaign* shown = region();
    if (ProgressStore* progress = progressStoreOf(world());
        progress && shown && shown->missionScene != 0) {
        const int offered = progress->readInt(shown->levelKey);
        // With levelNumber still at 3, a stored 4 selects level 4, while a stored 3 or 5 changes
        // nothing. The levelRules test keeps the selection from moving past the region's last
        // level.
        if (offered == levelNumber + 1 && levelRules(shown->region, offered)) levelNumber = offered;
    }
    // The train yard's level, the ship's level; the city keeps the scene's texts until a level
    // is chosen.
    TrainYardDescriptionAndOtherStuffHandler();
    ShipDescriptionAndOtherStuffHandler();
    RegionHandler();
    // This shows train yard locks whatever region is selected, so it must run before
    // ApplyLockRule, which sets the same icons for the ship and the city.
    StartingPrefsfunction();
    // The ship's and the city's lock rule; it also gives the level icons, which are the train
    // yard's marks, those regions' own locks.
    ApplyLockRule();
}

void LevelsHandler::onFrame() {
    if (ProgressStore* progress = progressStoreOf(world())) {
        // Levels up to 5, including 0 for no selection, take rifle 1 without an ownership check.
        // On level 8 without rifle 2 the second test fails, and the explicit lower bound of 11
        // keeps rifle 3 from being equipped instead; the rifle in hand then stays.
        if (levelNumber <= 5)
            equipRifle(*progress, 1);
        else if (levelNumber <= 10 && ownsRifle(*progress, 2))
            equipRifle(*progress, 2);
        else if (levelNumber >= 11 && ownsRifle(*progress, 3))
            equipRifle(*progress, 3);
    }
    if (scene().name() == kBoardScene && !lulKam) {
        TrainYardDescriptionAndOtherStuffHandler();
        lulKam = true;
    }
    // Repeated each frame, so an unlock key written while the board is open shows without a new
    // selection.
    if (selectedRegion() == 1) LockPrefsForTrainStation();
    spinLoadingImage(loadingImage);
}

void LevelsHandler::RegionHandler() {
    const Campaign* shown = region();
    if (!shown) return;
    setText(regionTitleText, shown->title);
    const Ref<Object>* backdrops[] = {&area69, &city, &desert, &zombified};
    // Regions count from 1 and the array from 0, so region 3 shows the third entry, desert, and
    // hides the rest. The array order must follow the Region values.
    for (int i = 0; i < 4; ++i) setShown(*backdrops[i], i + 1 == static_cast<int>(shown->region));
}

// Does nothing unless the given region is the selected one, which lets callers try several regions
// in a row. When the region has no such level, the previous texts and costs stay in place.
void LevelsHandler::ApplyLevelOf(Region region) {
    if (selectedRegion() != static_cast<int>(region)) return;
    const LevelRules* level = levelRules(region, levelNumber);
    if (!level) return;
    setText(numberOfLevels, level->numberOfLevels);
    setText(missionText, level->name);
    setText(descriptionText, level->briefing);
    setText(mainObjective, level->objective);
    // The rewards shown are what a win pays.
    setText(cashReward, std::to_string(level->pay.cash));
    setText(goldReward, std::to_string(level->pay.gold));
    setText(energyRequired, level->energyRequired);
    setText(xpRequired, level->xpRequired);
    setText(weaponRequired, level->weaponRequired);
    // NextButton and LevelLockHint read the energy and experience values from these fields, not
    // from the level's rules. The rifle check goes by tierOfLevel instead of gunsLevelRequired.
    energyToDeduct = level->energyCost;
    xpLevelRequired = level->xpLevelRequired;
    gunsLevelRequired = level->rifleTier;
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

// At most one of the three calls writes anything, since ApplyLevelOf passes only the selected
// region.
void LevelsHandler::ApplySelectedLevel() {
    TrainYardDescriptionAndOtherStuffHandler();
    ShipDescriptionAndOtherStuffHandler();
    DestroyedCityDescriptionAndOtherStuffHandler();
}

void LevelsHandler::StartingPrefsfunction() {
    ProgressStore* progress = progressStoreOf(world());
    // Starts at 2 because level 1 needs no key. Locks are only shown here, never hidden; hiding
    // them is left to LockPrefsForTrainStation. Without a store all these levels appear locked.
    for (int level = 2; level <= levelCount(Region::kTrainYard); ++level)
        if (!progress || progress->readInt(keys::trainyardLevel(level)) != 1)
            setShown(element(region1Locked, level - 1), true);
}

// Each level falls into one of four cases. A locked level that is not selected matches no branch
// and keeps the lock icon it was given earlier. The start button and the lock picture change only
// in the pass for the selected level, so with levelNumber 0 they stay as they are.
void LevelsHandler::LockPrefsForTrainStation() {
    ProgressStore* progress = progressStoreOf(world());
    for (int level = 1; level <= levelCount(Region::kTrainYard); ++level) {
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
            // A selected level that is still locked shows its lock icon, not the selected one, and
            // cannot be started.
            if (nextButton) nextButton->setEnabled(false);
            setShown(lockedImage, true);
            setShown(element(region1Locked, i), true);
            setShown(element(region1Unlocked, i), false);
            setShown(element(region1Selected, i), false);
        }
    }
}

namespace {

// The start button and the lock picture of a region whose level L from 2 is unlocked by its
// unlock key of L: a locked level's start is disabled under the lock, an unlocked one's enabled
// without it. Outside the region's levels nothing changes.
void applyLevelLock(const ProgressStore* progress, Region region, int level,
                    const Ref<Button>& start, const Ref<Object>& lockedImage) {
    const Campaign& campaign = campaignOf(region);
    if (level < 1 || level > static_cast<int>(campaign.levels.size())) return;
    // Level 1 is open even without a store; a later level is open only when its key holds exactly
    // 1.
    const bool unlocked =
        level == 1 ||
        (progress && progress->readInt(keys::numberedKey(campaign.unlockPrefix, level)) == 1);
    if (start) start->setEnabled(unlocked);
    setShown(lockedImage, !unlocked);
}

}  // namespace

void LevelsHandler::LockPrefsForDestroyedCity() {
    applyLevelLock(progressStoreOf(world()), Region::kDestroyedCity, levelNumber, nextButton,
                   lockedImage);
}

void LevelsHandler::LockPrefsForShip() {
    applyLevelLock(progressStoreOf(world()), Region::kShip, levelNumber, nextButton, lockedImage);
}

void LevelsHandler::ApplyLockRule() {
    // The train yard's runs every frame; the ship's and the city's when the selection changes.
    const int selected = selectedRegion();
    if (selected == static_cast<int>(Region::kShip)) LockPrefsForShip();
    if (selected == static_cast<int>(Region::kDestroyedCity)) LockPrefsForDestroyedCity();
    // The cast to Region below is reached only when the number equals one of these two values.
    if (selected == static_cast<int>(Region::kShip) ||
        selected == static_cast<int>(Region::kDestroyedCity))
        ShowRegionIcons(campaignOf(static_cast<Region>(selected)));
}

void LevelsHandler::ShowRegionIcons(const Campaign& campaign) {
    const ProgressStore* progress = progressStoreOf(world());
    const int levels = static_cast<int>(campaign.levels.size());
    // Covers every button rather than just the region's levels, so buttons without a level show a
    // lock: with 10 levels, 11 to 15 would be locked. Each button ends with exactly one of its
    // three states set.
    for (int level = 1; level <= kLevelButtons; ++level) {
        const int i = level - 1;
        const bool unlocked =
            level <= levels &&
            (level == 1 ||
             (progress && progress->readInt(keys::numberedKey(campaign.unlockPrefix, level)) == 1));
        const bool selected = unlocked && level == levelNumber;
        setShown(element(region1Selected, i), selected);
        setShown(element(region1Unlocked, i), unlocked && !selected);
        setShown(element(region1Locked, i), !unlocked);
    }
}

void LevelsHandler::SelectLevel(int button) {
    const int selected = selectedRegion();
    // The city ignores buttons from 10 up and keeps the current selection.
    if (selected == static_cast<int>(Region::kDestroyedCity) && button >= 10) return;
    const int shipLevels = levelCount(Region::kShip);
    // The ship falls back to its last level: if it had 10, button 12 would select 10. For other
    // regions the button number is stored as it is, and NextButton turns away a number without a
    // level.
    levelNumber =
        selected == static_cast<int>(Region::kShip) && button > shipLevels ? shipLevels : button;
    // Both calls read levelNumber, so it has to be set first.
    ApplySelectedLevel();
    ApplyLockRule();
}

void LevelsHandler::LevelNextButton() {
    const Campaign* shown = region();
    if (!shown || shown->levels.empty()) return;
    // Stops at the last level and does not skip locked ones; those can be viewed while the lock
    // rule disables their start. From 0 it moves to level 1.
    if (levelNumber < static_cast<int>(shown->levels.size())) ++levelNumber;
    ApplySelectedLevel();
    ApplyLockRule();
}

void LevelsHandler::LevelPreviousButton() {
    if (levelNumber <= 1) return;
    --levelNumber;
    ApplySelectedLevel();
    // Updates the train yard's start button and icons at once instead of on the next frame.
    if (selectedRegion() == 1) LockPrefsForTrainStation();
    ApplyLockRule();
}

void LevelsHandler::ShowError(const char* text) {
    setShown(errorPanel, true);
    setText(errorText, text);
}

// The checks run from region to level, experience and energy, then rifle, and each failure returns
// before anything is spent or stored. The unlock key is not read here; the lock functions disable
// nextButton for a locked level.
void LevelsHandler::NextButton() {
    ProgressStore* progress = progressStoreOf(world());
    if (!progress) return;
    // A region without a mission scene spends and writes nothing.
    const Campaign* shown = region();
    if (!shown || shown->missionScene == 0) {
        ShowError(kComingSoon);
        return;
    }
    // No level selected (a new process) or none of this region: nothing to start.
    if (!levelRules(shown->region, levelNumber)) return;
    // Having exactly the required amount is enough: 1 energy pays a cost of 1.
    if (progress->readInt(keys::kXpLevel) < xpLevelRequired ||
        energyOf(*progress) < energyToDeduct) {
        ShowError(kShortMessage);
        return;
    }
    const int tier = tierOfLevel(levelNumber);
    if (tier == 0) return;
    // The match is exact, so a tier 3 rifle does not serve for level 7, which asks for tier 2.
    // Since onFrame equips an owned rifle by itself, this mostly stops a player who does not own
    // the right one.
    if (equippedRifle(*progress) != tier) {
        ShowError(kTierMessages[tier - 1]);
        return;
    }
    spendEnergy(*progress, energyToDeduct);
    // onSceneStart later compares this stored number with levelNumber to see whether the next
    // level is offered.
    progress->writeInt(shown->levelKey, levelNumber);
    // Loading reads leveltoload when its scene starts, so it must be set before the scene change.
    MainMenuFields::leveltoload = shown->missionScene;
    world().loadScene(SceneId::byIndex(shown->loadingScene));
}

void LevelsHandler::backbutton() {
    // Set before the store check, which compares against this value and writes it: a stored 4
    // becomes 1, a stored 0 or 1 is left alone.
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
    // Here progress is the float member, not the ProgressStore pointer that other methods keep in
    // a local of the same name.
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
    // Registered as a static field because the selection belongs to the process and not to one
    // board instance.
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

    // The sequence runs from 0 to 14 and yields Level1Func to Level15Func. Raising kLevelButtons
    // adds operations here and widens the icon loop in ShowRegionIcons with it.
    describeLevelButtons(t, std::make_integer_sequence<int, kLevelButtons>{});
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
