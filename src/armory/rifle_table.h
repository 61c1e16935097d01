// The rifle shop's fixed table of nine rifles, numbered 1..9 as "ingamesniper" and
// "gun1".."gun9" number them, and the strip positions the shop glides to.
#pragma once

#include <optional>
#include <string_view>

namespace longshot::armory {

inline constexpr int kRifleCount = 9;

struct Rifle {
    int number;             // 1..9
    std::string_view name;  // shown in the strip (rifles 1..3) and the buy panel
    std::string_view tier;  // empty for the rifles that are not on sale
    int cashPrice;
    int goldPrice;
    std::string_view levelText;                  // shown, never checked
    float damage, range, stability, reloadTime;  // stat bar fills, 0..1
    bool onSale;                                 // only rifles 1..3 can be bought
    std::string_view shortCashMessage;
};

inline constexpr std::string_view kShortGoldMessage = "NOT ENOUGH GOLD!!!";

// The row of rifle `number`, or none outside 1..9.
const Rifle* rifle(int number);

// Where the strip glides for the shown rifle: forward with the next arrow, backward with the
// previous one. Rifle 9 has no forward target and rifle 1 no backward one.
std::optional<float> forwardTarget(int number);
std::optional<float> backwardTarget(int number);
// Where a glide request from "weapon" = n moves the strip, for n in 1..9.
std::optional<float> requestTarget(int number);

}  // namespace longshot::armory
