// The gun list: a list of guns set on the screen, each with a name, four stats on a 0..100
// scale, a model and a cash price. The chosen gun goes into the mission through "Gunnum". Every
// frame the list marks the entries the player owns.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class GunSelection : public Behaviour {
public:
    // The entries from 0 to this one are owned by every player.
    static constexpr int kLastFreeEntry = 6;

    struct GunStats {
        std::string GunName;
        float Damage = 0.0f;
        float Stability = 0.0f;
        float Magazine = 0.0f;
        float Range = 0.0f;
        Ref<Object> GunModel;
        int GunPrice = 0;  // cash
    };

    std::vector<GunStats> gunStats;
    std::vector<Ref<Image>> bars;  // damage, stability, magazine, range
    Ref<Object> Guns, BuyBtn, Loading_, NotEnoughCoins, GunsParent, Successfull, loadingcircle,
        LockImg, LevelSelection, GunModelsParent, StartBtn;
    Ref<Label> PriceText;
    Ref<Label> GunNameText;
    int GunNumber = 0;
    int loopNum = 0;
    bool clicked = false;
    // Element i marks list entry i as owned while its flag ("Gun" + i) is 1.
    std::vector<Ref<Object>> ownedMarks;
    Ref<Notice> notice;  // confirms a purchase

    void onSceneStart() override;
    void onFrame() override;

    void SelectGun(int gunNum);
    void BuyGun();
    void UpdateAfterPurchase();
    void StartMissionButton();
    void Backbttn();
    void BackSound() { clicked = true; }
    void CallInterStitial() {}
    void StartGame() {}

    static void describe(ClassTable<GunSelection>& t);

private:
    void showPriceAndBuy(bool shown);
};

template <>
struct FieldCodec<GunSelection::GunStats> {
    static std::string typeName() { return "gun stats"; }
    static void read(const nlohmann::json& v, GunSelection::GunStats& out, LoadContext& context);
    static nlohmann::json write(const GunSelection::GunStats& v);
};

}  // namespace longshot
