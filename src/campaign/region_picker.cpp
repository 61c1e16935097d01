// The region picker.
#include "campaign/region_picker.h"

#include "campaign/region_rifle.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {

namespace {

// Chapter-one mission 15 won unlocks board slot 16.
constexpr int kTrainYardUnlockSlot = 16;
constexpr const char* kTrainYardClosed = "WIN CHAPTER ONE'S MISSION 15 TO OPEN THE TRAIN YARD";

}  // namespace

bool RegionPicker::trainYardIsOpen() const {
    const ProgressStore* store = progressStoreOf(world());
    return store && store->readInt(keys::missionSlot(kTrainYardUnlockSlot)) == 1;
}

void RegionPicker::onFrame() {
    const bool open = trainYardIsOpen();
    setShown(trainYardLock, !open);
    setShown(trainYardOpen, open);
}

void RegionPicker::Open() {
    setShown(panel, true);
}

void RegionPicker::Close() {
    setShown(panel, false);
}

void RegionPicker::Pick(int region) {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    if (region == static_cast<int>(Region::kTrainYard) && !trainYardIsOpen()) {
        say(notice, kTrainYardClosed);
        return;
    }
    store->writeInt(keys::kSelectedRegion, region);
    keepRifleForRegion(*store);
    MainMenuFields::leveltoload = kBoardScene;
    setShown(loadingPanel, true);
    world().loadScene(SceneId::byIndex(kLoadingScene));
}

void RegionPicker::TrainYard() {
    Pick(static_cast<int>(Region::kTrainYard));
}
void RegionPicker::Ship() {
    Pick(static_cast<int>(Region::kShip));
}
void RegionPicker::DestroyedCity() {
    Pick(static_cast<int>(Region::kDestroyedCity));
}
void RegionPicker::AbandonedCity() {
    Pick(static_cast<int>(Region::kAbandonedCity));
}

void RegionPicker::describe(ClassTable<RegionPicker>& t) {
    t.field("panel", &RegionPicker::panel);
    t.field("trainYardLock", &RegionPicker::trainYardLock);
    t.field("trainYardOpen", &RegionPicker::trainYardOpen);
    t.field("loadingPanel", &RegionPicker::loadingPanel);
    t.field("notice", &RegionPicker::notice);
    t.operation("Open", &RegionPicker::Open);
    t.operation("Close", &RegionPicker::Close);
    t.operation("TrainYard", &RegionPicker::TrainYard);
    t.operation("Ship", &RegionPicker::Ship);
    t.operation("DestroyedCity", &RegionPicker::DestroyedCity);
    t.operation("AbandonedCity", &RegionPicker::AbandonedCity);
}

}  // namespace longshot
