// The gun list's start, selection, purchase and the way back to the main menu.
#include "armory/gun_selection.h"

#include "platform/runtime/runtime.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

// Runs a gun list whose ownership and selection live in the progress store, while the object
// itself holds only the entry on view. Scene start grants entries 0 to 6 their flags before it
// selects the saved gun, so a free gun already counts as owned when SelectGun checks it. SelectGun
// previews an entry and saves it only if owned; BuyGun pays for the previewed one and sets its
// flag. Both ways out load the main menu, but only StartMissionButton passes the saved selection
// on to the mission.
void GunSelection::onSceneStart() {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    for (int entry = 0; entry <= kLastFreeEntry; ++entry) store->writeInt(keys::gunEntry(entry), 1);
    SelectGun(store->readInt(keys::kSelectedGun));
}

// Reads the flags afresh each frame, so a purchase shows up in the marks without BuyGun having to
// touch them.
void GunSelection::onFrame() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    for (std::size_t entry = 0; entry < ownedMarks.size(); ++entry)
        setShown(ownedMarks[entry],
                 store->readInt(keys::gunEntry(static_cast<std::int32_t>(entry))) == 1);
}

// Shows entry `gunNum` and offers either start or purchase, depending on its owned flag.
void GunSelection::SelectGun(int gunNum) {
    ProgressStore* store = progressStoreOf(world());
    // A number outside the list (a stale or damaged "SelectedGun") selects nothing.
    if (!store || gunNum < 0 || gunNum >= static_cast<int>(gunStats.size())) return;
    GunNumber = gunNum;
    // All models are hidden before one is shown, so the order also holds when two entries share a
    // model.
    for (const GunStats& entry : gunStats) setShown(entry.GunModel, false);
    const GunStats& shown = gunStats[GunNumber];
    setShown(shown.GunModel, true);
    setText(PriceText, std::to_string(shown.GunPrice));
    setText(GunNameText, shown.GunName);
    const float stats[] = {shown.Damage, shown.Stability, shown.Magazine, shown.Range};
    // Stats run from 0 to 100 and fills from 0 to 1, so a Damage of 75 fills the first bar to
    // 0.75. Fewer than four bars, or unset ones, are tolerated.
    for (std::size_t i = 0; i < bars.size() && i < 4; ++i)
        if (bars[i]) bars[i]->setFillAmount(stats[i] / 100.0f);
    if (store->readInt(keys::gunEntry(GunNumber)) == 1) {
        showPriceAndBuy(false);
        setShown(StartBtn, true);
        // Saved only in the owned branch: looking at a locked gun changes GunNumber but leaves the
        // stored selection alone.
        store->writeInt(keys::kSelectedGun, gunNum);
    } else {
        showPriceAndBuy(true);
        object().setShown(true);
        setShown(StartBtn, false);
    }
}

// Switches the price label's parent rather than the label, so whatever else sits under that parent
// appears and disappears with it.
void GunSelection::showPriceAndBuy(bool shown) {
    if (PriceText && PriceText->object().parent()) PriceText->object().parent()->setShown(shown);
    setShown(BuyBtn, shown);
}

void GunSelection::BuyGun() {
    ProgressStore* store = progressStoreOf(world());
    // GunNumber is also a scene field, so it is checked again here instead of relying on
    // SelectGun's check; an empty list stops here too.
    if (!store || GunNumber < 0 || GunNumber >= static_cast<int>(gunStats.size())) return;
    const int price = gunStats[GunNumber].GunPrice;
    // Payment comes before the flag: when `spend` fails, the gun stays locked and only the message
    // appears.
    if (!spend(*store, Currency::kCash, price)) {
        setShown(NotEnoughCoins, true);
        return;
    }
    store->writeInt(keys::gunEntry(GunNumber), 1);
    UpdateAfterPurchase();
    say(notice, gunStats[GunNumber].GunName + " BOUGHT");
}

void GunSelection::UpdateAfterPurchase() {
    showPriceAndBuy(false);
    setShown(StartBtn, true);
}

