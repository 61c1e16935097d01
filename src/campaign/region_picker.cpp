// The region picker.
#include "campaign/region_picker.h"

#include <iterator>

#include "campaign/region_rifle.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {

namespace {

// What opens each region, element i for region i + 1, said when its closed card is tapped.
constexpr const char* kClosedNotices[] = {
    "WIN CHAPTER ONE'S MISSION 15 TO OPEN THE TRAIN YARD",
    "WIN LEVEL 15 OF THE TRAIN YARD TO OPEN VODIV UVOZUDU",
    "WIN LEVEL 10 OF VODIV UVOZUDU TO OPEN PATGONIAN CAMP",
    "",
};

// Shows each mark of a region that is open (or of one that is closed).
void showMarks(const ProgressStore* store, const std::vector<Ref<Object>>& marks, bool ofOpen) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // With no store every region counts as closed, so the lock marks show and the open marks
        // hide. Element 0 is asked about as region 1.
        const bool open = store && regionOpen(*store, static_cast<Region>(i + 1));
        setShown(marks[i], open == ofOpen);
    }
}

}  // namespace

void RegionPicker::showLocks() {
    const ProgressStore* store = progressStoreOf(world());
    showMarks(store, lockedMarks, false);
    showMarks(store, openMarks, true);
}

void RegionPicker::onFrame() {
    // The marks are the panel's: nothing to show while it is closed.
    if (isShown(panel)) showLocks();
}

// The marks are set before the panel is shown, so it does not come up with marks from an earlier
// visit; onFrame keeps them current from then on.
void RegionPicker::Open() {
    showLocks();
    setShown(panel, true);
}

void RegionPicker::Close() {
    setShown(panel, false);
}

// The four card handlers end here. The region is tested against the store at the tap itself, not
// by the marks on show, and a closed one leaves the store and the scene as they were.
void RegionPicker::Pick(int region) {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    if (!regionOpen(*store, static_cast<Region>(region))) {
        // The range test guards the array index: region 2 reads element 1, and a number outside
        // the notices says nothing.
        if (region >= 1 && region <= static_cast<int>(std::size(kClosedNotices)))
            say(notice, kClosedNotices[region - 1]);
        return;
    }
    store->writeInt(keys::kSelectedRegion, region);
    // This has to come before the region board runs, because the board equips its own tier's rifle
    // and the player's choice could no longer be read.
    keepRifleForRegion(*store);
    // Only the loading scene is loaded here; the board's number waits in this static field, so it
    // must be set before the load.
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
    t.field("lockedMarks", &RegionPicker::lockedMarks);
    t.field("openMarks", &RegionPicker::openMarks);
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
