// The ship's 10 levels: what its region board shows of each (exactly as it always has) and
// requires (level 3 shows "4" but requires experience level 2), and the rules of the level in
// the ship's mission scene. Only the sniper on the crane (5) shoots back. The ray caster counts
// the targets each level is won by where there are two or more: the guards on the cabin roof
// (1), the four guards and their two barrels (3), the three on the containers (4), the four
// soldiers (6), the two soldiers beneath the crane's load and the point where its wires meet
// (7), the two gunners (8), the two guards of the prisoners (9) and the three fuel barrels
// (10); the captain (2, his guard does not count) and the sniper on the crane (5) are shot with
// the bullet. A won level
// pays the cash and gold its board shows and 15 experience and opens the next; the last opens
// the destroyed city on the region picker. The ship opens once the train yard's last level is
// won.
#include <array>

#include "progress/campaign_tables.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kXp = 15;
constexpr float kReturnFire = 15.0f;

constexpr std::array<LevelRules, 10> kLevels = {{
    {.number = 1,
     .name = "<color=orange>SHIP</color> SECURITY",
     .briefing = "TWO GUARDS ARE ON TOP OF THE <color=orange>CAPTAIN'S CABIN</color>, LOOKING OVER "
                 "THE <color=orange>SHIP</color>... <color=orange>KILL THEM</color> BOTH !!!",
     .objective = "KILL BOTH <color=orange>GUARDS</color>!!!",
     .numberOfLevels = "1 / 10",
     .energyRequired = "1",
     .xpRequired = "4",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 4,
     .rifleTier = 2,
     .startingTargets = 2,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1350, .gold = 4, .xp = kXp},
     .unlocks = {2},
     .nextLevel = 2},
    {.number = 2,
     .name = "CAPTAIN'S <color=orange>LAST BREATH</color>",
     .briefing = "CAPTAIN IS YOUR NEXT <color=orange>TARGET</color>... SHOOT THE "
                 "<color=orange>CAPTAIN</color> WHEN HE APPROACHES TO HIS "
                 "<color=orange>CABIN</color> WITH HIS GUARD...",
     .objective = "SHOOT AND <color=orange>KILL</color> THE <color=orange>CAPTAIN</color>!!!",
     .numberOfLevels = "2 / 10",
     .energyRequired = "1",
     .xpRequired = "4",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 4,
     .rifleTier = 2,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1450, .gold = 4, .xp = kXp},
     .unlocks = {3},
     .nextLevel = 3},
    {.number = 3,
     .name = "<color=orange>EXPLODING</color> BARRELS",
     .briefing =
         "<color=orange>FOUR GUARDS</color> ARE COVERING THE <color=orange>DECK</color> OF THE "
         "SHIP, SHOOT THE <color=orange>BAREEL</color> CLOSE TO THEM TO <color=orange>KILL</color> "
         "THEM INSTANTLY, AND WHEN THE OTHER <color=orange>TWO GUARDS</color> GET CLOSE TO THE "
         "<color=orange>SECOND BARREL</color>, SHOOT IT TO KILL THEM TOO...",
     .objective = "SHOOT <color=orange>BARRELS</color> TO KILL <color=orange>GUARDS</color>!!!",
     .numberOfLevels = "3 / 10",
     .energyRequired = "1",
     .xpRequired = "4",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 2,
     .rifleTier = 2,
     .startingTargets = 6,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1550, .gold = 4, .xp = kXp},
     .unlocks = {4},
     .nextLevel = 4},
    {.number = 4,
     .name = "CARGO <color=orange>GUARDS</color>",
     .briefing = "SOME GUARDS ARE <color=orange>OBOVE</color> THE CARGO CONTAINERS GUARDING "
                 "WHETEVER IS INSIDE THEM, <color=orange>ELIMINATE THOSE GUARDS</color> TO MKAE "
                 "YOUR POSITION MORE SECURE...",
     .objective =
         "<color=orange>ELIMINATE</color> ALL THE GUARDS ON THE <color=orange>CONTAINERS</color>",
     .numberOfLevels = "4 / 10",
     .energyRequired = "1",
     .xpRequired = "4",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 4,
     .rifleTier = 2,
     .startingTargets = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1650, .gold = 4, .xp = kXp},
     .unlocks = {5},
     .nextLevel = 5},
    {.number = 5,
     .name = "<color=orange>SNIPER</color> ON THE CRANE",
     .briefing = "THE <color=orange>CRANE TOWER</color> IS AT THE CENTER OF <color=orange>THE "
                 "DECK</color>, AND UNFORTUNATELY <color=orange>SHIP SECURITY</color> HAS PLACED A "
                 "SNIPER THERE TO WATCH THE SURROUNDINGS, <color=orange>ELIMINATE HIM</color> TO "
                 "MAKE YOUR WAY CLEAR...",
     .objective = "<color=orange>KILL THE SNIPER</color> ON THE TOP OF THE CRANE!!!",
     .numberOfLevels = "5 / 10",
     .energyRequired = "1",
     .xpRequired = "5",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 5,
     .rifleTier = 2,
     .returnFireDamage = kReturnFire,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1750, .gold = 4, .xp = kXp},
     .unlocks = {6},
     .nextLevel = 6},
    {.number = 6,
     .name = "<color=orange>FOUR</color> TARGETS",
     .briefing =
         "<color=orange>FOUR SOLDIERS</color> ARE PROTECTING THE DECK OF THE SHIP. "
         "<color=orange>ELIMINATE</color> THEM TO MAKE YOUR POSITION SECURE FOR THE MISSION...",
     .objective = "<color=orange>ELIMINATE</color> ALL TARGETS",
     .numberOfLevels = "6 / 10",
     .energyRequired = "1",
     .xpRequired = "5",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 5,
     .rifleTier = 2,
     .startingTargets = 4,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 1850, .gold = 4, .xp = kXp},
     .unlocks = {7},
     .nextLevel = 7},
    {.number = 7,
     .name = "CRANE <color=orange>ACCIDENT</color>",
     .briefing = "TWO SOLDIERS ARE STANDING RIGHT BENEATH A <color=orange>CONTAINER "
                 "ATTACHED</color> TO THE CRANE, SHOOT <color=orange>THE WIRE</color> OF CRANE TO "
                 "<color=orange>DROP</color> IT ON THEM...",
     .objective =
         "<color=orange>SHOOT</color> THE POINT WHERE <color=orange>WIRES</color> MEET !!!",
     .numberOfLevels = "7 / 10",
     .energyRequired = "1",
     .xpRequired = "5",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 5,
     .rifleTier = 2,
     .startingTargets = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 2000, .gold = 5, .xp = kXp},
     .unlocks = {8},
     .nextLevel = 8},
    {.number = 8,
     .name = "<color=orange>RETALIATION</color>",
     .briefing = "THE SHIP'S GUARDS ARE ON <color=orange>HIGH ALERT</color> AND ARE SENDING A "
                 "<color=orange>PETROL</color> TOWARDS YOUR POSITION.. SHOOT THE "
                 "<color=orange>GUNNERS</color> ABOUT TO BOARD THE HELICOPTOR...",
     .objective = "SHOOT THE BOTH <color=orange>GUNNERS</color>!!!",
     .numberOfLevels = "8 / 10",
     .energyRequired = "1",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 2,
     .startingTargets = 2,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 2200, .gold = 5, .xp = kXp},
     .unlocks = {9},
     .nextLevel = 9},
    {.number = 9,
     .name = "RELEASING THE <color=orange>HOSTAGES</color>",
     .briefing = "THE <color=orange>PRISNORS</color> WERE TRYING TO <color=orange>ESCAPE</color> "
                 "FROM THE SHIP WHILE THEY WERE <color=orange>CAPTURED</color>... HELP THEM "
                 "GETAWAY FROM THE GUARDS BEFORE THEY ARE <color=orange>KILLED</color>...",
     .objective = "KILL THE <color=orange>GUARDS</color> WHO ARE HOLDING THE "
                  "<color=orange>PRISNORS</color>!!!",
     .numberOfLevels = "9 / 10",
     .energyRequired = "1",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 2,
     .startingTargets = 2,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 2400, .gold = 5, .xp = kXp},
     .unlocks = {10},
     .nextLevel = 10},
    {.number = 10,
     .name = "<color=orange>BOOOOOM</color> !!!",
     .briefing =
         "THERE ARE <color=orange>THREE FUEL BARRELS</color> ON THE DECK, SHOOT THEM TO MAKE THEM "
         "<color=orange>BLOW</color>, THE FUEL RESERVIORS ARE RIGHT BENEATH THE DECK SO HOPEFULLY "
         "BLOWING THESE BARRELS WILL START A <color=orange>CHAIN OF EXPLOSION</color>...",
     .objective = "BLOW THE <color=orange>SHIP</color> !!!",
     .numberOfLevels = "10 / 10",
     .energyRequired = "1",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>2</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 2,
     .startingTargets = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 3000, .gold = 7, .xp = kXp},
     .unlocks = {11},
     .nextLevel = 10},
}};

}  // namespace

const Campaign& shipCampaign() {
    static constexpr Campaign kShip{
        .region = Region::kShip,
        .title = "VODIV UVOZUDU",
        .sceneMarker = "ship",
        .levelKey = keys::kLevelNumber,
        .unlockPrefix = keys::kShipLevelPrefix,
        .opensWith = {keys::kTrainyardLevelPrefix, 16},
        .next = NextLevelOffer::kItsBoardOffersIt,
        .missionScene = 13,
        .loadingScene = 12,
        .levels = kLevels,
        // A level beyond the last is offered the last one next.
        .unknownLevel = {.win = WinRule::kEveryTargetInContent, .nextLevel = 10},
    };
    return kShip;
}

}  // namespace longshot
