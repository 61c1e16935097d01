// Where the armory scenes keep the widgets the tests press and look at.
#pragma once

#include <string>

namespace longshot::testing {

namespace shop {
// Names the scene objects the armory tests press or look at, as paths that run from a root object
// down through its children. ArmoryWorld hands such a path to the scene's look-up or to a tap, and
// a path that finds nothing fails the test there. The three namespaces keep the screens apart,
// since names such as kBuy and kBack recur with a different object behind them. Numbered objects
// get their path from a function, which puts the number in without checking its range.
inline constexpr const char* kPanel = "Canvas/WeaponPanel";
inline constexpr const char* kName = "Canvas/WeaponPanel/Name";
inline constexpr const char* kTier = "Canvas/WeaponPanel/Tier";
inline constexpr const char* kNext = "Canvas/WeaponPanel/GunNext";
inline constexpr const char* kPrevious = "Canvas/WeaponPanel/GunPrevious";
inline constexpr const char* kBuy = "Canvas/WeaponPanel/BuyButton";
inline constexpr const char* kEquip = "Canvas/WeaponPanel/EquipButton";
inline constexpr const char* kBack = "Canvas/TopBar/Back";
inline constexpr const char* kScroll = "Canvas/WeaponPanel/GunScroll";
inline constexpr const char* kLocked = "Canvas/WeaponPanel/Locked";
inline constexpr const char* kUnlocked = "Canvas/WeaponPanel/Unlocked";
inline constexpr const char* kEquipped = "Canvas/WeaponPanel/Equipped";
inline constexpr const char* kComingSoon = "Canvas/WeaponPanel/ComingSoon";
inline constexpr const char* kBuyPanel = "Canvas/BuyPanel";
inline constexpr const char* kBuyCash = "Canvas/BuyPanel/Card/BuyCash";
inline constexpr const char* kBuyGold = "Canvas/BuyPanel/Card/BuyGold";
inline constexpr const char* kBuyName = "Canvas/BuyPanel/Card/GunName";
inline constexpr const char* kBuyCashPrice = "Canvas/BuyPanel/Card/CashPrice/Text";
inline constexpr const char* kBuyGoldPrice = "Canvas/BuyPanel/Card/GoldPrice/Text";
inline constexpr const char* kLevelText = "Canvas/BuyPanel/Card/LevelRequired";
inline constexpr const char* kMessage = "Canvas/CantBuyPanel";
inline constexpr const char* kMessageText = "Canvas/CantBuyPanel/Text";
// The number goes in twice, for the card and for the lock in it: lockOf(3) ends in "Card3/Lock3".
inline std::string lockOf(int rifle) {
    return "Canvas/WeaponPanel/Strip/Content/Card" + std::to_string(rifle) + "/Lock" +
           std::to_string(rifle);
}
}  // namespace shop

namespace gun_list {
inline constexpr const char* kScreen = "Canvas/GunScreen";
inline constexpr const char* kBuy = "Canvas/GunScreen/BuyBtn";
inline constexpr const char* kStart = "Canvas/GunScreen/StartBtn";
inline constexpr const char* kBack = "Canvas/TopBar/Back";
inline constexpr const char* kPrice = "Canvas/GunScreen/Price";
inline constexpr const char* kPriceText = "Canvas/GunScreen/Price/Text";
inline constexpr const char* kName = "Canvas/GunScreen/GunName";
inline constexpr const char* kNotEnough = "Canvas/NotEnoughCoins";
// Indices count from 0 and match those of gunStats and keys::gunEntry, so entry(7) is the row of
// gunStats[7].
inline std::string entry(int index) {
    return "Canvas/GunScreen/List/Entry" + std::to_string(index);
}
// Takes the same index as entry(), but leads to the 3D model, which lies outside the canvas.
inline std::string model(int index) {
    return "Display/Rifles/Gun" + std::to_string(index);
}
}  // namespace gun_list

namespace showroom {
inline constexpr const char* kScript = "Showroom";
inline constexpr const char* kWeapons = "Canvas/MainPanel/WeaponsPanel";
inline constexpr const char* kScroll = "Canvas/MainPanel/WeaponsPanel/Scroll";
inline constexpr const char* kEquip = "Canvas/MainPanel/WeaponsPanel/EquipButton";
inline constexpr const char* kUpgrade = "Canvas/MainPanel/WeaponsPanel/UpgradeButton";
inline constexpr const char* kBuy = "Canvas/MainPanel/WeaponsPanel/BuyButton";
inline constexpr const char* kMainPanel = "Canvas/MainPanel";
inline constexpr const char* kUpgradePanel = "Canvas/UpgradePanel";
inline constexpr const char* kUpgradeBack = "Canvas/UpgradePanel/Back";
inline constexpr const char* kBuyPanel = "Canvas/BuyPanel";
inline constexpr const char* kBuyTitle = "Canvas/BuyPanel/Card/Title";
inline constexpr const char* kInspect = "Canvas/AnimationButton";
inline constexpr const char* kInspectDone = "Canvas/AnimationCloseButton";
inline constexpr const char* kPivot = "CameraPivot";
inline constexpr const char* kCamera = "CameraPivot/Camera";
// The inspection flight ends here, and the flight back ends at kRestPoint; the tests compare the
// camera's position with both.
inline constexpr const char* kFocusedCamera = "CameraPivot/FocusedCamera";
inline constexpr const char* kRestPoint = "CameraPivot/RestPoint";
inline constexpr const char* kRoom = "GunsAndAmbiance";
inline constexpr const char* kPicker = "Picker";
inline constexpr const char* kBoard = "GunsAndAmbiance/UpgradeBoard";
// Guns count from 1 in the showroom, unlike the gun list's entries: gunButton(6) ends in
// "Gun6Button".
inline std::string gunButton(int gun) {
    return "Canvas/MainPanel/WeaponsPanel/Strip/Content/Gun" + std::to_string(gun) + "Button";
}
// The lock is a child of the button, so this path follows any change to gunButton().
inline std::string lockOf(int gun) {
    return gunButton(gun) + "/Lock" + std::to_string(gun);
}
inline std::string highlight(int gun) {
    return "GunsAndAmbiance/Rack/Rack" + std::to_string(gun) + "/Highlight" + std::to_string(gun);
}
inline std::string model(int gun) {
    return "GunsAndAmbiance/Display/Gun" + std::to_string(gun);
}
// The std::string comes first because two character pointers can't be joined with +. "Zoom" gives
// "Canvas/UpgradePanel/Zoom/Pick".
inline std::string track(const char* name) {
    return std::string("Canvas/UpgradePanel/") + name + "/Pick";
}
// The same name as for track() leads here to the track's object on the 3D board instead of its
// button.
inline std::string boardTrack(const char* name) {
    return std::string(kBoard) + "/" + name;
}
}  // namespace showroom

}  // namespace longshot::testing