void GunSelection::StartMissionButton() {
    // Copies the stored selection, not GunNumber, which may point at a gun that is merely being
    // previewed.
    if (ProgressStore* store = progressStoreOf(world()))
        store->writeInt(keys::kGunNum, store->readInt(keys::kSelectedGun));
    world().loadScene(SceneId::byName("UI_MainMenu"));
}

void GunSelection::Backbttn() {
    world().loadScene(SceneId::byName("UI_MainMenu"));
}

void GunSelection::describe(ClassTable<GunSelection>& t) {
    using G = GunSelection;
    t.field("gunStats", &G::gunStats);
    t.field("bars", &G::bars);
    t.field("Guns", &G::Guns);
    t.field("BuyBtn", &G::BuyBtn);
    t.field("Loading_", &G::Loading_);
    t.field("NotEnoughCoins", &G::NotEnoughCoins);
    t.field("GunsParent", &G::GunsParent);
    t.field("Successfull", &G::Successfull);
    t.field("loadingcircle", &G::loadingcircle);
    t.field("LockImg", &G::LockImg);
    t.field("LevelSelection", &G::LevelSelection);
    t.field("GunModelsParent", &G::GunModelsParent);
    t.field("StartBtn", &G::StartBtn);
    t.field("PriceText", &G::PriceText);
    t.field("GunNameText", &G::GunNameText);
    t.field("GunNumber", &G::GunNumber);
    t.field("loopNum", &G::loopNum);
    t.field("clicked", &G::clicked);
    t.field("ownedMarks", &G::ownedMarks);
    t.field("notice", &G::notice);
    t.operation("SelectGun", &G::SelectGun);
    t.operation("BuyGun", &G::BuyGun);
    t.operation("UpdateAfterPurchase", &G::UpdateAfterPurchase);
    t.operation("StartMissionButton", &G::StartMissionButton);
    t.operation("Backbttn", &G::Backbttn);
    t.operation("BackSound", &G::BackSound);
    t.operation("CallInterStitial", &G::CallInterStitial);
    t.operation("StartGame", &G::StartGame);
}

// Keys may come in any number: one that is absent leaves its member as it was, so an entry with
// only GunName and GunPrice keeps zero stats in a fresh GunStats. A misspelt key throws instead of
// being ignored.
void FieldCodec<GunSelection::GunStats>::read(const nlohmann::json& v, GunSelection::GunStats& out,
                                              LoadContext& context) {
    if (!v.is_object()) throw FieldError("expected an object with GunName, Damage, ... GunPrice");
    for (const auto& [key, value] : v.items()) {
        if (key == "GunName")
            FieldCodec<std::string>::read(value, out.GunName, context);
        else if (key == "Damage")
            FieldCodec<float>::read(value, out.Damage, context);
        else if (key == "Stability")
            FieldCodec<float>::read(value, out.Stability, context);
        else if (key == "Magazine")
            FieldCodec<float>::read(value, out.Magazine, context);
        else if (key == "Range")
            FieldCodec<float>::read(value, out.Range, context);
        else if (key == "GunModel")
            FieldCodec<Ref<Object>>::read(value, out.GunModel, context);
        else if (key == "GunPrice")
            FieldCodec<int>::read(value, out.GunPrice, context);
        else
            throw FieldError("unknown gun stat \"" + key + "\"");
    }
}

// Writes the same seven keys that `read` accepts; a stat added to one must be added to the other,
// or written data is refused on reading.
nlohmann::json FieldCodec<GunSelection::GunStats>::write(const GunSelection::GunStats& v) {
    return {{"GunName", v.GunName},     {"Damage", v.Damage},
            {"Stability", v.Stability}, {"Magazine", v.Magazine},
            {"Range", v.Range},         {"GunModel", FieldCodec<Ref<Object>>::write(v.GunModel)},
            {"GunPrice", v.GunPrice}};
}

}  // namespace longshot
