/*
 * Runs the chapter-one mission board from two things, the static selection and the progress store.
 * A tap only records the selection; the frame step then brings the locks, texts, tints and start
 * button into line with it. Both redraw steps remember the store's change count and skip their
 * work while nothing they depend on has changed. Starting a mission spends energy, names the
 * mission scene in a static field and runs a routine that goes to the loading scene.
 */
#include "campaign/region_selection.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "campaign/chapter_one_board.h"
#include "campaign/screen_loading.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

constexpr Color kSelectedTint{255, 255, 255, 255};
constexpr Color kOtherTint{150, 150, 150, 255};

bool isChapterOneMission(std::int32_t mission) {
    return chapterOneSlot(mission).has_value();
}

// The store keys of the board's slots, made once: the board reads them on every frame.
const std::string& slotKey(std::int32_t slot) {
    // The array is one longer than the slot count so that a slot number is its own index; element
    // 0 stays an empty string.
    static const std::array<std::string, kChapterOneSlots + 1> made = [] {
        std::array<std::string, kChapterOneSlots + 1> each;
        for (std::int32_t k = 1; k <= kChapterOneSlots; ++k) each[k] = keys::missionSlot(k);
        return each;
    }();
    return made[slot];
}

// "Mission01" .. "Mission21".
std::string handlerName(int mission) {
    // The number is padded to two digits, so 7 gives "Mission07". That is nine characters and a
    // terminator, which fit the 16 here.
    char name[16];
    std::snprintf(name, sizeof name, "Mission%02d", mission);
    return name;
}

// Each Mission<N> is a function of its own, so the fold makes one registration for each index:
// index 0 binds "Mission01" to Mission<1>.
template <int... Index>
void describeHandlers(ClassTable<RegionSelection>& t, std::integer_sequence<int, Index...>) {
    (t.operation(handlerName(Index + 1), &RegionSelection::Mission<Index + 1>), ...);
}

}  // namespace

void RegionSelection::onSceneStart() {
    energyNeeded = 1;
    lul = false;
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    // The selection is static and would carry over from the last visit, so it is read anew from
    // the store.
    selectedMission = store->readInt(keys::kNextMission);
    // A 1 here asks for the next mission to start at once. The flag is cleared whether the start
    // succeeded or energy was short, so the request is not repeated at the next scene start.
    if (store->readInt(keys::kContinueButton) == 1) {
        StartMissionButton();
        store->writeInt(keys::kContinueButton, 0);
    }
    logInfo("Mission Selected " + std::to_string(selectedMission));
    if (store->readInt(keys::kNextMission) == 1) Mission<1>();
    world().setTimeScale(1.0);
}

void RegionSelection::onFrame() {
    spinLoadingImage(loadingImge);
    MissionLockPrefs();
    MissionHandlerChapter1();
}

// Nothing is redrawn here. MissionHandlerChapter1 sees that the mission differs from the one last
// shown and redraws when it next runs.
void RegionSelection::SelectMission(std::int32_t mission) {
    selectedMission = mission;
    if (ProgressStore* store = progressStoreOf(world()))
        store->writeInt(keys::kCurrentMission, mission);
}

void RegionSelection::MissionLockPrefs() {
    const ProgressStore* store = progressStoreOf(world());
    // The locks say what the store says: while it holds what it held, they stand as set.
    if (!store || locksSetAt_ == store->changeCount()) return;
    locksSetAt_ = store->changeCount();
    // A slot's lock goes only when its key reads exactly 1; with any other value it stays shown.
    for (std::int32_t slot = 2; slot <= kChapterOneSlots; ++slot)
        setShown(locks[slot - 1], store->readInt(slotKey(slot)) != 1);
}

