// The region picker of the main menu: the four regions after chapter one with their titles and
// backdrops. A tap picks the region ("selectedregion") and goes to the region board through the
// loading scene. Each region opens with the campaign before it (the train yard with chapter-one
// mission 15 won, the ship with the train yard's last level, the destroyed city with the
// ship's); a closed one shows what opens it and takes no tap. The abandoned city can always be
// browsed and says it is coming soon. A pick keeps the rifle the player has equipped, which the
// main menu puts back (region_rifle.h).
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class RegionPicker : public Behaviour {
public:
    static constexpr int kBoardScene = 7;    // "Station"
    static constexpr int kLoadingScene = 1;  // "loading"

    Ref<Object> panel;
    // The cards' marks, element i for region i + 1: what a closed region shows (its lock and
    // what opens it) and what an open one shows instead. A region that is always open has
    // neither.
    std::vector<Ref<Object>> lockedMarks, openMarks;
    Ref<Object> loadingPanel;
    Ref<Notice> notice;  // says what opens a region when its closed card is tapped

    void onFrame() override;

    void Open();
    void Close();
    void TrainYard();
    void Ship();
    void DestroyedCity();
    void AbandonedCity();

    static void describe(ClassTable<RegionPicker>& t);

private:
    void showLocks();
    void Pick(int region);
};

}  // namespace longshot
