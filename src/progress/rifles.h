// The nine rifles, numbered 1..9 as "ingamesniper" and "gun1".."gun9" number them: what the
// rifle shop shows and sells of each, and what a shot of each does in a mission.
#pragma once

#include <string_view>

namespace longshot {

inline constexpr int kRifleCount = 9;

struct Rifle {
    int number;             // 1..9
    std::string_view name;  // shown in the shop's strip (rifles 1..3) and its buy panel
    std::string_view tier;  // empty for the rifles that are not on sale
    int cashPrice;
    int goldPrice;
    std::string_view levelText;                  // shown, never checked
    float damage, range, stability, reloadTime;  // the shop's stat bar fills, 0..1
    bool onSale;                                 // only rifles 1..3 can be bought
    std::string_view shortCashMessage;           // the shop's notice when cash is short
    float shotDamage;  // health a bullet of it takes from the character it hits
};

// The row of rifle `number`, or none outside 1..9.
const Rifle* rifleNumbered(int number);

}  // namespace longshot