void RegionSelection::MissionHandlerChapter1() {
    const LevelRules* texts = levelRules(Region::kChapterOne, selectedMission);
    const std::optional<std::int32_t> slot = chapterOneSlot(selectedMission);
    if (!texts || !slot) return;
    const ProgressStore* store = progressStoreOf(world());
    const BoardShown now{selectedMission, store ? store->changeCount() : 0};
    // Two cases force a redraw although the mission and count match: no store, where changes
    // cannot be told, and lul still false, where the strip has not yet been scrolled since the
    // scene started.
    if (store && lul && boardShown_ == now) return;
    boardShown_ = now;
    setText(missionName, texts->name);
    setText(missionDetails, texts->briefing);
    setText(mainObjective, texts->objective);
    setText(cashReward, kBoardCashReward);
    setText(goldReward, kBoardGoldReward);
    setText(energyRequired, kBoardEnergyRequired);
    setText(weaponRequired, kBoardWeaponRequired);

    // The strip stands in slot order, so the tint goes by the mission's slot and not by its
    // number.
    for (std::int32_t k = 1; k <= kChapterOneSlots; ++k)
        if (const Ref<Image>& image = missionImages[k - 1])
            image->color = k == *slot ? kSelectedTint : kOtherTint;

    // The strip is scrolled to the selection once per scene start; doing it on every redraw would
    // pull it back from where the player had moved it. The dereference relies on a scroll position
    // existing for a mission that has a slot.
    if (!lul) {
        if (chutiyapa) chutiyapa->setValue(*boardScrollPosition(selectedMission));
        lul = true;
    }

    // Mission 1 is open without asking the store, even when there is none. For the others a
    // missing store means locked.
    bool unlocked = true;
    if (selectedMission != 1) {
        unlocked = store && store->readInt(slotKey(*slot)) == 1;
        setShown(locks[*slot - 1], !unlocked);
    }
    if (startMissionButton) startMissionButton->interactable = unlocked;
}

void RegionSelection::StartMissionButton() {
    ProgressStore* store = progressStoreOf(world());
    // Without a selected mission nothing starts, so nothing is spent.
    if (!store || !isChapterOneMission(selectedMission)) return;
    // The threshold is energyNeeded, while the cost is one point. With 0 energy and a need of 1
    // the first test already fails, so spendEnergy is not called; a spend that fails leads to the
    // same panel.
    if (energyOf(*store) < energyNeeded || !spendEnergy(*store, 1)) {
        setShown(noEnergyPanel, true);
        return;
    }
    const Campaign& chapterOne = campaignOf(Region::kChapterOne);
    MainMenuFields::leveltoload = chapterOne.missionScene;
    start(LoadAsync(chapterOne.loadingScene));
}

Routine RegionSelection::LoadAsync(int index) {
    return loadSceneBehind(world(), index, loadingPanel, loadingImge, progress);
}

void RegionSelection::Backbutton() {
    setShown(mainObject, true);
    setShown(levelsObject, false);
}

void RegionSelection::EnergyBack() {
    setShown(noEnergyPanel, false);
}

void RegionSelection::describe(ClassTable<RegionSelection>& t) {
    t.staticField("selectedMission", &RegionSelection::selectedMission);
    t.field("loadingImge", &RegionSelection::loadingImge);
    t.field("loadingPanel", &RegionSelection::loadingPanel);
    t.field("levelsObject", &RegionSelection::levelsObject);
    t.field("mainObject", &RegionSelection::mainObject);
    t.field("missionName", &RegionSelection::missionName);
    t.field("missionDetails", &RegionSelection::missionDetails);
    t.field("mainObjective", &RegionSelection::mainObjective);
    t.field("cashReward", &RegionSelection::cashReward);
    t.field("goldReward", &RegionSelection::goldReward);
    t.field("energyRequired", &RegionSelection::energyRequired);
    t.field("weaponRequired", &RegionSelection::weaponRequired);
    t.field("startMissionButton", &RegionSelection::startMissionButton);
    // Names count from 1 and elements from 0: k = 3 binds "mission3" and "lock3" to element 2.
    for (std::size_t k = 1; k <= kChapterOneSlots; ++k) {
        t.field("mission" + std::to_string(k), &RegionSelection::missionImages, k - 1);
        if (k >= 2) t.field("lock" + std::to_string(k), &RegionSelection::locks, k - 1);
    }
    t.field("energyNeeded", &RegionSelection::energyNeeded);
    t.field("chutiyapa", &RegionSelection::chutiyapa);
    t.field("lul", &RegionSelection::lul);
    t.field("noEnergyPanel", &RegionSelection::noEnergyPanel);
    t.field("progress", &RegionSelection::progress);
    describeHandlers(t, std::make_integer_sequence<int, kChapterOneSlots>{});
    t.operation("StartMissionButton", &RegionSelection::StartMissionButton);
    t.operation("Backbutton", &RegionSelection::Backbutton);
    t.operation("EnergyBack", &RegionSelection::EnergyBack);
}

}  // namespace longshot
