// RegionSelection: the chapter-one board, a panel of the main menu. Its strip holds the 21
// missions in the slot order; a tap selects a mission, and the board shows its texts, tints its
// button, shows the locks and lets the start button start only an unlocked mission. Starting
// spends one energy point and goes through the loading scene to the mission scene.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"
#include "progress/chapter_one_slots.h"

namespace longshot {

class RegionSelection : public Behaviour {
public:
    // The board's selection, 1..21; it survives scene changes and nothing resets it.
    static inline std::int32_t selectedMission = 0;

    Ref<Object> loadingImge;
    Ref<Object> loadingPanel;
    Ref<Object> levelsObject;
    Ref<Object> mainObject;
    Ref<Label> missionName;
    Ref<Label> missionDetails;
    Ref<Label> mainObjective;
    Ref<Label> cashReward;
    Ref<Label> goldReward;
    Ref<Label> energyRequired;
    Ref<Label> weaponRequired;
    Ref<Button> startMissionButton;
    // Element K - 1 is slot K: the image of its button ("missionK") and its lock ("lockK"); slot 1
    // has no lock.
    std::array<Ref<Image>, kChapterOneSlots> missionImages;
    std::array<Ref<Object>, kChapterOneSlots> locks;
    std::int32_t energyNeeded = 1;
    Ref<ScrollBar> chutiyapa;
    bool lul = false;
    Ref<Object> noEnergyPanel;
    float progress = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    // The button handler of mission N, registered as "Mission01" .. "Mission21".
    template <int N>
    void Mission() {
        SelectMission(N);
    }
    void StartMissionButton();
    void Backbutton();
    void EnergyBack();

    static void describe(ClassTable<RegionSelection>& t);

private:
    void SelectMission(std::int32_t mission);
    void MissionLockPrefs();
    void MissionHandlerChapter1();
    Routine LoadAsync(int index);

    // The store's change count when the locks were last set from it.
    std::optional<std::uint64_t> locksSetAt_;
    // The mission and the store's change count the board last showed: the board's texts, tints,
    // selected lock and start button depend on nothing else.
    struct BoardShown {
        std::int32_t mission;
        std::uint64_t storeChange;
        bool operator==(const BoardShown&) const = default;
    };
    std::optional<BoardShown> boardShown_;
};

}  // namespace longshot
