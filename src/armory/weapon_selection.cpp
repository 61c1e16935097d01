// The rifle shop's start, its every-frame steps in order, the purchases and the equip button.
#include "armory/weapon_selection.h"

#include "armory/rifle_strip.h"
#include "armory/weapon_collider_check.h"
#include "campaign/screen_loading.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "progress/player_state.h"
#include "progress/rifles.h"

namespace longshot {

namespace {

// Runs the rifle shop around one number, selectedGun, a static that the arrow buttons change and
// the frame steps read back. On each frame the steps redraw markers, stat bars, models and buttons
// from that number and the ProgressStore, so a purchase or an equip mostly just writes the store
// and the next frame shows it. The arrows also raise a direction flag that glideStrip follows
// until a timed routine lowers it. BuyGunGenericButton has to run before a purchase, because buy()
// does nothing until index is 1. Without a store the frame steps are skipped.
constexpr std::string_view kShortGoldMessage = "NOT ENOUGH GOLD!!!";

void setFill(const Ref<Image>& bar, float fill) {
    if (bar) bar->setFillAmount(fill);
}

// Where the strip rests at most: a glide never carries it past the snap, so that rifles whose
// place lies beyond it rest at the snap position instead of jumping back and forth.
float withinSnap(float target) {
    // The limit decides, but the rest position is the result: 0.28 stays 0.28, while 0.35 becomes
    // 0.222 and not 0.3. onFrame applies the same rule to the scroll bar itself.
    return target > WeaponSelection::kSnapLimit ? WeaponSelection::kSnapPosition : target;
}

}  // namespace

float WeaponSelection::scroll() const {
    return gunScroll ? gunScroll->value() : 0.0f;
}

void WeaponSelection::setScroll(float value) {
    if (gunScroll) gunScroll->setValue(value);
}

// Rifles count from 1, so lock(1) is element 0. There is no range check: callers must pass 1 to 9,
// and kRifleCount, the bound of the loop in refreshLocks, must not exceed this table.
Ref<Object>& WeaponSelection::lock(int rifle) {
    Ref<Object>* locks[] = {&lock1, &lock2, &lock3, &lock4, &lock5, &lock6, &lock7, &lock8, &lock9};
    return *locks[rifle - 1];
}

const std::string& WeaponSelection::picture(int rifle) const {
    const std::string* pictures[] = {&gun1, &gun2, &gun3, &gun4, &gun5, &gun6, &gun7, &gun8, &gun9};
    return *pictures[rifle - 1];
}

void WeaponSelection::onSceneStart() {
    // selectedGun is static and outlives the scene, so it is set back together with the scroll
    // bar; otherwise the strip would stand at 0 while an earlier rifle was shown. Setting index to
    // 0 disarms purchases until BuyGunGenericButton runs again.
    sG = 1;
    tempValue = 0.0f;
    smallIndex = 0;
    index = 0;
    timer = kShortMoneySeconds;
    setScroll(0.0f);
    selectedGun = 1;
    if (ProgressStore* store = progressStoreOf(world())) store->writeInt(keys::kInGameScope, 1);
}

void WeaponSelection::onFrame() {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    logInfo(std::to_string(selectedGun));
    // The glides run later in the frame, so a position that a glide request pushes above the limit
    // is corrected here on the next frame.
    if (scroll() > kSnapLimit) setScroll(kSnapPosition);
    if (isShown(comingSoonImage)) longshot::setShown(buyGunButton, false);
    refreshMarkers(*store);
    showStats();
    glideStrip();
    applyGlideRequest(*store);
    spinLoadingImage(loadingImage);
    showRifle();
    if (isShown(weaponPanel)) refreshLocks(*store);
    countDownMessage();
}

// Exactly one of the three pictures is switched on. Equipped is tested first, so a rifle that is
// both owned and equipped shows only the equipped picture.
void WeaponSelection::refreshMarkers(const ProgressStore& store) {
    const int n = selectedGun;
    const bool equipped = equippedRifle(store) == n;
    const bool owned = !equipped && ownsRifle(store, n);
    longshot::setShown(equippedImage, equipped);
    longshot::setShown(unlockedImage, owned);
    longshot::setShown(lockedImage, !equipped && !owned);
    if (equipped && n == 1) longshot::setShown(buyGunButton, false);
}

void WeaponSelection::showStats() {
    const Rifle* shown = rifleNumbered(selectedGun);
    if (!shown) return;
    setFill(damage, shown->damage);
    setFill(range, shown->range);
    setFill(stability, shown->stability);
    setFill(reloadtime, shown->reloadTime);
}

void WeaponSelection::glideStrip() {
    // An arrow has already moved `selectedGun`; the strip glides to the place that the arrow of
    // the rifle it left points at.
    if (moveForward) {
        // Started on each gliding frame. The first routine to finish its wait lowers both flags
        // and ends the glide, whether or not the strip has arrived.
        start(clearGlideFlagsLater());
        // After a step from rifle 3 to 4 selectedGun is already 4, so the lookup asks for rifle
        // 3's forward place.
        if (std::optional<float> target = armory::forwardTarget(selectedGun - 1)) {
            const float goal = withinSnap(*target);
            // The minimum stops the last step from overshooting: from 0.215 towards 0.222 the
            // strip lands on 0.222, not 0.225. A strip already past the goal is not pulled back.
            if (scroll() < goal) setScroll(std::min(scroll() + kGlideStep, goal));
        }
    }
    if (moveBackward) {
        start(clearGlideFlagsLater());
        if (std::optional<float> target = armory::backwardTarget(selectedGun + 1)) {
            const float goal = withinSnap(*target);
            if (scroll() > goal) setScroll(std::max(scroll() - kGlideStep, goal));
        }
    }
}

void WeaponSelection::applyGlideRequest(ProgressStore& store) {
    if (std::optional<float> target = armory::requestTarget(store.readInt(keys::kWeapon))) {
        // Covers half of the remaining way per frame: from 0 towards 0.2 the strip stands at 0.1,
        // then 0.15, then 0.175. It closes in on the target without a fixed step, until the
        // request is cleared.
        setScroll(scroll() + (*target - scroll()) * 0.5f);
        start(clearWeaponRequestLater());
    }
}

void WeaponSelection::showRifle() {
    const Rifle* shown = rifleNumbered(selectedGun);
    // Labels and arrows are set only for a rifle on sale. For one that is not, they keep their
    // state and the coming-soon picture goes up below.
    if (shown && shown->onSale) {
        longshot::setShown(comingSoonImage, false);
        longshot::setShown(gunNextButton, true);
        longshot::setShown(gunPreviousButton, selectedGun != 1);
        setText(name, shown->name);
        setText(tier, shown->tier);
    }
    for (std::size_t i = 0; i < guns.size(); ++i)
        longshot::setShown(guns[i], selectedGun == static_cast<int>(i) + 1);
    if (shown && !shown->onSale) longshot::setShown(comingSoonImage, true);
}

void WeaponSelection::refreshLocks(const ProgressStore& store) {
    const int n = selectedGun;
    if (rifleNumbered(n)) {
        const bool owned = ownsRifle(store, n);
        const bool equipped = equippedRifle(store) == n;
        // A rifle that is owned and equipped takes neither branch, so both buttons keep the state
        // they had.
        if (owned && !equipped) {
            longshot::setShown(nextButton, true);
            longshot::setShown(buyGunButton, false);
        } else if (!owned) {
            longshot::setShown(nextButton, false);
            longshot::setShown(buyGunButton, true);
        }
    }
    // Goes through all rifles, not just the shown one, and only takes locks away; the lock of a
    // rifle not owned keeps its state.
    for (int k = 1; k <= kRifleCount; ++k)
        if (ownsRifle(store, k)) longshot::setShown(lock(k), false);
}

void WeaponSelection::countDownMessage() {
    if (!isShown(cantBuyPanel)) return;
    // The timer runs only while the panel is shown and is refilled when it closes, so the next
    // message starts with the full 2 seconds again.
    if (timer > 0.0f) timer -= static_cast<float>(frameTime());
    if (timer <= 0.0f) {
        longshot::setShown(cantBuyPanel, false);
        timer = kShortMoneySeconds;
    }
}

void WeaponSelection::NextGunFunction() {
    tempValue = scroll();
    // The bound keeps rifle 9 at 9 instead of leaving the table; PreviousGunFunction does the same
    // at 1. Both set the two flags as a pair, since glideStrip would pull the strip both ways if
    // both were up.
    selectedGun = std::min(selectedGun + 1, kRifleCount);
    moveForward = true;
    moveBackward = false;
    // The buy panel belongs to the rifle it was opened for.
    longshot::setShown(buyPanel, false);
}

void WeaponSelection::PreviousGunFunction() {
    tempValue = scroll();
    selectedGun = std::max(selectedGun - 1, 1);
    moveForward = false;
    moveBackward = true;
    longshot::setShown(buyPanel, false);
}

void WeaponSelection::BuyGunGenericButton() {
    // Stays 1 until the next scene start: neither BackFromBuy nor the arrows reset it. buy()
    // therefore checks the rifle shown at that moment again instead of relying on the checks made
    // here.
    index = 1;
    const ProgressStore* store = progressStoreOf(world());
    const Rifle* shown = rifleNumbered(selectedGun);
    if (!store || !shown || ownsRifle(*store, shown->number)) return;
    longshot::setShown(buyPanel, true);
    if (buyGunImage) buyGunImage->sprite = picture(shown->number);
    setText(buyGunName, shown->name);
    setText(buyGunPriceCash, std::to_string(shown->cashPrice));
    setText(buyGunPriceGold, std::to_string(shown->goldPrice));
    setText(levelRequired, shown->levelText);
}

void WeaponSelection::BackFromBuy() {
    longshot::setShown(buyPanel, false);
}

void WeaponSelection::BuyMainFunctionCash() {
    buy(false);
}

void WeaponSelection::BuyMainFunctionGold() {
    buy(true);
}

void WeaponSelection::buy(bool gold) {
    ProgressStore* store = progressStoreOf(world());
    const Rifle* shown = rifleNumbered(selectedGun);
    if (index != 1 || !store || !shown || !shown->onSale) return;
    // A rifle already bought is never charged again.
    if (ownsRifle(*store, shown->number)) return;
    const int price = gold ? shown->goldPrice : shown->cashPrice;
    // Payment comes before ownership, so a failed spend grants nothing. It also leaves buyPanel
    // open, so the other currency can still be tried. The cash message comes from the rifle, the
    // gold message is the same for all.
    if (!spend(*store, gold ? Currency::kGold : Currency::kCash, price)) {
        longshot::setShown(cantBuyPanel, true);
        setText(cantBuyText, gold ? kShortGoldMessage : shown->shortCashMessage);
        return;
    }
    ownRifle(*store, shown->number);
    longshot::setShown(buyPanel, false);
    say(notice, std::string(shown->name) + " BOUGHT");
}

void WeaponSelection::NextButton() {
    ProgressStore* store = progressStoreOf(world());
    // Ownership is checked again on the press, because refreshLocks updates this button only while
    // weaponPanel is shown.
    if (!store || !rifleNumbered(selectedGun) || !ownsRifle(*store, selectedGun)) return;
    equipRifle(*store, selectedGun);
    // The rifle shop's choice is the rifle in hand: no gun of the gun list overrides it.
    store->writeInt(keys::kGunNum, 0);
    // Hidden here because refreshLocks leaves the button alone once the rifle is equipped.
    longshot::setShown(nextButton, false);
}

void WeaponSelection::BackButton() {
    MainMenuFields::leveltoload = 0;
    start(LoadAsync(0));
}

Routine WeaponSelection::clearGlideFlagsLater() {
    // With no glide under way there is nothing to lower, so the routine ends without waiting.
    if (!moveForward && !moveBackward) co_return;
    co_await seconds(kGlideSeconds);
    moveForward = false;
    moveBackward = false;
}

Routine WeaponSelection::clearWeaponRequestLater() {
    ProgressStore* store = progressStoreOf(world());
    if (!store || store->readInt(keys::kWeapon) == 0) co_return;
    co_await seconds(kRequestSeconds);
    // The store pointer is held across the wait, so the store has to outlive it. Writing 0 marks
    // the request as done, the same value the check above treats as no request.
    store->writeInt(keys::kWeapon, 0);
}

// Not a coroutine itself: it hands back the routine of loadSceneBehind, which runs once the caller
// passes it to start(), as BackButton does.
Routine WeaponSelection::LoadAsync(int level) {
    return loadSceneBehind(world(), level, loadingPanel, loadingImage, progress);
}

// The registered text is separate from the C++ name, so renaming a member leaves the text as it
// was. Members shared by the whole process go through staticField, the others through field.
void WeaponSelection::describe(ClassTable<WeaponSelection>& t) {
    t.staticField("selectedGun", &WeaponSelection::selectedGun);
    t.staticField("sG", &WeaponSelection::sG);
    t.field("name", &WeaponSelection::name);
    t.field("tier", &WeaponSelection::tier);
    t.field("guns", &WeaponSelection::guns);
    t.field("gunsMainTransform", &WeaponSelection::gunsMainTransform);
    t.field("lock1", &WeaponSelection::lock1);
    t.field("lock2", &WeaponSelection::lock2);
    t.field("lock3", &WeaponSelection::lock3);
    t.field("lock4", &WeaponSelection::lock4);
    t.field("lock5", &WeaponSelection::lock5);
    t.field("lock6", &WeaponSelection::lock6);
    t.field("lock7", &WeaponSelection::lock7);
    t.field("lock8", &WeaponSelection::lock8);
    t.field("lock9", &WeaponSelection::lock9);
    t.field("nextButton", &WeaponSelection::nextButton);
    t.field("buyPanel", &WeaponSelection::buyPanel);
    t.field("buyGunImage", &WeaponSelection::buyGunImage);
    t.field("buyGunName", &WeaponSelection::buyGunName);
    t.field("buyGunPriceCash", &WeaponSelection::buyGunPriceCash);
    t.field("buyGunPriceGold", &WeaponSelection::buyGunPriceGold);
    t.field("levelRequired", &WeaponSelection::levelRequired);
    t.field("gun1", &WeaponSelection::gun1);
    t.field("gun2", &WeaponSelection::gun2);
    t.field("gun3", &WeaponSelection::gun3);
    t.field("gun4", &WeaponSelection::gun4);
    t.field("gun5", &WeaponSelection::gun5);
    t.field("gun6", &WeaponSelection::gun6);
    t.field("gun7", &WeaponSelection::gun7);
    t.field("gun8", &WeaponSelection::gun8);
    t.field("gun9", &WeaponSelection::gun9);
    t.field("buyGunButton", &WeaponSelection::buyGunButton);
    t.field("cantBuyPanel", &WeaponSelection::cantBuyPanel);
    t.field("cantBuyText", &WeaponSelection::cantBuyText);
    t.field("notice", &WeaponSelection::notice);
    t.field("index", &WeaponSelection::index);
    t.field("timer", &WeaponSelection::timer);
    t.field("damage", &WeaponSelection::damage);
    t.field("range", &WeaponSelection::range);
    t.field("stability", &WeaponSelection::stability);
    t.field("reloadtime", &WeaponSelection::reloadtime);
    t.field("smallIndex", &WeaponSelection::smallIndex);
    t.field("loadingImage", &WeaponSelection::loadingImage);
    t.field("loadingPanel", &WeaponSelection::loadingPanel);
    t.field("progress", &WeaponSelection::progress);
    t.field("gunScroll", &WeaponSelection::gunScroll);
    t.field("gunNextButton", &WeaponSelection::gunNextButton);
    t.field("gunPreviousButton", &WeaponSelection::gunPreviousButton);
    t.field("moveForward", &WeaponSelection::moveForward);
    t.field("moveBackward", &WeaponSelection::moveBackward);
    t.field("tempValue", &WeaponSelection::tempValue);
    t.field("weaponPanel", &WeaponSelection::weaponPanel);
    t.field("check", &WeaponSelection::check);
    t.field("lockedImage", &WeaponSelection::lockedImage);
    t.field("unlockedImage", &WeaponSelection::unlockedImage);
    t.field("equippedImage", &WeaponSelection::equippedImage);
    t.field("comingSoonImage", &WeaponSelection::comingSoonImage);
    t.operation("NextGunFunction", &WeaponSelection::NextGunFunction);
    t.operation("PreviousGunFunction", &WeaponSelection::PreviousGunFunction);
    t.operation("BuyGunGenericButton", &WeaponSelection::BuyGunGenericButton);
    t.operation("BackFromBuy", &WeaponSelection::BackFromBuy);
    t.operation("BuyMainFunctionCash", &WeaponSelection::BuyMainFunctionCash);
    t.operation("BuyMainFunctionGold", &WeaponSelection::BuyMainFunctionGold);
    t.operation("NextButton", &WeaponSelection::NextButton);
    t.operation("BackButton", &WeaponSelection::BackButton);
}

}  // namespace longshot
