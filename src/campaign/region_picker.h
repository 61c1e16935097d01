// The region picker of the main menu: the four regions after chapter one with their titles and
// backdrops. A tap picks the region ("selectedregion") and goes to the region board through the
// loading scene; the train yard opens once chapter-one mission 15 is won ("mission16"), the
// others can be browsed and say they are coming soon. A pick keeps the rifle the player has
// equipped, which the main menu puts back (region_rifle.h).
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class RegionPicker : public Behaviour {
public:
    static constexpr int kBoardScene = 7;    // "Station"
    static constexpr int kLoadingScene = 1;  // "loading"

    Ref<Object> panel;
    Ref<Object> trainYardLock;  // shown while the train yard is closed
    Ref<Object> trainYardOpen;  // shown once it is open
    Ref<Object> loadingPanel;
    Ref<Notice> notice;  // says what opens the train yard when its closed card is tapped

    void onFrame() override;

    void Open();
    void Close();
    void TrainYard();
    void Ship();
    void DestroyedCity();
    void AbandonedCity();

    static void describe(ClassTable<RegionPicker>& t);

private:
    bool trainYardIsOpen() const;
    void Pick(int region);
};

}  // namespace longshot
