// The rifle shop: a strip of the nine rifles of the rifle table with name, tier, stat bars and
// state markers, the buy panel (cash or gold), the short-money message and the equip button.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class ProgressStore;
class WeaponColliderCheck;

class WeaponSelection : public Behaviour {
public:
    // The strip's snap: a position above the limit goes back to the rest position.
    static constexpr float kSnapLimit = 0.3f;
    static constexpr float kSnapPosition = 0.222f;
    static constexpr float kGlideStep = 0.01f;         // scroll units per gliding frame
    static constexpr double kGlideSeconds = 0.25;      // an arrow glides this long
    static constexpr double kRequestSeconds = 0.5;     // "weapon" and "sc" clear after this
    static constexpr float kShortMoneySeconds = 2.0f;  // the short-money message stays this long

    // Process-wide: the rifle the strip shows (1..9); set to 1 by every start of the shop.
    static inline int selectedGun = 1;
    static inline int sG = 1;  // read by nothing

    Ref<Label> name;
    Ref<Label> tier;
    std::vector<Ref<Object>> guns;  // element i is rifle i + 1
    Ref<Object> gunsMainTransform;
    Ref<Object> lock1, lock2, lock3, lock4, lock5, lock6, lock7, lock8, lock9;
    Ref<Object> nextButton;  // equip
    Ref<Object> buyPanel;
    Ref<Image> buyGunImage;
    Ref<Label> buyGunName;
    Ref<Label> buyGunPriceCash;
    Ref<Label> buyGunPriceGold;
    Ref<Label> levelRequired;
    std::string gun1, gun2, gun3, gun4, gun5, gun6, gun7, gun8, gun9;  // buy panel pictures
    Ref<Object> buyGunButton;
    Ref<Object> cantBuyPanel;
    Ref<Label> cantBuyText;
    int index = 0;  // 1 once the buy panel was opened: the purchases are armed
    float timer = kShortMoneySeconds;
    Ref<Image> damage;
    Ref<Image> range;
    Ref<Image> stability;
    Ref<Image> reloadtime;
    int smallIndex = 0;
    Ref<Object> loadingImage;
    Ref<Object> loadingPanel;
    float progress = 0.0f;
    Ref<ScrollBar> gunScroll;
    Ref<Object> gunNextButton;
    Ref<Object> gunPreviousButton;
    bool moveForward = false;
    bool moveBackward = false;
    float tempValue = 0.0f;
    Ref<Object> weaponPanel;
    Ref<WeaponColliderCheck> check;
    Ref<Object> lockedImage;
    Ref<Object> unlockedImage;
    Ref<Object> equippedImage;
    Ref<Object> comingSoonImage;
    Ref<Notice> notice;  // confirms a purchase

    void onSceneStart() override;
    void onFrame() override;

    void NextGunFunction();
    void PreviousGunFunction();
    void BuyGunGenericButton();
    void BackFromBuy();
    void BuyMainFunctionCash();
    void BuyMainFunctionGold();
    void NextButton();
    void BackButton();

    static void describe(ClassTable<WeaponSelection>& t);

private:
    float scroll() const;
    void setScroll(float value);
    void refreshMarkers(const ProgressStore& store);
    void showStats();
    void glideStrip();
    void applyGlideRequest(ProgressStore& store);
    void showRifle();
    void refreshLocks(const ProgressStore& store);
    void countDownMessage();
    // Buys the shown rifle with gold or cash when the buy panel is armed.
    void buy(bool gold);
    Ref<Object>& lock(int rifle);
    const std::string& picture(int rifle) const;

    Routine clearGlideFlagsLater();
    Routine clearWeaponRequestLater();
    Routine LoadAsync(int level);
};

}  // namespace longshot
